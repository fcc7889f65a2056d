// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meaning quiz's scenes on the headless back-end, over a word database and a record file
// written by the test, with a speech service that records what it says.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/speech_service.h"
#include "engine/headless/headless_backend.h"
#include "games/meaning/play_g.h"
#include "games/meaning/start_g.h"
#include "scene_harness.h"
#include "speech/fake_speech.h"
#include "words/conn.h"
#include "words/word_db_fixture.h"

namespace quiz {

// User words with meanings that no built-in word has, so a test knows the right button.
inline std::vector<fwtest::UserRow> userWords(int count) {
  std::vector<fwtest::UserRow> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back({"word" + std::to_string(i), "nghĩa riêng " + std::to_string(i)});
  return rows;
}

// Built-in words: their notes are the pool of wrong meanings.
inline std::vector<fwtest::BuiltInRow> poolWords(int count) {
  std::vector<fwtest::BuiltInRow> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(
        {"built" + std::to_string(i), "/t/", "mean " + std::to_string(i), "sai " + std::to_string(i)});
  return rows;
}

class QuizTest : public ::testing::Test {
 protected:
  SceneHarness h;
  std::shared_ptr<FakeSpeech::Journal> speech = std::make_shared<FakeSpeech::Journal>();

  void SetUp() override {
    device::setSpeechEngine(std::make_unique<FakeSpeech>(FakeSpeech::Mode::Working, speech));
  }
  void TearDown() override { device::setSpeechEngine(nullptr); }

  // The word database of the app data folder (no copy from the package then).
  void words(const std::vector<fwtest::UserRow>& users, const std::vector<fwtest::BuiltInRow>& builtIn) {
    Conn::reset();
    fwtest::makeWordDb(std::filesystem::path(h.appFolder()) / "tudien.db", users, builtIn);
  }
  void coins(int level, int score, int total) {
    h.writeAppFile("thongtin/thongtin.txt", std::to_string(level) + "\n" + std::to_string(score) + "\n" +
                                                std::to_string(total) + "\n");
  }
  std::string record() const { return h.readAppFile("thongtin/thongtin.txt"); }

  // Opens the round as the setup screen leaves it.
  Play_G& play(int questions, int stake) {
    Start_G::socauhoi = questions;
    Start_G::sotien = stake;
    EXPECT_TRUE(h.load("play_SPDD"));
    h.step();
    return round();
  }
  Play_G& round() { return *h.findAny("Manager")->getComponent<Play_G>(); }

  std::string rightButton() { return "button" + std::to_string(round().viTriDung() + 1); }
  std::string wrongButton() { return "button" + std::to_string((round().viTriDung() + 1) % 5 + 1); }

  // Answers every question, right except the ones listed (0-based question numbers).
  void answerAll(int questions, std::vector<int> wrong = {}) {
    for (int q = 0; q < questions; ++q) {
      const bool miss = std::find(wrong.begin(), wrong.end(), q) != wrong.end();
      h.click(miss ? wrongButton() : rightButton());
      h.step();
    }
  }

  std::vector<std::string> buttonTexts() {
    std::vector<std::string> out;
    for (int i = 1; i <= 5; ++i) out.push_back(h.label("button" + std::to_string(i)));
    return out;
  }

  int speechEvents() {
    int n = 0;
    for (const auto& ev : h.backend().recordedAudio().events())
      n += ev.kind == engine::SoundEvent::Kind::Speech;
    return n;
  }
};

}  // namespace quiz
