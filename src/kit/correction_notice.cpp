// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/correction_notice.h"

#include "kit/text_fit.h"

namespace kit {

namespace {

constexpr Vec2 kSize{980, 170};
constexpr Color kCard{1.0f, 0.97f, 0.88f, 1};
constexpr Color kWordColour{0.12f, 0.45f, 0.18f, 1};
constexpr Color kFlash{0.95f, 0.2f, 0.18f, 0.6f};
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
    fitLabelOrShorten(*t, 56, 28);
  }
  if (auto* t = nghia.get()) {
    t->text = meaning;
    fitLabelOrShorten(*t, 44, 24);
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

CorrectionNotice* correctionNotice(Engine& e, float y) {
  for (auto* n : e.findObjectsOfType<CorrectionNotice>())
    if (!n->gameObject().destroyed()) return n;
  // Hidden objects are not found by the search above: look for an earlier one by name.
  auto* canvas = e.find("Canvas");
  if (!canvas) return nullptr;
  if (auto* old = canvas->child("suadung"))
    if (auto* n = old->getComponent<CorrectionNotice>()) return n;
  auto& card = image(e, canvas,
                     {.name = "suadung",
                      .sprite = "images/panel.svg",
                      .position = {0, y, 0},
                      .size = kSize,
                      .tint = kCard})
                   .gameObject();
  auto& notice = card.addComponent<CorrectionNotice>();
  // The word on the left half, its meaning on the right, inside the card's border.
  notice.tu = &label(e, &card,
                     {.name = "tu",
                      .position = {-215, 0, 0},
                      .size = {400, 100},
                      .fontSize = 56,
                      .color = kWordColour,
                      .bold = true});
  notice.nghia = &label(
      e, &card,
      {.name = "nghia", .position = {215, 0, 0}, .size = {400, 100}, .fontSize = 44, .color = palette::ink});
  card.setActive(false);
  return &notice;
}

void flashWrong(Engine& e, GameObject& target) {
  // The pick's own picture, tinted red, so that the flash has its shape.
  const auto* picture = target.getComponent<engine::Image>();
  auto& flash = image(e, &target,
                      {.name = "saido",
                       .sprite = picture ? picture->sprite : std::string(),
                       .size = target.transform().size(),
                       .tint = kFlash})
                    .gameObject();
  flash.addComponent<RemoveAfter>();
}

}  // namespace kit
