// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "too few words" notice of a start screen: for "Ngẫu nhiên" it says what the screen built it
// with (about the built-in or the player's words); for "Ôn tập" or a topic it names that source.

#include <string>

#include "engine/engine.h"
#include "engine/ui.h"
#include "learning/word_source.h"

class FewWordsNotice : public engine::Behaviour<FewWordsNotice> {
 public:
  engine::Ref<engine::Text> message;
  std::string builtIn;  // the text the notice was built with

  void fields(engine::FieldVisitor& f) override { f("Message", message); }
};

namespace learning {

// What the notice says when `source` has too few words for the game.
std::string fewWordsMessage(const WordSource& source, const std::string& builtIn);

// Makes a start screen's notice (built by shell::StartScreen::notice) name the source it is
// shown for.
void nameSourceOn(engine::GameObject& notice);

// Shows the notice, saying which source has too few words, or hides it.
void showFewWords(engine::GameObject& notice, bool shown = true);

}  // namespace learning
