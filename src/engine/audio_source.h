// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An audio source: plays one clip at a time, plus one-shot clips over it.

#include <string>

#include "engine/backend.h"
#include "engine/object.h"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  std::string clip;  // asset path, e.g. "sounds/music.wav"
  bool loop = false;
  bool playOnAwake = false;

  // Until setVolume, a source takes the engine's volume for new sources when it wakes.
  float volume() const { return volume_; }
  void setVolume(float v);  // clamped to 0..1

  void play();
  void pause();
  void unPause();
  void stop();
  void playOneShot(const std::string& clip, float volumeScale = 1.0f);
  bool isPlaying() const;
  SourceId sourceId() const { return id_; }

  void awake() override;

 private:
  SourceId id_;
  float volume_ = 1;
  bool volumeSet_ = false;  // by setVolume: waking keeps it
};

}  // namespace engine
