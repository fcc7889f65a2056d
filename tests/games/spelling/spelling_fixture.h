// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scene harness (which resets the game's shared state) with words made to order: the
// database of the app data folder is written before the first query, so it is never copied from
// the package. Flowers are tapped as a player would: wait for one that shows the letter, press it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/introspect.h"
#include "engine/ui.h"
#include "games/spelling/count_down_timer.h"
#include "games/spelling/flower_controller.h"
#include "games/spelling/spawn_flowers.h"
#include "games/spelling/text_manager.h"
#include "games/spelling/vhht_start.h"
#include "games/spelling/word_characters.h"
#include "scene_harness.h"
#include "words/word_db_fixture.h"

struct SpellingTest : ::testing::Test {
  SceneHarness h{7};  // starts with the game's class-wide fields reset

  void useWords(const std::vector<fwtest::UserRow>& users,
                const std::vector<fwtest::BuiltInRow>& builtIn = {}) {
    fwtest::makeWordDb(std::filesystem::path(h.appFolder()) / "tudien.db", users, builtIn);
  }

  TextManager* round() const {
    auto* o = h.find("TextManager");
    return o ? o->getComponent<TextManager>() : nullptr;
  }
  std::string answerLine() const { return h.label("nhaptienganh"); }
  const LearnWord& currentWord() const {
    return TextManager::danhsach.at(static_cast<std::size_t>(TextManager::tuhientai_index));
  }

  // Gives the countdown all the time a test needs to wait for flowers.
  void holdTimer() {
    auto* o = h.find("CountDownTimer");
    ASSERT_NE(o, nullptr);
    o->getComponent<CountDownTimer>()->thoigian = 1e6f;
  }

  // The letter flowers falling now.
  std::vector<FlowerController*> flowers() {
    std::vector<FlowerController*> out;
    for (auto* f : h.engine().findObjectsOfType<FlowerController>())
      if (!f->gameObject().destroyed()) out.push_back(f);
    return out;
  }
  FlowerController* flowerShowing(const std::string& letter) {
    for (auto* f : flowers())
      if (f->letter() == letter) return f;
    return nullptr;
  }
  // Waits (in frames of the fixed clock) for a flower showing the letter, then taps it; the round
  // takes the letter on the next frame. False when none came within the time.
  bool tap(const std::string& letter, double seconds = 30) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      if (auto* f = flowerShowing(letter)) {
        h.engine().clickObject(f->gameObject());
        h.step();
        return true;
      }
      h.step();
    }
    return false;
  }
  // Taps the characters of `text` in order.
  void spell(const std::string& text) {
    for (const auto& c : spelling::splitCharacters(text))
      ASSERT_TRUE(tap(c)) << "no flower showed \"" << c << "\"";
  }
};
