// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/meaning/score_board_spdd.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <stdexcept>

#include "engine/error_text.h"
#include "games/meaning/meaning_text.h"
#include "games/meaning/play_g.h"
#include "kit/layout.h"
#include "kit/results.h"
#include "progress/play_credit.h"
#include "progress/record_files.h"
#include "progress/screens/record_totals.h"
#include "shell/scene_names.h"

namespace {

// Coins stay within the 32-bit range of the record file.
int clampedCoins(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Throws instead of returning null, so a template that lacks one of the named labels stops
// buildRows; start catches that and settles the play as lost.
engine::Text& rowLabel(engine::GameObject& row, const char* name) {
  engine::GameObject* o = row.child(name);
  engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
  if (!t) throw std::runtime_error(std::string("the board row has no label \"") + name + "\"");
  return *t;
}

}  // namespace

void ScoreBoardSPDD::fields(engine::FieldVisitor& f) {
  f("row", row)("cap", cap)("tongdiem", tongdiem)("tongtien", tongtien)("dung", dung)("tien", tien);
  f("win", win)("dauwin", dauwin)("lose", lose)("daulose", daulose);
  f.optional("thongbao", thongbao).optional("thongbaoloi", thongbaoloi).optional("tongket", tongket);
}

// Rows come first because a failure there turns the outcome into a loss, then the stake is
// settled, and the totals come last so that they are read after the settlement.
void ScoreBoardSPDD::start() {
  list = Play_G::lw;
  len = static_cast<std::int32_t>(list.size());
  // No question was asked (no words to play): nothing to settle, the coins stay.
  if (Play_G::socauhoi <= 0) {
    if (thongbao) thongbao->text = "Chưa có đủ từ để chơi, lượt này không tính xu.";
    if (dung) dung->text = "0";
    if (tien) tien->text = "0";
    showTotals();
    return;
  }
  // Each question must be right: 4 of 5 loses, 5 of 5 wins. The check above keeps out a play of 0
  // questions, which would otherwise pass as 0 >= 0 and win.
  const bool won = Play_G::socaudung >= Play_G::socauhoi;
  try {
    buildRows();
  } catch (const std::exception& e) {
    // The board could not be built: the play is settled as lost, and the board stops here.
    showOutcome(false);
    const int coins = settle(false);
    if (dung) dung->text = "Đúng: " + std::to_string(Play_G::socaudung);
    if (tien) tien->text = "Tiền: " + std::to_string(coins);
    engine::log(engine::stackTrace(e));
    return;
  }
  showOutcome(won);
  const int coins = settle(won);
  if (dung) dung->text = std::to_string(Play_G::socaudung);
  if (tien) {
    tien->text = std::to_string(coins);
    kit::markAnswer(*tien, coins >= 0);
  }
  showTotals();
}

void ScoreBoardSPDD::buildRows() {
  if (!row) throw std::runtime_error("the board has no row template");
  engine::GameObject* board = row->parent();
  // The rows run from the template's upper edge to 60 units above the board's lower edge. A
  // template 80 high at y 300 gives a top of 340; a board 1000 high gives a bottom of -440.
  const kit::RowsDef layout{.top = row->transform().localPosition().y + row->transform().size().y / 2,
                            .bottom = -board->transform().size().y / 2 + 60,
                            .rowHeight = row->transform().size().y,
                            .minRowHeight = 40};
  engine::GameObject* last = nullptr;  // the row of the last answer given
  for (int i = 0; i < len; ++i) {
    const LearnWord& w = list[static_cast<std::size_t>(i)];
    engine::GameObject& r = kit::addBoardRow(engine(), *row, *board, layout, i, len,
                                             {{kWordLabel, std::to_string(i + 1) + "/ " + w.LEARNWORD_NAME},
                                              {kAnswerLabel, w.WORD_NAME},
                                              {kMeaningLabel, w.LEARNWORD_MEAN}});
    r.setName("row" + std::to_string(i + 1));
    // Called for the check alone: the result is dropped, but a missing label throws here.
    rowLabel(r, kWordLabel);
    rowLabel(r, kMeaningLabel);
    kit::markAnswer(rowLabel(r, kAnswerLabel), w.WORD_NAME == w.LEARNWORD_MEAN);
    // Later rows overwrite earlier ones, so with answers to words 1 to 3 of 5 this ends on row 3.
    // It stays null when no word was answered.
    if (!w.WORD_NAME.empty()) last = &r;
  }
  if (last) kit::markLastAnswer(*last);
}

void ScoreBoardSPDD::showTotals() { progress::showRecordTotals(cap.get(), tongdiem.get(), tongtien.get()); }

void ScoreBoardSPDD::showOutcome(bool won) {
  for (auto* o : {&win, &dauwin})
    if (*o) (*o)->setActive(won);
  for (auto* o : {&lose, &daulose})
    if (*o) (*o)->setActive(!won);
}

// The sign comes from the outcome: a stake of 20 gives 20 when won and -20 when lost. The negation
// runs in 64 bits because the lowest 32-bit value has no positive counterpart in 32 bits.
int ScoreBoardSPDD::settle(bool won) {
  const int s = Play_G::sotien;
  const int coins = won ? s : clampedCoins(-static_cast<long long>(s));
  // Opening the results again for the same play gives the same figure without touching the record.
  // Both counters start at 0, so nothing is settled before a play has raised luotchoi.
  if (luotdathanhtoan == Play_G::luotchoi) return coins;  // this play is settled already
  // Marked first: whatever happens below, a play is never settled twice.
  luotdathanhtoan = Play_G::luotchoi;
  try {
    return progress::creditStakedPlay(s, won);
  } catch (const std::exception& e) {
    // Nothing was written: the record file is as it was before the play.
    engine::log(std::string("Loi: the stake of this play was not settled: ") + e.what());
    if (thongbaoloi) thongbaoloi->setActive(true);
    if (tongket) tongket->setActive(false);
    return coins;
  }
}

SetButtonSPDD::SetButtonSPDD() {
  expose("PlayAgain", &SetButtonSPDD::PlayAgain);
  expose("Menu", &SetButtonSPDD::Menu);
  expose("Home", &SetButtonSPDD::Home);
}

// Goes back to the setup screen rather than straight into a round, so the next stake is checked
// against the coins left.
void SetButtonSPDD::PlayAgain() { engine().loadScene(scenes::start_spdd); }
void SetButtonSPDD::Menu() { engine().loadScene(scenes::Menu); }
void SetButtonSPDD::Home() { engine().loadScene(scenes::Info); }
