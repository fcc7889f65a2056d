// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound through SDL2_mixer. Each audio source plays its clip on a mixer channel of its own,
// one-shots take any free channel and play out, speech has a reserved channel. Without a sound
// device the mixer runs on SDL's dummy driver, and failing that (or without the mixer library)
// every call does nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend.h"

struct Mix_Chunk;
struct SDL_Thread;

namespace engine::sdl {

struct MixerLibrary;

class SdlAudio final : public AudioOut {
 public:
  static constexpr int kFirstChannels = 32;
  static constexpr int kMaxChannels = 256;
  static constexpr int kSpeechChannel = 0;

  // Clips are looked up below `assetRoot`. The device opens on the first call that needs it.
  explicit SdlAudio(std::string assetRoot);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(SourceId source, const std::string& clip, float volume, bool loop) override;
  void playOneShot(SourceId source, const std::string& clip, float volume) override;
  void pause(SourceId source) override;
  void resume(SourceId source) override;
  void stop(SourceId source) override;
  void setVolume(SourceId source, float volume) override;
  bool isPlaying(SourceId source) override;
  void playSpeech(std::vector<std::int16_t> samples, int sampleRate) override;
  void stopSpeech() override;

  // Whether a mixer device is open (it may be SDL's dummy one); opens it if not tried yet.
  bool ready();
  // Opens the device on a thread of its own: loading the mixer and opening a device (or finding
  // that none answers) can take a tenth of a second. The thread touches nothing of this object:
  // what it found is taken over on the calling thread, by openFinished() or the first call that
  // needs the device (which then waits for it).
  void startOpening();
  // Whether the opening thread is done (then it is joined); true when none was started.
  bool openFinished();
  // The process ends after this: the destructor halts every sound but leaves the device for the
  // exit to close, since closing it waits out the mixer's last periods (about 50 ms), and an
  // opening thread still at work is left to the exit too instead of being waited for.
  void leaveOpenAtExit() { leaveOpen_ = true; }
  // The driver in use ("pulseaudio", "alsa", "dummy", ...), empty when silent.
  std::string driverName();

  // What the mixer has taken from the speech channel since a device first opened in this
  // process, as fractions of full scale: the loudest sample and the root mean square of them all.
  // The browser's tests read it to see that speech reaches the mixer (web_page.cpp).
  struct SpeechLevel {
    bool deviceOpen = false;  // a mixer device has opened (SDL's dummy one counts)
    float peak = 0;
    float rms = 0;
    std::uint64_t samples = 0;
    std::uint32_t ended = 0;  // utterances that have played out or were cut off
  };
  static SpeechLevel speechLevel();

 private:
  struct Source {
    int channel = -1;
    float volume = 1;
  };

  // What opening the device found, made on any thread.
  struct Opened {
    const MixerLibrary* mix = nullptr;
    bool open = false;
    int channels = 0;
    std::vector<std::string> log;  // lines for the platform log, written on the main thread
  };
  struct Opening;  // shared by the opening thread and this object

  bool open();
  static Opened openDevice();
  // Takes over what opening found (once): the caller's thread from then on owns the device.
  void adopt(Opened opened);
  // Joins the opening thread and takes over its result.
  void joinOpener();
  void flushOpenLog();
  Mix_Chunk* clip(const std::string& name);
  int freeChannel();
  int channelOf(SourceId source);
  void freeSpeech();

  std::string assetRoot_;
  const MixerLibrary* mix_ = nullptr;
  SDL_Thread* opener_ = nullptr;
  std::shared_ptr<Opening> opening_;  // while opener_ runs
  bool leaveOpen_ = false;
  bool tried_ = false, open_ = false;
  std::vector<std::string> openLog_;  // lines from opening, logged on the main thread
  int channels_ = 0;
  std::map<SourceId, Source> sources_;
  std::vector<SourceId> owner_;  // per channel: the source whose clip it plays, 0 for none
  std::map<std::string, Mix_Chunk*> clips_;
  std::set<std::string> missing_;
  Mix_Chunk* speech_ = nullptr;
  std::vector<std::uint8_t> speechBuffer_;  // owned here: the mixer neither copies nor frees it
};

// Mixer volume (0..128) for a volume of 0..1.
int mixerVolume(float volume);

}  // namespace engine::sdl
