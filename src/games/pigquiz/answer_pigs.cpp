// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pigquiz/answer_pigs.h"

#include "games/pigquiz/field.h"

void AnswerPig::start() { t1 = engine().find(labelName()); }

void AnswerPig::update() {
  const engine::Vec3 p = transform().position();
  if (p.y < pigquiz::field::kTurnLow) {
    chieu = -1;
    turn(true);
    speed = engine().random().range(1, 6);
    transform().setPosition({p.x, p.y, 0});
  }
  if (p.y > pigquiz::field::kTurnHigh) {
    chieu = -1;
    turn(false);
    speed = engine().random().range(1, 6);
    transform().setPosition({p.x, p.y, 0});
  }
  transform().translate(engine::Vec3{0, 1, 0} *
                        (static_cast<float>(chieu * speed) * engine().time().deltaTime));
}

void AnswerPig::turn(bool upsideDown) {
  transform().setLocalEulerAngles({upsideDown ? 180.0f : 0.0f, 0, 0});
  // The label turns over with the pig and stays on its belly, but the half turn would mirror the
  // word: it is kept upright.
  if (t1) t1->transform().setEulerAngles({0, 0, 0});
}
