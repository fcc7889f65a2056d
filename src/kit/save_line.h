// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small line that tells whether what a screen changed in the player's record has been saved:
// "Đang lưu…" while the save runs, "Đã lưu" once it has finished, a warning when it failed. Until
// the screen changes something the line is empty. On the desktop a change is saved as soon as it
// is written; in a browser page only once the page's copy of the data folder has been made.

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/save_state.h"
#include "engine/ui.h"
#include "kit/kit.h"

namespace kit {

inline constexpr const char* kSaving = "Đang lưu…";
inline constexpr const char* kSaved = "Đã lưu";
inline constexpr const char* kSaveFailed = "Chưa lưu được. Đừng đóng trang, đang thử lại…";

// The text that the line shows for a state ("" for None).
const char* saveText(engine::SaveState state);

// Which changes the line tells of: those made since its scene was built (a results screen, which
// credits the play as it starts), or those made while it is shown (a panel opened and closed again
// on its screen: each opening starts afresh).
enum class SaveLineFrom { SceneBuilt, Shown };

class SaveLine : public engine::Behaviour<SaveLine> {
 public:
  SaveLineFrom from = SaveLineFrom::SceneBuilt;

  void awake() override;
  void update() override;
  // The state of the last change that the line tells of.
  engine::SaveState state() const;

 private:
  std::uint64_t since_ = 0;
  std::int64_t lastFrame_ = -1;  // of the last update, -1 before the first
  engine::SaveState shown_ = engine::SaveState::None;
};

// The line, named "trangthailuu", on `parent` at `position`: a pill of the results' look, at
// most `width` panel units wide, around one line of text ("Band" and its label "Text"), hidden
// while there is nothing to tell.
GameObject& saveLine(Engine& e, GameObject& parent, Vec3 position, float width = 900,
                     SaveLineFrom from = SaveLineFrom::SceneBuilt);

}  // namespace kit
