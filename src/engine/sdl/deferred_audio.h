// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds sound requests until the first frame is on screen, then opens the sound device and plays
// them. Opening a device (or finding that none answers) can take a tenth of a second, which the
// first frame should not wait for; a sound asked for at start simply begins a frame later.

#include <functional>
#include <map>
#include <vector>

#include "engine/backend.h"

namespace engine::sdl {

class DeferredAudio final : public AudioOut {
 public:
  explicit DeferredAudio(AudioOut& target) : target_(target) {}

  // From now on requests go straight to the device; the held ones are played in order first.
  void release();
  bool released() const { return released_; }

  void play(SourceId source, const std::string& clip, float volume, bool loop) override;
  void playOneShot(SourceId source, const std::string& clip, float volume) override;
  void pause(SourceId source) override;
  void resume(SourceId source) override;
  void stop(SourceId source) override;
  void setVolume(SourceId source, float volume) override;
  bool isPlaying(SourceId source) override;
  void playSpeech(std::vector<std::int16_t> samples, int sampleRate) override;
  void stopSpeech() override;

 private:
  void hold(std::function<void(AudioOut&)> request) { held_.push_back(std::move(request)); }
  AudioOut& target_;
  bool released_ = false;
  std::vector<std::function<void(AudioOut&)>> held_;
  std::map<SourceId, bool> playing_;  // while held: whether each source would be playing
};

}  // namespace engine::sdl
