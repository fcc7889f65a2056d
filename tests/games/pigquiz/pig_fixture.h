// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pig quiz scene on the headless back-end: a word database made to order (or the packaged
// one), a speech service that records what is said, and helpers to read the round.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/speech_service.h"
#include "engine/trigger.h"
#include "engine/ui.h"
#include "games/pigquiz/play_g1.h"
#include "games/pigquiz/player_controller.h"
#include "games/pigquiz/start_g1.h"
#include "scene_harness.h"
#include "speech/fake_speech.h"
#include "words/conn.h"
#include "words/word_db_fixture.h"

class PigQuizTest : public ::testing::Test {
 protected:
  SceneHarness h;
  std::shared_ptr<FakeSpeech::Journal> speech = std::make_shared<FakeSpeech::Journal>();

  void SetUp() override {
    device::setSpeechEngine(std::make_unique<FakeSpeech>(FakeSpeech::Mode::Working, speech));
  }
  void TearDown() override {
    h.engine().setTimeScale(1);
    device::setSpeechEngine(nullptr);
  }

  // Replaces the word database with user words of these names (meanings "nghĩa N").
  void useWords(const std::vector<std::string>& names) {
    std::vector<fwtest::UserRow> rows;
    for (std::size_t i = 0; i < names.size(); ++i) rows.push_back({names[i], "nghĩa " + std::to_string(i)});
    fwtest::makeWordDb(h.appFolder() + "tudien.db", rows, {});
    Conn::reset();  // the shared connection would go on reading the file it opened
  }

  // Loads the field and lets every script start.
  void play(int questions = 5) {
    Start_G1::socauhoi = questions;
    ASSERT_TRUE(h.load("play_CHRR"));
    h.step();
  }

  Play_G1& game() { return *h.find("game")->getComponent<Play_G1>(); }
  PlayerController& player() { return *h.findAny("condau")->getComponent<PlayerController>(); }
  engine::Vec3 at(const std::string& name) { return h.findAny(name)->transform().position(); }
  std::string buttonWord(int slot) { return h.label("btn" + std::to_string(slot + 1)); }
  std::string pigWord(int slot) {
    auto* sign = h.findAny("t" + std::to_string(slot + 1));
    auto* t = sign ? sign->getComponentInChildren<engine::Text3D>() : nullptr;
    return t ? t->text : "";
  }
  std::string lastClip() {
    const auto clips = h.soundsPlayed();
    return clips.empty() ? "" : clips.back();
  }
  // Answers the current question by its button, rightly or not.
  void answer(bool right) {
    const int slot = right ? Play_G1::sodung : (Play_G1::sodung + 1) % 3;
    h.click("btn" + std::to_string(slot + 1));
    h.step();
  }
};
