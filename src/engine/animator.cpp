// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/animator.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui.h"

namespace engine {

// Plays named keyframe states on an object and its children. play() selects a state and resets the
// clock, update() advances the clock, and apply() samples the tracks at that time and writes the
// values to their targets. The current state is kept by name and looked up on each apply(), so
// adding or replacing states during play leaves no stale pointer.
float AnimState::length() const {
  float l = 0;
  for (auto& t : tracks)
    if (!t.keys.empty()) l = std::max(l, t.keys.back().time);
  return l;
}

void Animator::addState(AnimState state) {
  for (auto& s : states_)
    if (s.name == state.name) {
      s = std::move(state);
      return;
    }
  states_.push_back(std::move(state));
}

bool Animator::hasState(const std::string& name) const {
  return std::any_of(states_.begin(), states_.end(), [&](auto& s) { return s.name == name; });
}

void Animator::play(const std::string& state) {
  if (!hasState(state)) {
    log("Animator on \"" + gameObject().path() + "\" has no state \"" + state + "\"");
    return;
  }
  current_ = state;
  time_ = 0;
  finished_ = false;
  // Shows the first keys at once instead of at the next update.
  if (enabled()) apply();
}

void Animator::start() {
  // A play() made before start wins over the default.
  if (!defaultState.empty() && current_.empty()) play(defaultState);
}

void Animator::update() {
  if (current_.empty() || finished_) return;
  time_ += engine().time().deltaTime;
  apply();
}

namespace {
// Needs at least one key, in ascending time. Between keys (1 s, 10) and (3 s, 20), t = 1.5 gives u
// = 0.25 and 12.5.
Vec3 sample(const std::vector<AnimKey>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float u = span > 0 ? (t - keys[i - 1].time) / span : 1;
      return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * u;
    }
  return keys.back().value;
}
}  // namespace

void Animator::apply() {
  const AnimState* state = nullptr;
  for (auto& s : states_)
    if (s.name == current_) state = &s;
  if (!state) return;
  const float len = state->length();
  float t = time_;
  // With length 2, a time of 5 wraps to 1. A looping state of length 0 takes the other branch and
  // finishes.
  if (state->loop && len > 0) {
    while (t > len) t -= len;
  } else if (t >= len) {
    t = len;
    finished_ = true;
  }
  for (auto& track : state->tracks) {
    if (track.keys.empty()) continue;
    GameObject* target = track.child.empty() ? &gameObject() : gameObject().child(track.child);
    if (!target) continue;
    const Vec3 v = sample(track.keys, t);
    switch (track.property) {
      case AnimTrack::Property::Position:
        target->transform().setLocalPosition(v);
        break;
      case AnimTrack::Property::Scale:
        target->transform().setLocalScale(v);
        break;
      case AnimTrack::Property::Rotation:
        target->transform().setLocalEulerAngles(v);
        break;
      case AnimTrack::Property::Alpha: {
        std::vector<Renderer*> renderers;
        target->getComponentsInChildren(renderers);
        // Sets the same alpha on the target's whole subtree, replacing individual values.
        for (auto* r : renderers) r->color.a = v.x;
        break;
      }
    }
  }
}

}  // namespace engine
