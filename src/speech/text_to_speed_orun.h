// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one wrapper around the device's text-to-speech service: every screen that speaks makes its
// own. It speaks English at a fixed pitch and a slow rate, each utterance cutting off the last.

#include <cstddef>
#include <string>

#include "device/speech_service.h"
#include "engine/engine.h"
#include "speech/speech_runner.h"

class TextToSpeed_Orun {
 public:
  // The receiver and the callback that get the service's initialisation status, by name.
  static constexpr const char* kReceiver = "null";
  static constexpr const char* kCallback = "OnTTSInit";
  // The service's English setting.
  static constexpr const char* kLanguage = "en-us";
  // The most of a text that is said, in characters: an own word holds at most 32 and a meaning 48,
  // but a word stored before those limits may be of any length, and the voice needs about 0.85 MB
  // a second of sound while it makes it (100,000 letters took a gigabyte and half a minute).
  static constexpr std::size_t kMaxSpokenCharacters = 48;

  // Asks the service to initialise and logs whether it is up. The status is delivered on a later
  // frame to the active object named "null", operation "OnTTSInit", as decimal text (0: up).
  // An error of the service itself propagates (the wrapper is then not made).
  explicit TextToSpeed_Orun(engine::Engine& engine, device::SpeechEngine& service = device::speechEngine(),
                            speech::SpeechRunner& runner = speech::runner());

  // Speaks `message` in English with pitch 1.0 and the stored rate, on the speech channel: a new
  // utterance cuts off the one in progress. Never throws: a failure is logged as a stack trace.
  // With a threaded runner the sound is made off this thread and starts on a later frame.
  void speak(const std::string& message) { speak(message, {}); }
  // The same for a word of the list shown with `meaning`: a word that English says differently
  // by sense is said in that sense (speech/heteronyms.h).
  void speak(const std::string& message, const std::string& meaning);
  // Stores the rate for later utterances (1.0 is the service's normal rate).
  void setSpeed(float speed) { _speed = speed; }
  float speed() const { return _speed; }
  // Shuts the service down.
  void destroy();

  // The status callback: logs "respone = " + message.
  static void OnTTSInit(const std::string& message);

  // `text` cut to at most kMaxSpokenCharacters characters, at the last space within them when
  // there is one, never inside a UTF-8 sequence.
  static std::string spokenPart(const std::string& text);

 private:
  engine::Engine* engine_;
  device::SpeechEngine* service_;
  speech::SpeechRunner* runner_;
  float _speed = 0.5f;
};

// Receives the initialisation status by name: put it on an object named "null" to see it.
class TTSInitReceiver : public engine::Behaviour<TTSInitReceiver> {
 public:
  TTSInitReceiver() { expose("OnTTSInit", &TTSInitReceiver::OnTTSInit); }
  void OnTTSInit(const std::string& message) { TextToSpeed_Orun::OnTTSInit(message); }
};
