#include "games/meaning/btn_controller.h"

void btn_controller::start() {
  Btn* all[] = {&btn1, &btn2, &btn3, &btn4, &btn5};
  for (int i = 0; i < 5; ++i) *all[i] = Btn(engine().find("button" + std::to_string(i + 1)));
}

void btn_controller::update() {
  runButton(btn1);
  runButton(btn2);
  runButton(btn3);
  runButton(btn4);
  runButton(btn5);
}

void btn_controller::runButton(Btn& btn) {
  engine::GameObject* o = btn.gameObject.get();
  if (!o) return;
  engine::Transform& t = o->transform();
  auto newLane = [&] {
    const engine::Vec3 p = t.localPosition();
    t.setLocalPosition({p.x, static_cast<float>(engine().random().range(kLowest, kHighest + 1)), p.z});
    btn.speed = engine().random().range(1.0f, 3.0f);
  };
  if (t.localPosition().x < kLeftEnd) {
    btn.chieu = 1;
    newLane();
  }
  if (t.localPosition().x > kRightEnd) {
    btn.chieu = -1;
    newLane();
  }
  t.translate({static_cast<float>(btn.chieu) * btn.speed * engine().time().deltaTime, 0, 0});
}

void btn_controller::fields(engine::FieldVisitor& f) {
  // Found by name ("button1" ..) when the scene starts.
  f.found("btn1", btn1.gameObject)
      .found("btn2", btn2.gameObject)
      .found("btn3", btn3.gameObject)
      .found("btn4", btn4.gameObject)
      .found("btn5", btn5.gameObject);
}
