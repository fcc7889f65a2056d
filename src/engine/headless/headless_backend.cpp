// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/headless/headless_backend.h"

#include <algorithm>

namespace engine {

// Records audio commands as events and keeps a list of started sources, from which isPlaying
// answers. Play, pause, resume and stop change both, while one-shots, volume and speech leave only
// an event. No clip ends by itself, so a source counts as playing until it is paused or stopped.
// The back-end hands over its queued input whole at each poll.
void HeadlessAudio::play(SourceId source, const std::string& clip, float volume, bool) {
  events_.push_back({SoundEvent::Kind::Play, source, clip, volume, 0});
  // Dropping the old entry keeps one per source, and playing a paused source again makes it count
  // as playing.
  std::erase_if(playing_, [&](auto& p) { return p.source == source; });
  playing_.push_back({source, false});
}

void HeadlessAudio::playOneShot(SourceId source, const std::string& clip, float volume) {
  events_.push_back({SoundEvent::Kind::OneShot, source, clip, volume, 0});
}

void HeadlessAudio::pause(SourceId source) {
  events_.push_back({SoundEvent::Kind::Pause, source, {}, 0, 0});
  for (auto& p : playing_)
    if (p.source == source) p.paused = true;
}

void HeadlessAudio::resume(SourceId source) {
  events_.push_back({SoundEvent::Kind::Resume, source, {}, 0, 0});
  for (auto& p : playing_)
    if (p.source == source) p.paused = false;
}

void HeadlessAudio::stop(SourceId source) {
  events_.push_back({SoundEvent::Kind::Stop, source, {}, 0, 0});
  std::erase_if(playing_, [&](auto& p) { return p.source == source; });
}

void HeadlessAudio::setVolume(SourceId source, float volume) {
  events_.push_back({SoundEvent::Kind::Volume, source, {}, volume, 0});
}

bool HeadlessAudio::isPlaying(SourceId source) {
  return std::any_of(playing_.begin(), playing_.end(),
                     [&](auto& p) { return p.source == source && !p.paused; });
}

void HeadlessAudio::playSpeech(std::vector<std::int16_t> samples, int) {
  // Only the number of samples is kept, not the sound itself.
  events_.push_back({SoundEvent::Kind::Speech, 0, {}, 1, samples.size()});
}

void HeadlessAudio::stopSpeech() { events_.push_back({SoundEvent::Kind::StopSpeech, 0, {}, 0, 0}); }

std::vector<std::string> HeadlessAudio::clipsPlayed() const {
  std::vector<std::string> out;
  for (auto& e : events_)
    if (e.kind == SoundEvent::Kind::Play || e.kind == SoundEvent::Kind::OneShot) out.push_back(e.clip);
  return out;
}

void HeadlessBackend::pollInput(InputState& state) {
  // Replaces the whole state, so keys or text added to it after one poll are gone at the next.
  state = std::move(pending_);
  // A moved-from state has no dependable content; the reset keeps events from being delivered
  // twice.
  pending_ = {};
}

RgbImage HeadlessBackend::capture() {
  RgbImage img;
  img.width = kScreenWidth;
  img.height = kScreenHeight;
  img.rgb.assign(static_cast<std::size_t>(img.width) * img.height * 3, 0);
  return img;
}

}  // namespace engine
