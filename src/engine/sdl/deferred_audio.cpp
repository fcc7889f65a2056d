// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/deferred_audio.h"

namespace engine::sdl {

// Stands in front of another AudioOut: until release(), requests are stored as functions and
// playing_ tracks which sources would be playing; afterwards calls pass straight through.
// release() sets the flag and empties the queue before replaying, so a call arriving during the
// replay goes to the target instead of into a queue that is not replayed again. The target must
// outlive this object.
void DeferredAudio::release() {
  if (released_) return;
  released_ = true;
  auto held = std::move(held_);
  held_.clear();
  playing_.clear();
  for (auto& request : held) request(target_);
}

void DeferredAudio::play(SourceId source, const std::string& clip, float volume, bool loop) {
  if (released_) return target_.play(source, clip, volume, loop);
  playing_[source] = true;
  // The clip name is captured by value, since the caller's string may be gone by release().
  hold([=](AudioOut& a) { a.play(source, clip, volume, loop); });
}

void DeferredAudio::playOneShot(SourceId source, const std::string& clip, float volume) {
  if (released_) return target_.playOneShot(source, clip, volume);
  // One-shots leave playing_ alone, so isPlaying() does not count them.
  hold([=](AudioOut& a) { a.playOneShot(source, clip, volume); });
}

void DeferredAudio::pause(SourceId source) {
  if (released_) return target_.pause(source);
  playing_[source] = false;
  hold([=](AudioOut& a) { a.pause(source); });
}

void DeferredAudio::resume(SourceId source) {
  if (released_) return target_.resume(source);
  // A source without an entry stays absent: play, pause, resume gives true, but play, stop, resume
  // stays false.
  if (playing_.count(source)) playing_[source] = true;
  hold([=](AudioOut& a) { a.resume(source); });
}

void DeferredAudio::stop(SourceId source) {
  if (released_) return target_.stop(source);
  playing_.erase(source);
  hold([=](AudioOut& a) { a.stop(source); });
}

void DeferredAudio::setVolume(SourceId source, float volume) {
  if (released_) return target_.setVolume(source, volume);
  hold([=](AudioOut& a) { a.setVolume(source, volume); });
}

bool DeferredAudio::isPlaying(SourceId source) {
  if (released_) return target_.isPlaying(source);
  auto it = playing_.find(source);
  // Held sounds do not run out, so a played source answers true until it is paused or stopped.
  return it != playing_.end() && it->second;
}

void DeferredAudio::playSpeech(std::vector<std::int16_t> samples, int sampleRate) {
  if (released_) return target_.playSpeech(std::move(samples), sampleRate);
  // The samples are moved in and out again to avoid copies, so this request can run only once.
  hold([s = std::move(samples), sampleRate](AudioOut& a) mutable { a.playSpeech(std::move(s), sampleRate); });
}

void DeferredAudio::stopSpeech() {
  if (released_) return target_.stopSpeech();
  hold([](AudioOut& a) { a.stopSpeech(); });
}

}  // namespace engine::sdl
