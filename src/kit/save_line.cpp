// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/save_line.h"

#include <algorithm>

#include "kit/results.h"
#include "kit/text_fit.h"

namespace kit {

namespace {
// Shows the outcome of saves in a small pill. Each update compares the ledger's last entry with
// the mark kept in since_ and redraws the band only when the resulting state changes. saveLine
// builds the holder that carries the component and, under it, the band that is shown and hidden.
constexpr float kFont = 36;
constexpr float kHeight = 54;
constexpr float kPadding = 24;
}  // namespace

const char* saveText(engine::SaveState state) {
  switch (state) {
    case engine::SaveState::Saving:
      return kSaving;
    case engine::SaveState::Saved:
      return kSaved;
    case engine::SaveState::Failed:
      return kSaveFailed;
    case engine::SaveState::None:
      break;
  }
  return "";
}

// Whatever the ledger already holds at this point counts as old, so the line does not tell of it.
void SaveLine::awake() { since_ = engine::saveLedger().last(); }

engine::SaveState SaveLine::state() const {
  const auto& ledger = engine::saveLedger();
  return ledger.last() > since_ ? ledger.stateOf(ledger.last()) : engine::SaveState::None;
}

void SaveLine::update() {
  // Hidden since the last update (or never updated): what the line tells of starts now.
  const std::int64_t frame = engine().time().frameCount;
  // A jump in frame numbers reveals a hidden spell: an update at frame 10 and the next at 15 moves
  // the mark up. This must precede state(), which reads the mark.
  if (from == SaveLineFrom::Shown && (lastFrame_ < 0 || frame > lastFrame_ + 1))
    since_ = engine::saveLedger().last();
  lastFrame_ = frame;
  const engine::SaveState s = state();
  if (s == shown_) return;
  shown_ = s;
  GameObject* band = gameObject().child("Band");
  engine::Text* t = band ? band->getComponentInChildren<engine::Text>() : nullptr;
  if (!t) return;
  t->text = saveText(s);
  t->color = s == engine::SaveState::Saved    ? palette::right
             : s == engine::SaveState::Failed ? palette::wrong
                                              : palette::muted;
  // The pill fits its text, up to the line's width.
  const float most = gameObject().transform().size().x;
  fitLabelOneLine(*t, kFont, kMinCellFont);
  // The text's width at the fitted font plus 24 on each side, capped at the holder's width; the
  // fit has to come first because it sets the font.
  const float width = std::min(most, textWidthEm(t->text) * t->fontSize + 2 * kPadding);
  band->transform().setSize({width, kHeight});
  t->transform().setSize({width - 2 * kPadding + 2, kHeight});
  band->setActive(s != engine::SaveState::None);
}

GameObject& saveLine(Engine& e, GameObject& parent, Vec3 position, float width, SaveLineFrom from) {
  auto& holder = e.createObject("trangthailuu", &parent);
  holder.transform().setLocalPosition(position);
  holder.transform().setSize({width, kHeight});
  auto& band =
      image(e, &holder, {.name = "Band", .size = {width, kHeight}, .tint = palette::pillTint}).gameObject();
  label(e, &band,
        {.name = "Text",
         .text = "",
         .size = {width - 2 * kPadding, kHeight},
         .fontSize = kFont,
         .color = palette::muted,
         .bold = true});
  band.setActive(false);
  // The component sits on the holder, which is left active, so that update can bring the hidden
  // band back.
  holder.addComponent<SaveLine>().from = from;
  return holder;
}

}  // namespace kit
