#include "kit/correction_notice.h"

#include "kit/text_fit.h"

namespace kit {

namespace {

constexpr Vec3 kAt{0, 640, 0};
constexpr Vec2 kSize{960, 200};
constexpr Color kCard{1.0f, 0.97f, 0.88f, 0.97f};
constexpr Color kWordColour{0.12f, 0.45f, 0.18f, 1};
constexpr Color kFlash{0.93f, 0.25f, 0.22f, 0.55f};
constexpr float kFlashSeconds = 0.6f;

// Removes its object after a while of real time.
class RemoveAfter : public engine::Behaviour<RemoveAfter> {
 public:
  float left = kFlashSeconds;
  void update() override {
    left -= engine().time().unscaledDeltaTime;
    if (left <= 0) engine().destroy(gameObject());
  }
};

}  // namespace

void CorrectionNotice::show(const std::string& word, const std::string& meaning) {
  if (auto* t = tu.get()) {
    t->text = word;
    fitLabelOneLine(*t, 64, 30);
  }
  if (auto* t = nghia.get()) {
    t->text = meaning;
    fitLabelOrShorten(*t, 44, 26);
  }
  left_ = kSeconds;
  gameObject().setActive(true);
  gameObject().setAsLastSibling();
}

void CorrectionNotice::update() {
  if (left_ <= 0) return;
  left_ -= engine().time().unscaledDeltaTime;
  if (left_ <= 0) gameObject().setActive(false);
}

CorrectionNotice* correctionNotice(Engine& e) {
  for (auto* n : e.findObjectsOfType<CorrectionNotice>())
    if (!n->gameObject().destroyed()) return n;
  // Hidden objects are not found by the search above: look for an earlier one by name.
  auto* canvas = e.find("Canvas");
  if (!canvas) return nullptr;
  if (auto* old = canvas->child("suadung"))
    if (auto* n = old->getComponent<CorrectionNotice>()) return n;
  auto& card =
      image(e, canvas,
            {.name = "suadung", .sprite = "images/panel.svg", .position = kAt, .size = kSize, .tint = kCard})
          .gameObject();
  auto& notice = card.addComponent<CorrectionNotice>();
  notice.tu = &label(e, &card,
                     {.name = "tu",
                      .position = {0, 38, 0},
                      .size = {kSize.x - 80, 80},
                      .fontSize = 64,
                      .color = kWordColour,
                      .bold = true});
  notice.nghia = &label(e, &card,
                        {.name = "nghia",
                         .position = {0, -48, 0},
                         .size = {kSize.x - 80, 70},
                         .fontSize = 44,
                         .color = palette::ink});
  card.setActive(false);
  return &notice;
}

void flashWrong(Engine& e, GameObject& target) {
  auto& flash =
      image(e, &target, {.name = "saido", .size = target.transform().size(), .tint = kFlash}).gameObject();
  flash.addComponent<RemoveAfter>();
}

}  // namespace kit
