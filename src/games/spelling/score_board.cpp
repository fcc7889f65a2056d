#include "games/spelling/score_board.h"

#include <cstdint>
#include <utility>

#include "games/spelling/text_manager.h"
#include "kit/text_fit.h"
#include "progress/play_credit.h"
#include "progress/record_files.h"
#include "progress/tinhdiem.h"

namespace {
engine::Text* labelIn(engine::GameObject& row, const char* name) {
  auto* o = row.child(name);
  return o ? o->getComponentInChildren<engine::Text>() : nullptr;
}

// The smallest text of a row: still readable on a phone-shaped window.
constexpr float kMinCellFontSize = 22;

// A cell as tall as its row, its text fitted to it (a long word or meaning gets a smaller font,
// then two lines, and at last is cut short).
void fitCell(engine::Text& cell, float rowHeight) {
  auto& t = cell.transform();
  t.setSize({t.size().x, rowHeight});
  kit::fitLabelOrShorten(cell, cell.fontSize, kMinCellFontSize);
}
}  // namespace

void ScoreBoard::start() {
  try {
    list = TextManager::danhsach;
    sotu = static_cast<int>(list.size());
    for (int i = 0; i < sotu; ++i) addRow(i, list[static_cast<std::size_t>(i)]);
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

  if (txtTien) txtTien->text += "\t" + std::to_string(tien);
  if (txtDiem) txtDiem->text += "\t" + std::to_string(diem);
  if (txtSoTu) txtSoTu->text += "\t" + std::to_string(countCorrect) + "/" + std::to_string(sotu);
  if (txtTienBonus) txtTienBonus->text += std::to_string(bonus);
  // The totals as the record file holds them now; a record that cannot be read shows a dash.
  for (auto [label, value] :
       {std::pair{&txtTongDiem, ThongTinDau::TongDiem}, std::pair{&txtTongTien, ThongTinDau::TongTien},
        std::pair{&txtLevel, ThongTinDau::CapDo}}) {
    if (!*label) continue;
    try {
      (*label)->text = std::to_string(ThongTin::layra(value));
    } catch (const std::exception& e) {
      engine::log(std::string("ScoreBoard: ") + e.what());
      (*label)->text = "–";
    }
  }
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

void ScoreBoard::tatthongbao() {
  if (thongbaoloi) thongbaoloi->setActive(false);
}

void ScoreBoard::addRow(int i, const LearnWord& w) {
  if (!row) return;
  auto& r = engine().instantiate(*row, &gameObject());
  r.setActive(true);
  r.transform().setLocalScale({1, 1, 0});
  r.transform().setLocalPosition(kit::rowAt(rows, i, sotu));
  const float height = kit::rowHeightFor(rows, sotu);
  r.transform().setSize({r.transform().size().x, height});
  if (auto* l = labelIn(r, "Tu he thong")) l->text = std::to_string(i + 1) + "/ " + w.LEARNWORD_NAME;
  if (auto* l = labelIn(r, "Tra loi")) {
    if (w.WORD_NAME == w.LEARNWORD_NAME) {
      l->color = kRight;
      ++countCorrect;
    } else {
      l->color = kWrong;
    }
    l->text = w.WORD_NAME;
  }
  if (auto* l = labelIn(r, "Nghia tieng viet")) l->text = w.LEARNWORD_MEAN;
  for (const char* cell : {"Tu he thong", "Tra loi", "Nghia tieng viet"})
    if (auto* l = labelIn(r, cell)) fitCell(*l, height);
}

void ScoreBoard::fields(engine::FieldVisitor& f) {
  f("row", row)("win", win)("dauwin", dauwin)("lose", lose)("daulose", daulose);
  f("txtTongDiem", txtTongDiem)("txtTongTien", txtTongTien)("txtLevel", txtLevel);
  f("txtDiem", txtDiem)("txtSoTu", txtSoTu)("txtTien", txtTien)("txtTienBonus", txtTienBonus);
  f.optional("thongbaoloi", thongbaoloi);
}
