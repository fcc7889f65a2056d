// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
// The back-end for tests and tools: no window, a fixed frame time, sounds recorded instead of
// played, nothing drawn (a capture is a black frame of the logical screen's size).

#include <string>
#include <vector>

#include "engine/backend.h"

namespace engine {

struct SoundEvent {
  enum class Kind { Play, OneShot, Pause, Resume, Stop, Volume, Speech, StopSpeech };
  Kind kind;
  SourceId source = 0;
  std::string clip;
  float volume = 1;
  std::size_t samples = 0;  // speech
};

class HeadlessAudio : public AudioOut {
 public:
  void play(SourceId source, const std::string& clip, float volume, bool loop) override;
  void playOneShot(SourceId source, const std::string& clip, float volume) override;
  void pause(SourceId source) override;
  void resume(SourceId source) override;
  void stop(SourceId source) override;
  void setVolume(SourceId source, float volume) override;
  bool isPlaying(SourceId source) override;
  void playSpeech(std::vector<std::int16_t> samples, int sampleRate) override;
  void stopSpeech() override;

  const std::vector<SoundEvent>& events() const { return events_; }
  // Clips started by play or playOneShot, in order.
  std::vector<std::string> clipsPlayed() const;
  void clear() { events_.clear(); }

 private:
  struct Playing {
    SourceId source;
    bool paused;
  };
  std::vector<SoundEvent> events_;
  std::vector<Playing> playing_;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}

  void setFrameSeconds(double s) { frameSeconds_ = s; }
  // Pointer events and keys for the next frame.
  void queuePointer(PointerInput e) { pending_.pointer.push_back(e); }
  void queueQuit() { pending_.quitRequested = true; }
  // When on, each frame's draw list is kept (for tests of what is drawn).
  void keepDrawLists(bool on) { keepDraws_ = on; }
  const DrawList& lastDrawList() const { return last_; }

  double beginFrame() override { return frameSeconds_; }
  void pollInput(InputState& state) override;
  void render(const DrawList& list) override {
    if (keepDraws_) last_ = list;
  }
  RgbImage capture() override;
  int screenWidth() const override { return kScreenWidth; }
  int screenHeight() const override { return kScreenHeight; }
  AudioOut& audio() override { return audio_; }
  HeadlessAudio& recordedAudio() { return audio_; }
  const HeadlessAudio& recordedAudio() const { return audio_; }
  bool drawsFrames() const override { return keepDraws_; }
  void setTextInputArea(const TextInputArea& area) override { textInputArea_ = area; }
  const std::optional<TextInputArea>& textInputArea() const { return textInputArea_; }

 private:
  std::optional<TextInputArea> textInputArea_;
  double frameSeconds_;
  InputState pending_;
  HeadlessAudio audio_;
  DrawList last_;
  bool keepDraws_ = false;
};

}  // namespace engine
