// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The animator: named states made of key tracks that the scene builder defines. A state plays on
// scaled time from its first key; a state that does not loop holds its last key.

#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

struct AnimKey {
  float time = 0;
  Vec3 value;  // for alpha, value.x
};

struct AnimTrack {
  enum class Property { Position, Scale, Rotation, Alpha };
  Property property = Property::Scale;
  std::string child;  // path below the animator's object; empty for the object itself
  std::vector<AnimKey> keys;
};

struct AnimState {
  std::string name;
  bool loop = false;
  std::vector<AnimTrack> tracks;
  float length() const;
};

class Animator : public Behaviour<Animator> {
 public:
  void addState(AnimState state);
  bool hasState(const std::string& name) const;
  // Starts the state from its beginning. Unknown names are logged and ignored.
  void play(const std::string& state);
  const std::string& currentState() const { return current_; }
  float stateTime() const { return time_; }
  bool playing() const { return !current_.empty() && !finished_; }
  // The state to play when the object starts, if any.
  std::string defaultState;

  void start() override;
  void update() override;

 private:
  void apply();
  std::vector<AnimState> states_;
  std::string current_;
  float time_ = 0;
  bool finished_ = false;
};

}  // namespace engine
