// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right answer after a wrong one: a card with the word and its meaning that shows for a
// moment over whatever the play shows next. Real time, so that a pause does not keep it up, and
// never in the way: it takes no presses.

#include <string>

#include "engine/engine.h"
#include "engine/ui.h"
#include "kit/kit.h"

namespace kit {

class CorrectionNotice : public engine::Behaviour<CorrectionNotice> {
 public:
  static constexpr float kSeconds = 2.5f;

  engine::Ref<engine::Text> tu, nghia;  // the word, and its meaning beside it

  // Shows `word` and `meaning`, for kSeconds from now.
  void show(const std::string& word, const std::string& meaning);
  bool showing() const { return left_ > 0; }
  void update() override;
  void fields(engine::FieldVisitor& f) override { f("tu", tu)("nghia", nghia); }

 private:
  float left_ = 0;
};

// The notice of the loaded scene, made on first use on its canvas ("Canvas") at height `y` (where
// the play leaves room for it), over everything there; nullptr when the scene has no canvas.
CorrectionNotice* correctionNotice(Engine& e, float y = 640);

// A red flash over `target` (a wrong pick) for a moment; its own colour is left as it is.
void flashWrong(Engine& e, GameObject& target);

}  // namespace kit
