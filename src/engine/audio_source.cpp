// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio_source.h"

#include <algorithm>
#include <atomic>

#include "engine/engine.h"

namespace engine {

namespace {
SourceId nextId() {
  static std::atomic<SourceId> ids{0};
  return ++ids;
}
}  // namespace

AudioSource::AudioSource() : id_(nextId()) {}

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      id_(nextId()),
      volume_(other.volume_),
      volumeSet_(other.volumeSet_) {}

AudioSource::~AudioSource() {
  // The clip stops with its source; one-shots already started play out.
  if (attached()) engine().audio().stop(id_);
}

void AudioSource::setVolume(float v) {
  volumeSet_ = true;
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (attached()) engine().audio().setVolume(id_, volume_);
}

void AudioSource::play() {
  if (!clip.empty()) engine().audio().play(id_, clip, volume_, loop);
}
void AudioSource::pause() { engine().audio().pause(id_); }
void AudioSource::unPause() { engine().audio().resume(id_); }
void AudioSource::stop() { engine().audio().stop(id_); }

void AudioSource::playOneShot(const std::string& c, float volumeScale) {
  if (!c.empty()) engine().audio().playOneShot(id_, c, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
}

bool AudioSource::isPlaying() const { return attached() && engine().audio().isPlaying(id_); }

void AudioSource::awake() {
  // A copy keeps its template's volume; a new source takes the engine's volume for new sources.
  if (!volumeSet_) volume_ = engine().newSourceVolume();
  if (playOnAwake) play();
}

}  // namespace engine
