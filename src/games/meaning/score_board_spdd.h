// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of the meaning quiz: one row per word with the player's answer, the stake won or
// lost, and the totals after the settlement.

#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"
#include "words/learn_word.h"

class ScoreBoardSPDD : public engine::Behaviour<ScoreBoardSPDD> {
 public:
  // The labels of a row, by name.
  static constexpr const char* kWordLabel = "Tu he thong";
  static constexpr const char* kAnswerLabel = "Tra loi";
  static constexpr const char* kMeaningLabel = "Nghia tieng viet";
  // The last play whose stake was settled: each play is settled once.
  static inline std::int32_t luotdathanhtoan = 0;

  engine::Ref<engine::GameObject> row;  // the hidden row template; its parent is the board
  std::vector<LearnWord> list;
  std::int32_t len = 0;
  engine::Ref<engine::Text> cap, tongdiem, tongtien, dung, tien;
  engine::Ref<engine::GameObject> win, dauwin, lose, daulose;
  // Says that no play took place when the words ran out before it began, or that the stake could
  // not be saved (may be left out).
  engine::Ref<engine::Text> thongbao;
  // Shown in the totals' place when the stake could not be saved (may be left out).
  engine::Ref<engine::GameObject> thongbaoloi, tongket;

  void start() override;
  void fields(engine::FieldVisitor& f) override;

 private:
  void buildRows();
  // Settles the stake once per play, as one change of the record file; returns the coins of this
  // play. A failed write leaves the file as it was and says so on the board.
  int settle(bool won);
  void showTotals();
  void showOutcome(bool won);
};

class SetButtonSPDD : public engine::Behaviour<SetButtonSPDD> {
 public:
  SetButtonSPDD();
  void PlayAgain();
  void Menu();
  void Home();
};
