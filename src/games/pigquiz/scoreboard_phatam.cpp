#include "games/pigquiz/scoreboard_phatam.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "games/pigquiz/play_g1.h"
#include "games/pigquiz/player_controller.h"
#include "kit/text_fit.h"
#include "progress/play_credit.h"
#include "progress/record_files.h"
#include "progress/tinhdiem.h"
#include "shell/scene_names.h"
#include "words/get_data.h"

namespace {
const engine::Color kRight = engine::Color::rgba8(0x2e, 0x9e, 0x3a);
const engine::Color kWrong = engine::Color::rgba8(0xd6, 0x3a, 0x32);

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

// A total of the player's record in decimal, or a dash when the record cannot be read.
std::string total(ThongTinDau which) {
  try {
    return std::to_string(ThongTin::layra(which));
  } catch (const std::exception& e) {
    engine::log(std::string("Loi: ") + e.what());
    return "–";
  }
}

constexpr float kSmallestFont = 22;

engine::Text* setLabel(engine::GameObject& rowObject, const char* name, const std::string& text) {
  auto* o = rowObject.child(name);
  auto* t = o ? o->getComponent<engine::Text>() : nullptr;
  if (!t) return nullptr;
  t->text = text;
  kit::fitLabel(*t, ScoreboardPhatam::kRowFont, kSmallestFont);
  return t;
}

// Appends each caption's value after a tab; the four captions then share the font that the
// longest of them fits at.
void appendValues(const std::vector<std::pair<engine::Text*, std::string>>& captions) {
  float size = ScoreboardPhatam::kCaptionFont;
  for (const auto& [caption, value] : captions) {
    if (!caption) continue;
    caption->text += "\t" + value;
    size = std::min(size, kit::fitLabel(*caption, ScoreboardPhatam::kCaptionFont, kSmallestFont).fontSize);
  }
  for (const auto& [caption, value] : captions)
    if (caption) caption->fontSize = size;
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
  for (int i = 0; i < len; ++i) addRow(i);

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
  appendValues({{dung.get(), std::to_string(c) + "/" + std::to_string(len)},
                {diem.get(), std::to_string(credit.points)},
                {tien.get(), std::to_string(credit.baseCoins)},
                {tienbonus.get(), std::to_string(credit.bonus)}});
  cap->text = total(ThongTinDau::CapDo);
  tongdiem->text = total(ThongTinDau::TongDiem);
  tongtien->text = total(ThongTinDau::TongTien);
  thongbaoloi->setActive(!credited);
  tongket->setActive(credited);
  const bool all = len == c;
  win->setActive(all);
  heowin->setActive(all);
  lose->setActive(!all);
  heolose->setActive(!all);
  Play_G1::sodapandung = 0;
}

void ScoreboardPhatam::addRow(int i) {
  engine::GameObject& copy = engine().instantiate(*row, &gameObject());
  copy.setActive(true);  // the template waits hidden on the board
  copy.transform().setLocalScale({1, 1, 0});
  copy.transform().setLocalPosition(kit::rowAt(rows, i, len));
  const LearnWord& w = list[static_cast<std::size_t>(i)];
  setLabel(copy, "Tu he thong", std::to_string(i + 1) + "/ " + w.LEARNWORD_NAME);
  const bool right = i < Play_G1::kMaxQuestions && Play_G1::checkds[static_cast<std::size_t>(i)];
  if (auto* answer = setLabel(copy, "Tra loi", w.LEARNWORD_NAME)) answer->color = right ? kRight : kWrong;
  setLabel(copy, "Nghia tieng viet", w.LEARNWORD_MEAN);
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
    diem->text = pigquiz::kNotCredited;
  }
}

void Lost_G::start() { diem->text = "0"; }
