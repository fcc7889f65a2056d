#include "games/spelling/score_board.h"

#include "games/spelling/text_manager.h"
#include "progress/record_files.h"
#include "progress/tinhdiem.h"

namespace {
engine::Text* labelIn(engine::GameObject& row, const char* name) {
  auto* o = row.child(name);
  return o ? o->getComponentInChildren<engine::Text>() : nullptr;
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

    const int c = countCorrect;
    int bonus = 0;
    // With no word nothing was played: nothing is credited and the multiplier stays for a real play.
    if (sotu > 0) {
      tien += tinhdiem::TongTienChuaBaoGomVatPham(c);
      diem += tinhdiem::Tongdiemtrencau(c);
      bonus = tinhdiem::TienBonus(c);
      tinhdiem::themdiem(diem);
      tinhdiem::themtien(economy::saturate(static_cast<std::int64_t>(bonus) + tien));
    }

    if (txtTongDiem) txtTongDiem->text = std::to_string(ThongTin::layra(ThongTinDau::TongDiem));
    if (txtTongTien) txtTongTien->text = std::to_string(ThongTin::layra(ThongTinDau::TongTien));
    if (txtLevel) txtLevel->text = std::to_string(ThongTin::layra(ThongTinDau::CapDo));
    if (txtTien) txtTien->text += "\t" + std::to_string(tien);
    if (txtDiem) txtDiem->text += "\t" + std::to_string(diem);
    if (txtSoTu) txtSoTu->text += "\t" + std::to_string(countCorrect) + "/" + std::to_string(sotu);
    if (txtTienBonus) txtTienBonus->text += std::to_string(bonus);
  } catch (const std::exception& e) {
    engine::log(std::string("ScoreBoard: ") + e.what());
  }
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
}

void ScoreBoard::fields(engine::FieldVisitor& f) {
  f("row", row)("win", win)("dauwin", dauwin)("lose", lose)("daulose", daulose);
  f("txtTongDiem", txtTongDiem)("txtTongTien", txtTongTien)("txtLevel", txtLevel);
  f("txtDiem", txtDiem)("txtSoTu", txtSoTu)("txtTien", txtTien)("txtTienBonus", txtTienBonus);
}
