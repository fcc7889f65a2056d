// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/meaning/btn_controller.h"

#include <algorithm>
#include <cmath>

void btn_controller::start() {
  Btn* all[] = {&btn1, &btn2, &btn3, &btn4, &btn5};
  for (int i = 0; i < 5; ++i) *all[i] = Btn(engine().find("button" + std::to_string(i + 1)));
}

void btn_controller::update() {
  ran_.clear();
  runButton(btn1);
  runButton(btn2);
  runButton(btn3);
  runButton(btn4);
  runButton(btn5);
}

namespace {

// A button's height in its parent's units.
float heightOf(const engine::Transform& t) { return t.size().y * std::abs(t.localScale().y); }

}  // namespace

int btn_controller::newLane(const Btn& btn) {
  const engine::Transform& self = btn.gameObject->transform();
  // The others that keep their lane: moved already this frame, or not at an end of the track
  // (one at an end takes its new lane after this one, clear of it).
  struct Lane {
    float y, clearance;
  };
  std::vector<Lane> taken;
  for (const Btn* other : {&btn1, &btn2, &btn3, &btn4, &btn5}) {
    const engine::GameObject* o = other->gameObject.get();
    if (other == &btn || !o) continue;  // a hidden (paused) one comes back on its lane
    const engine::Transform& t = o->transform();
    const float x = t.localPosition().x;
    const bool ran = std::find(ran_.begin(), ran_.end(), other) != ran_.end();
    if (!ran && (x < kLeftEnd || x > kRightEnd)) continue;
    taken.push_back({t.localPosition().y, (heightOf(self) + heightOf(t)) / 2 + kLaneMargin});
  }
  std::vector<int> clear;
  std::vector<int> farthest;
  float best = -1;
  for (int y = kLowest; y <= kHighest; ++y) {
    float gap = 1e9f;  // how far the nearest lane is beyond its clearance
    for (const Lane& l : taken) gap = std::min(gap, std::abs(static_cast<float>(y) - l.y) - l.clearance);
    if (gap >= 0) clear.push_back(y);
    if (gap > best + 1e-3f) {
      best = gap;
      farthest.clear();
    }
    if (gap > best - 1e-3f) farthest.push_back(y);
  }
  const std::vector<int>& from = clear.empty() ? farthest : clear;
  return from[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(from.size())))];
}

void btn_controller::runButton(Btn& btn) {
  engine::GameObject* o = btn.gameObject.get();
  if (!o) return;
  engine::Transform& t = o->transform();
  auto turn = [&](std::int32_t chieu) {
    btn.chieu = chieu;
    const engine::Vec3 p = t.localPosition();
    t.setLocalPosition({p.x, static_cast<float>(newLane(btn)), p.z});
    btn.speed = engine().random().range(1.0f, 3.0f);
  };
  if (t.localPosition().x < kLeftEnd) turn(1);
  if (t.localPosition().x > kRightEnd) turn(-1);
  t.translate({static_cast<float>(btn.chieu) * btn.speed * engine().time().deltaTime, 0, 0});
  ran_.push_back(&btn);
}

void btn_controller::fields(engine::FieldVisitor& f) {
  // Found by name ("button1" ..) when the scene starts.
  f.found("btn1", btn1.gameObject)
      .found("btn2", btn2.gameObject)
      .found("btn3", btn3.gameObject)
      .found("btn4", btn4.gameObject)
      .found("btn5", btn5.gameObject);
}
