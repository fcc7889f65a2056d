#pragma once
// The one wrapper around the device's text-to-speech service: every screen that speaks makes its
// own. It speaks English at a fixed pitch and a slow rate, each utterance cutting off the last.

#include <string>

#include "device/speech_service.h"
#include "engine/engine.h"

class TextToSpeed_Orun {
 public:
  // The receiver and the callback that get the service's initialisation status, by name.
  static constexpr const char* kReceiver = "null";
  static constexpr const char* kCallback = "OnTTSInit";
  // The service's English setting.
  static constexpr const char* kLanguage = "en-us";

  // Asks the service to initialise and logs whether it is up. The status is delivered on a later
  // frame to the active object named "null", operation "OnTTSInit", as decimal text (0: up).
  // An error of the service itself propagates (the wrapper is then not made).
  explicit TextToSpeed_Orun(engine::Engine& engine, device::SpeechEngine& service = device::speechEngine());

  // Speaks `message` in English with pitch 1.0 and the stored rate, on the speech channel: a new
  // utterance cuts off the one in progress. Never throws: a failure is logged as a stack trace.
  void speak(const std::string& message);
  // Stores the rate for later utterances (1.0 is the service's normal rate).
  void setSpeed(float speed) { _speed = speed; }
  float speed() const { return _speed; }
  // Shuts the service down.
  void destroy();

  // The status callback: logs "respone = " + message.
  static void OnTTSInit(const std::string& message);

 private:
  engine::Engine* engine_;
  device::SpeechEngine* service_;
  float _speed = 0.5f;
};

// Receives the initialisation status by name: put it on an object named "null" to see it.
class TTSInitReceiver : public engine::Behaviour<TTSInitReceiver> {
 public:
  TTSInitReceiver() { expose("OnTTSInit", &TTSInitReceiver::OnTTSInit); }
  void OnTTSInit(const std::string& message) { TextToSpeed_Orun::OnTTSInit(message); }
};
