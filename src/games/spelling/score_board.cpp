// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/spelling/score_board.h"

#include <cstdint>
#include <utility>

#include "games/spelling/text_manager.h"
#include "kit/results.h"
#include "progress/play_credit.h"
#include "progress/record_files.h"
#include "progress/screens/record_totals.h"
#include "progress/tinhdiem.h"

void ScoreBoard::start() {
  try {
    list = TextManager::danhsach;
    sotu = static_cast<int>(list.size());
    engine::GameObject* last = nullptr;  // the row of the last answer given
    for (int i = 0; i < sotu; ++i) {
      const LearnWord& w = list[static_cast<std::size_t>(i)];
      auto* r = addRow(i, w);
      if (r && !w.WORD_NAME.empty()) last = r;
    }
    if (last) kit::markLastAnswer(*last);
    // A round without words is no win.
    const bool won = sotu > 0 && countCorrect == sotu;
    for (auto* o : {&win, &dauwin})
      if (*o) (*o)->setActive(won);
    for (auto* o : {&lose, &daulose})
      if (*o) (*o)->setActive(!won);
  } catch (const std::exception& e) {
    engine::log(std::string("ScoreBoard: ") + e.what());
    return;
  }

  // With no word nothing was played: nothing is credited and the multiplier stays for a real play.
  const int bonus = sotu > 0 ? credit(countCorrect) : 0;

  kit::appendValues({{txtTien.get(), std::to_string(tien)},
                     {txtDiem.get(), std::to_string(diem)},
                     {txtSoTu.get(), std::to_string(countCorrect) + "/" + std::to_string(sotu)}},
                    40, kit::kMinCellFont);
  if (txtTienBonus) txtTienBonus->text += std::to_string(bonus);
  // The totals as the record file holds them now; a record that cannot be read shows a dash.
  progress::showRecordTotals(txtLevel.get(), txtTongDiem.get(), txtTongTien.get());
}

int ScoreBoard::credit(int c) {
  // Points, coins and the multiplier's bonus go into the record as one change, once per visit:
  // all of it or, when it cannot be written, none of it and the player is told.
  try {
    const progress::PlayCredit credited = progress::creditPlay(c);
    tien = economy::saturate(std::int64_t{tien} + credited.baseCoins);
    diem = economy::saturate(std::int64_t{diem} + credited.points);
    return credited.bonus;
  } catch (const std::exception& e) {
    engine::log(std::string("ScoreBoard: the play was not credited: ") + e.what());
    if (thongbaoloi) thongbaoloi->setActive(true);
    if (tongket) tongket->setActive(false);
  }
  // What the play earned, shown beside the message; the multiplier was not used, so no bonus.
  try {
    tien = economy::saturate(std::int64_t{tien} + tinhdiem::TongTienChuaBaoGomVatPham(c));
    diem = economy::saturate(std::int64_t{diem} + tinhdiem::Tongdiemtrencau(c));
  } catch (const std::exception& e) {
    engine::log(std::string("ScoreBoard: ") + e.what());
  }
  return 0;
}

engine::GameObject* ScoreBoard::addRow(int i, const LearnWord& w) {
  if (!row) return nullptr;
  const bool right = w.WORD_NAME == w.LEARNWORD_NAME;
  if (right) ++countCorrect;
  auto& r = kit::addBoardRow(engine(), *row, gameObject(), rows, i, sotu,
                             {{"Tu he thong", std::to_string(i + 1) + "/ " + w.LEARNWORD_NAME},
                              {"Tra loi", w.WORD_NAME},
                              {"Nghia tieng viet", w.LEARNWORD_MEAN}});
  if (auto* answer = kit::cellOf(r, "Tra loi")) kit::markAnswer(*answer, right);
  return &r;
}

void ScoreBoard::fields(engine::FieldVisitor& f) {
  f("row", row)("win", win)("dauwin", dauwin)("lose", lose)("daulose", daulose);
  f("txtTongDiem", txtTongDiem)("txtTongTien", txtTongTien)("txtLevel", txtLevel);
  f("txtDiem", txtDiem)("txtSoTu", txtSoTu)("txtTien", txtTien)("txtTienBonus", txtTienBonus);
  f.optional("thongbaoloi", thongbaoloi).optional("tongket", tongket);
}
