// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics screen's script: reads the learning record once the screen's first frame is
// drawn (that frame shows the cards with "…" in place of the figures) and fills the slots the
// scene holds: three totals, a bar per day (right and wrong stacked), a bar per game and
// the most-missed words, each with a speaker. An empty record shows the empty state instead.

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"
#include "learning/learning_stats.h"

class TextToSpeed_Orun;

class BangThongKe : public engine::Behaviour<BangThongKe> {
 public:
  // The day chart's base line and the height of its tallest bar, in the chart card's units.
  static constexpr float kChartBase = -120;
  static constexpr float kChartHeight = 250;

  engine::Ref<engine::GameObject> noidung;  // the figures, hidden when the record is empty
  engine::Ref<engine::GameObject> trong;    // the empty state
  engine::Ref<engine::Text> tongcau, tuluyen, tuthuoc;
  engine::Ref<engine::Text> truccao;                        // the value of the chart's top line
  std::vector<engine::Ref<engine::Image>> cotdung, cotsai;  // per day: right on the bottom, wrong on top
  std::vector<engine::Ref<engine::Text>> ngay;              // per day: "23/12"
  std::vector<engine::Ref<engine::Image>> thanhgame;        // per game: the accuracy bar
  std::vector<engine::Ref<engine::Text>> tilegame;          // per game: "80% (8/10)" or "chưa chơi"
  std::vector<engine::Ref<engine::GameObject>> tusai;       // per missed word: a row, hidden when unused

  BangThongKe();
  BangThongKe(const BangThongKe&) = delete;
  ~BangThongKe() override;

  void start() override;
  void update() override;
  // Says the missed word of row `index`.
  void doc(int index);
  // The figures shown (for tests).
  const learning::LearningStats& stats() const { return stats_; }

  void fields(engine::FieldVisitor& f) override;

 private:
  void load();
  void show();
  learning::LearningStats stats_;
  int framesBeforeLoad_ = 1;               // updates left before the query; -1 once it ran
  std::unique_ptr<TextToSpeed_Orun> tts_;  // made on the first press of a speaker
};
