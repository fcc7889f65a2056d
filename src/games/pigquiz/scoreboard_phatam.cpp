// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pigquiz/scoreboard_phatam.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "games/pigquiz/play_g1.h"
#include "games/pigquiz/player_controller.h"
#include "kit/results.h"
#include "progress/play_credit.h"
#include "progress/record_files.h"
#include "progress/screens/record_totals.h"
#include "progress/tinhdiem.h"
#include "shell/scene_names.h"
#include "words/get_data.h"

namespace {
// What `c` right answers are worth at the player's level, without the multiplier, when the play
// could not be credited; nothing when even the level cannot be read.
progress::PlayCredit worth(int c) {
  try {
    return {tinhdiem::Tongdiemtrencau(c), tinhdiem::TongTienChuaBaoGomVatPham(c), 0};
  } catch (const std::exception& e) {
    engine::log(std::string("Loi: ") + e.what());
    return {};
  }
}

}  // namespace

void ScoreboardPhatam::fields(engine::FieldVisitor& f) {
  f("row", row)("dung", dung)("diem", diem)("tien", tien)("tienbonus", tienbonus);
  f("cap", cap)("tongdiem", tongdiem)("tongtien", tongtien);
  f("win", win)("heowin", heowin)("lose", lose)("heolose", heolose);
  f("thongbaoloi", thongbaoloi)("tongket", tongket);
}

void ScoreboardPhatam::start() {
  // With no round behind it (the scene opened by itself) the board shows a sample of words.
  list = Play_G1::lw.empty() ? GetData::getListLearnWord(15) : Play_G1::lw;
  len = static_cast<int>(list.size());
  engine::log("Check so luong: " + std::to_string(len));
  // A round ends on the answer to its last question, which opens this board before its correction
  // can show: that row is marked. A sample board has no answers to mark.
  const int last = Play_G1::lw.empty() ? -1 : std::min(Play_G1::socauhoi, len) - 1;
  for (int i = 0; i < len; ++i) {
    engine::GameObject& r = addRow(i);
    if (i == last) kit::markLastAnswer(r);
  }

  const int c = Play_G1::sodapandung;
  // Points, coins and the multiplier's bonus are credited as one change: all or nothing, once.
  progress::PlayCredit credit;
  bool credited = true;
  try {
    credit = progress::creditPlay(c);
  } catch (const std::exception& e) {
    credited = false;
    engine::log(std::string("Loi: the play was not credited: ") + e.what());
    credit = worth(c);
  }
  kit::appendValues({{dung.get(), std::to_string(c) + "/" + std::to_string(len)},
                     {diem.get(), std::to_string(credit.points)},
                     {tien.get(), std::to_string(credit.baseCoins)},
                     {tienbonus.get(), std::to_string(credit.bonus)}},
                    kCaptionFont, kit::kMinCellFont);
  progress::showRecordTotals(cap.get(), tongdiem.get(), tongtien.get());
  thongbaoloi->setActive(!credited);
  tongket->setActive(credited);
  const bool all = len == c;
  win->setActive(all);
  heowin->setActive(all);
  lose->setActive(!all);
  heolose->setActive(!all);
  Play_G1::sodapandung = 0;
}

engine::GameObject& ScoreboardPhatam::addRow(int i) {
  const LearnWord& w = list[static_cast<std::size_t>(i)];
  auto& copy = kit::addBoardRow(engine(), *row, gameObject(), rows, i, len,
                                {{"Tu he thong", std::to_string(i + 1) + "/ " + w.LEARNWORD_NAME},
                                 {"Tra loi", w.LEARNWORD_NAME},
                                 {"Nghia tieng viet", w.LEARNWORD_MEAN}});
  const bool right = i < Play_G1::kMaxQuestions && Play_G1::checkds[static_cast<std::size_t>(i)];
  if (auto* answer = kit::cellOf(copy, "Tra loi")) kit::markAnswer(*answer, right);
  return copy;
}

SetButtonCHRR::SetButtonCHRR() {
  expose("Home", &SetButtonCHRR::Home);
  expose("Menu", &SetButtonCHRR::Menu);
  expose("PlayAgain", &SetButtonCHRR::PlayAgain);
}
void SetButtonCHRR::Home() { engine().loadScene(scenes::Info); }
void SetButtonCHRR::Menu() { engine().loadScene(scenes::Menu); }
void SetButtonCHRR::PlayAgain() { engine().loadScene(scenes::Start_CHRR_asked); }

void Win_GCH::start() {
  try {
    const int d = progress::creditPlayWithoutItems(PlayerController::dapandung).points;
    diem->text = "Tong diem" + std::to_string(d);
  } catch (const std::exception& e) {
    engine::log(std::string("Loi: the play was not credited: ") + e.what());
    diem->text = kit::kNotCredited;
  }
}

void Lost_G::start() { diem->text = "0"; }
