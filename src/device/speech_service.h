// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device's text-to-speech service. On the desktop it is flite with one of its natural
// American voices, synthesizing into memory; the samples are handed to the platform's speech
// channel by the caller. Tests install a recording or failing service in its place.

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace device {

// Raised by a speech operation that the service cannot do (not initialised, unknown voice, ...).
struct SpeechError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One synthesized utterance: 16-bit mono samples.
struct SpeechAudio {
  std::vector<std::int16_t> samples;
  int sampleRate = 0;
};

// How one word is to be said in one utterance, overriding the service's own reading: American
// phones in CMUdict's ARPAbet, vowels with their stress digit ("k l ow1 z").
struct Pronunciation {
  std::string word;
  std::string phones;
};

class SpeechEngine {
 public:
  // Status codes of initialise(), as the platform's text-to-speech services report them.
  static constexpr int kSuccess = 0;
  static constexpr int kError = -1;

  virtual ~SpeechEngine() = default;

  // Brings the service up if it is not yet; the service stays up for the process. Returns
  // kSuccess or kError; why it failed is in failure(). Never logs: it may run off the main thread.
  virtual int initialise() = 0;
  virtual bool isInitialised() const = 0;
  // A language tag such as "en-us" or "en". Throws SpeechError when it cannot be used.
  virtual void setLanguage(const std::string& language) = 0;
  // 1.0 is the voice's normal pitch; higher is higher.
  virtual void setPitch(float pitch) = 0;
  // 1.0 is the voice's normal rate; lower is slower.
  virtual void setSpeechRate(float rate) = 0;
  // Speaks `text` (UTF-8) into memory with the current settings, each word of `lexicon` said as
  // it gives. Throws SpeechError.
  virtual SpeechAudio synthesize(const std::string& text, const std::vector<Pronunciation>& lexicon = {}) = 0;
  // Shuts the service down: requests fail until a later initialise() brings it up again.
  virtual void shutdown() = 0;
  // Between utterances: lets go of the memory that the service can have back from its files
  // (the voice's tables), which the next utterance reads again. Any thread; the service stays up.
  virtual void rest() {}
  // Why the last initialise() failed ("" when it did not).
  virtual std::string failure() const { return {}; }
};

// flite with one voice. The library and the voice are opened by the first initialise(); flite
// keeps one state per process, so every instance shares it and calls are serialised.
class FliteSpeech : public SpeechEngine {
 public:
  // The voice the game speaks with (chosen by measured intelligibility, see the README).
  static constexpr const char* kDefaultVoice = "cmu_us_rms";

  // voice: a flite voice such as "cmu_us_slt", opened from libflite_<voice>.so.1. Only one voice
  // can be brought up per process.
  explicit FliteSpeech(std::string voice = kDefaultVoice);

  int initialise() override;
  bool isInitialised() const override;
  void setLanguage(const std::string& language) override;
  void setPitch(float pitch) override;
  void setSpeechRate(float rate) override;
  SpeechAudio synthesize(const std::string& text, const std::vector<Pronunciation>& lexicon = {}) override;
  void shutdown() override;
  // The pages of flite's libraries that are never written (code and the voice's tables, about
  // 5 MB once a word was said) leave the process's memory; the next utterance maps them again
  // from the page cache, which takes well under a millisecond.
  void rest() override;
  std::string failure() const override;

  // The phones the voice says for `text` ("pau k l ow z pau"), with the same lexicon.
  std::vector<std::string> phones(const std::string& text, const std::vector<Pronunciation>& lexicon = {});

  // How long the voice holds each sound for a rate: 1 / rate^kRateExponent, so rate 1.0 is the
  // voice's own speed and every rate of the speed setting gives another length.
  static float durationStretch(float rate);
  static constexpr float kRateExponent = 0.585f;  // rate 0.5 holds each sound 1.5 times as long

 private:
  std::string voice_;
  float pitch_ = 1.0f;
  float rate_ = 1.0f;
};

// The process-wide speech service; flite until another one is installed.
SpeechEngine& speechEngine();
// Installs a service (tests); nullptr puts the default flite service back.
void setSpeechEngine(std::unique_ptr<SpeechEngine> engine);

}  // namespace device
