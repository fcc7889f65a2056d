// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spelling results: one row per word with the player's answer (green when right, red
// otherwise), the win or lose pictures, and the play's points and coins (with the chosen coin
// multiplier's bonus), which it adds to the record files once, when the scene starts, as one
// change: when that change cannot be written nothing is added and a message says so.

#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"
#include "kit/layout.h"
#include "words/learn_word.h"

class ScoreBoard : public engine::Behaviour<ScoreBoard> {
 public:
  engine::Ref<engine::GameObject> row;  // template of a row: "Tu he thong", "Tra loi", "Nghia tieng viet"
  std::vector<LearnWord> list;
  int countCorrect = 0;
  engine::Ref<engine::GameObject> win, dauwin, lose, daulose;
  int diem = 0;
  int tien = 0;
  int sotu = 0;
  engine::Ref<engine::Text> txtTongDiem, txtTongTien, txtLevel;
  engine::Ref<engine::Text> txtDiem, txtSoTu, txtTien, txtTienBonus;
  // The totals, and the notice shown in their place when the play could not be credited.
  engine::Ref<engine::GameObject> tongket, thongbaoloi;
  // Where the rows go on the board (panel units).
  kit::RowsDef rows;

  void start() override;
  void fields(engine::FieldVisitor& f) override;

 private:
  // Returns the row made (null without a template).
  engine::GameObject* addRow(int i, const LearnWord& w);
  // Credits c right answers; returns the multiplier's bonus (0 when nothing was credited).
  int credit(int c);
};
