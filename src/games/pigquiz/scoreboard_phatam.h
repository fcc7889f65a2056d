// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pig quiz results (scene win_CHRR): lists the round's questions, each coloured by whether
// it was answered right, credits the play's points and coins, and shows the new totals. It acts
// once, when its scene starts.

#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"
#include "kit/layout.h"
#include "words/learn_word.h"

class ScoreboardPhatam : public engine::Behaviour<ScoreboardPhatam> {
 public:
  // The height of a row (15 rows fit the board) and the largest fonts of the rows and captions;
  // longer texts get smaller fonts so that they keep to their boxes.
  static constexpr float kRowHeight = 56;
  static constexpr float kRowFont = 36;
  static constexpr float kCaptionFont = 40;
  // The template of one row, with the labels "Tu he thong", "Tra loi" and "Nghia tieng viet".
  engine::Ref<engine::GameObject> row;
  std::vector<LearnWord> list;
  int len = 0;
  // Captions that get a tab and the play's right answers, points, coins and bonus coins.
  engine::Ref<engine::Text> dung, diem, tien, tienbonus;
  // The level, total points and total coins after the credit.
  engine::Ref<engine::Text> cap, tongdiem, tongtien;
  // The strip of the three totals, and the notice shown in its place when the play could not
  // be credited (the record files are then as they were before the play).
  engine::Ref<engine::GameObject> tongket, thongbaoloi;
  // Shown when every question was answered right, or else the other pair.
  engine::Ref<engine::GameObject> win, heowin, lose, heolose;
  // Where the rows go on the board (the rows are the board's children).
  kit::RowsDef rows;

  void start() override;
  void fields(engine::FieldVisitor& f) override;

 private:
  engine::GameObject& addRow(int index);
};

// The results screen's buttons; each opens its scene at once.
class SetButtonCHRR : public engine::Behaviour<SetButtonCHRR> {
 public:
  SetButtonCHRR();
  void Home();
  void Menu();
  void PlayAgain();
};

// A score label: the points that every right contact of the process is worth, credited to both
// the total points and the total coins (or the notice when that could not be done).
class Win_GCH : public engine::Behaviour<Win_GCH> {
 public:
  engine::Ref<engine::Text> diem;
  void start() override;
  void fields(engine::FieldVisitor& f) override { f("diem", diem); }
};

// A score label that reads 0.
class Lost_G : public engine::Behaviour<Lost_G> {
 public:
  engine::Ref<engine::Text> diem;
  void start() override;
  void fields(engine::FieldVisitor& f) override { f("diem", diem); }
};
