#pragma once
// The device's text-to-speech service. On the desktop it is espeak-ng, synthesizing into memory;
// the samples are handed to the platform's speech channel by the caller. Tests install a
// recording or failing service in its place.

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

class SpeechEngine {
 public:
  // Status codes of initialise(), as the platform's text-to-speech services report them.
  static constexpr int kSuccess = 0;
  static constexpr int kError = -1;

  virtual ~SpeechEngine() = default;

  // Brings the service up if it is not yet; the service stays up for the process. Returns
  // kSuccess or kError; a failure leaves the service not initialised and is logged.
  virtual int initialise() = 0;
  virtual bool isInitialised() const = 0;
  // A language tag such as "en-us" or "en". Throws SpeechError when it cannot be used.
  virtual void setLanguage(const std::string& language) = 0;
  // 1.0 is the voice's normal pitch; higher is higher.
  virtual void setPitch(float pitch) = 0;
  // 1.0 is the normal rate (about 175 words a minute); 0.5 is half of it.
  virtual void setSpeechRate(float rate) = 0;
  // Speaks `text` (UTF-8) into memory with the current settings. Throws SpeechError.
  virtual SpeechAudio synthesize(const std::string& text) = 0;
  // Shuts the service down: requests fail until a later initialise() brings it up again.
  virtual void shutdown() = 0;
};

// espeak-ng in its synchronous mode.
class EspeakSpeech : public SpeechEngine {
 public:
  // dataPath: the espeak-ng-data folder to use; empty: the one espeak-ng was installed with.
  explicit EspeakSpeech(std::string dataPath = {});

  int initialise() override;
  bool isInitialised() const override;
  void setLanguage(const std::string& language) override;
  void setPitch(float pitch) override;
  void setSpeechRate(float rate) override;
  SpeechAudio synthesize(const std::string& text) override;
  void shutdown() override;

  // espeak's values for the wrapper's settings.
  static int pitchValue(float pitch);  // 0..100, 50 for 1.0
  static int rateValue(float rate);    // words a minute, within espeak's 80..450

 private:
  std::string dataPath_;
};

// The process-wide speech service; espeak-ng until another one is installed.
SpeechEngine& speechEngine();
// Installs a service (tests); nullptr puts the default espeak-ng service back.
void setSpeechEngine(std::unique_ptr<SpeechEngine> engine);

}  // namespace device
