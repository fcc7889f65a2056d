#include "games/pigquiz/answer_pigs.h"

#include "games/pigquiz/field.h"

void AnswerPig::start() {
  t1 = engine().find(labelName());
  if (t1) labelOffset_ = t1->transform().localPosition();
}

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
  transform().translate(engine::Vec3{0, 1, 0} * (static_cast<float>(chieu * speed) * engine().time().deltaTime));
}

void AnswerPig::turn(bool upsideDown) {
  transform().setLocalEulerAngles({upsideDown ? 180.0f : 0.0f, 0, 0});
  if (!t1) return;
  // The half turn would mirror the label and move it to the pig's other side: undo both.
  t1->transform().setEulerAngles({0, 0, 0});
  if (t1->parent() == &gameObject())
    t1->transform().setLocalPosition({labelOffset_.x, upsideDown ? -labelOffset_.y : labelOffset_.y, labelOffset_.z});
}
