// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pig quiz round (scene play_CHRR): each question is an English word that the player hears;
// three slots show the right word and two wrong ones, each on an answer button and on a pig.
// A tap on a button or the character touching a pig judges the slot; after the last question
// the results scene opens.
//
// The class-wide fields carry the questions and the right answers to the results board after the
// play scene is gone.

#include <array>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "words/learn_word.h"

class Play_G1 : public engine::Behaviour<Play_G1> {
 public:
  static constexpr int kMaxQuestions = 20;

  // The questions of the round, in order.
  static inline std::vector<LearnWord> lw;
  // Entry k is true when question k + 1 was answered right.
  static inline std::array<bool, kMaxQuestions> checkds{};
  // The number of questions: the start screen's choice, or fewer when the word database holds
  // fewer words.
  static inline int socauhoi = 5;
  static inline int sodapandung = 0;
  // The slot (0, 1 or 2) that holds the current question's word.
  static inline int sodung = 0;

  // The current question's word; the character speaks it.
  std::string text;
  // Questions set up so far: the 1-based number of the current question once it is shown.
  int _viTriChoi = 0;
  // The sample that wrong answers are drawn from, and its size.
  std::vector<LearnWord> ran_word;
  int max_ran = 30;

  // The answer buttons and the pigs of slots 0, 1, 2.
  engine::Ref<engine::GameObject> btn1, btn2, btn3;
  engine::Ref<engine::GameObject> g1, g2, g3;
  engine::Ref<engine::Text> cauchoi, diem1, tien1;
  engine::Ref<engine::AudioSource> audio;
  std::string audung, ausai;

  Play_G1();
  // Sets the round up: the questions, the sample, the first question and the labels.
  void start() override;

  void xulyNut();
  std::string getRandomNghia();
  void kiemtra(int vitrinut);
  void ketThucGame();
  void clickbtn1() { kiemtra(0); }
  void clickbtn2() { kiemtra(1); }
  void clickbtn3() { kiemtra(2); }

  // Whether the round has ended (its last answer judged); later answers are ignored.
  bool ended() const { return ended_; }
  void fields(engine::FieldVisitor& f) override;

 private:
  void setSlot(int slot, const std::string& word);
  void showProgress();
  // Stores the current question's answer in the learning record.
  void recordAnswer(bool right) const;
  // The wrong words already put on the current question.
  std::vector<std::string> taken_;
  bool ended_ = false;
};
