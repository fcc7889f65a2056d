// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/spelling/text_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/error_text.h"
#include "games/spelling/vhht_start.h"
#include "games/spelling/word_characters.h"
#include "kit/text_fit.h"
#include "learning/correction.h"
#include "learning/learning_record.h"
#include "learning/word_source.h"
#include "progress/tinhdiem.h"
#include "shell/panels.h"
#include "words/get_data.h"

// Runs the round from choosing the words to its end. The setup in awake resets the shared state
// and fills danhsach, and CapNhatTu sets up the word at tuhientai_index. Each frame update takes
// at most one letter from the mailbox and counts sokytu down; at zero judge stores the answer in
// the word, refreshes the totals and calls bTuTiepTheo, which finds the next word or ends the
// round. The constructor exposes three of the methods by name.
TextManager::TextManager() {
  expose("bXoaKiTu", &TextManager::bXoaKiTu);
  expose("bTuTiepTheo", &TextManager::bTuTiepTheo);
  expose("CapNhatTu", &TextManager::CapNhatTu);
}

void TextManager::awake() {
  try {
    source = gameObject().getComponent<engine::AudioSource>();
    if (nghiatiengviet) meaningFontSize_ = nghiatiengviet->fontSize;
    if (nhaptienganh) answerFontSize_ = nhaptienganh->fontSize;
    // The shared fields outlive the scene, so the last play's words, letters and pending tap must
    // go before anything reads them.
    tuhientai_index = 0;
    danhsach.clear();
    dschu = std::vector<std::string>{};
    flag = false;
    nhaptext.clear();
    // At least 5 words are asked for: a stored count of 0 gives 5, one of 10 stays 10.
    const int asked = std::max(vhht_start::chonsoluong, 5);
    danhsach = learning::chosenWords(asked, {}, [&] { return GetData::getListLearnWord(asked); });
    // A word with no characters could never be answered (nor judged): leave it out.
    std::erase_if(danhsach, [](const LearnWord& w) { return w.LEARNWORD_NAME.empty(); });
    // The round plays the words there are: the database may hold fewer than were asked for.
    soluongtu = static_cast<int>(danhsach.size());
    engine::log("So luong tu: " + std::to_string(asked) + "\ndanhsach : " + std::to_string(danhsach.size()));
    tuhientai_index = 0;
    // Used here to write the first totals: it raises tuchoi from -1 to 0, so a round of ten words
    // starts as "0/10".
    CapNhatThongTinSauMoiCauSai();
    if (danhsach.empty()) {
      if (nghiatiengviet) nghiatiengviet->text = kNoWords;
      fitTexts();
      if (hienthisokytu) hienthisokytu->text = "0";
      // sokytu stays at -1 here, so update neither takes letters nor judges.
      return;
    }
    CapNhatTu();
  } catch (const std::exception& e) {
    engine::log(std::string("TextManager: ") + e.what());
  }
}

void TextManager::CapNhatTu() {
  if (danhsach.empty()) return;
  tuhientai_index = std::clamp(tuhientai_index, 0, static_cast<int>(danhsach.size()) - 1);
  const LearnWord& word = danhsach[static_cast<std::size_t>(tuhientai_index)];
  if (source && !chuyenVHTT.empty()) source->playOneShot(chuyenVHTT);
  if (nhaptienganh) nhaptienganh->text.clear();
  if (nghiatiengviet) nghiatiengviet->text = word.LEARNWORD_MEAN;
  dschu = CatChuoi(word.LEARNWORD_NAME);
  sokytu = static_cast<int>(dschu->size());
  showLettersLeft();
  fitTexts();
}

std::vector<std::string> TextManager::CatChuoi(const std::string& s) { return spelling::splitCharacters(s); }

void TextManager::update() {
  if (flag && sokytu >= 1) {
    if (nhaptienganh) nhaptienganh->text += nhaptext;
    fitTexts();
    flag = false;
    nhaptext.clear();
    --sokytu;
    showLettersLeft();
  }
  // Judged in the frame of the last letter; bTuTiepTheo then refills sokytu through CapNhatTu,
  // which keeps one answer from being judged twice.
  if (sokytu == 0) judge();
}

void TextManager::judge() {
  if (danhsach.empty()) return;
  LearnWord& word = danhsach[static_cast<std::size_t>(tuhientai_index)];
  const std::string answer = nhaptienganh ? nhaptienganh->text : std::string();
  // A non-empty WORD_NAME marks the word as answered, so it must be set before bTuTiepTheo looks
  // for the next one.
  word.WORD_NAME = answer;
  engine::log("Add ketqua: " + answer);
  const bool right = answer == word.LEARNWORD_NAME;
  // The learner's history of this word, with the letters made; a write that fails is only logged.
  learning::recordAnswer({.game = learning::kSpelling,
                          .word = word.LEARNWORD_NAME,
                          .meaning = word.LEARNWORD_MEAN,
                          .right = right,
                          .letters = answer});
  const auto& sound = right ? amthanhdung : amthanhsai;
  const auto& effect = right ? anibongdung : anibongsai;
  if (sound) engine().instantiate(*sound);
  if (effect && toadoani)
    engine().instantiate(*effect, toadoani->transform().position(), toadoani->transform().eulerAngles());
  if (right) {
    CapNhatThongTinSauMoiCauDung();
  } else {
    learning::showCorrection(engine(), word.LEARNWORD_NAME, word.LEARNWORD_MEAN, 330);
    CapNhatThongTinSauMoiCauSai();
  }
  bTuTiepTheo();
}

void TextManager::CapNhatThongTinSauMoiCauDung() {
  // Saturating: at a very high level the per-word values are large enough to pass the 32-bit range.
  tongtien = economy::saturate(std::int64_t{tongtien} + tinhdiem::TienMoiCauDung());
  if (tien) tien->text = std::to_string(tongtien);
  ++tuchoi;
  if (tudachoi) tudachoi->text = std::to_string(tuchoi) + "/" + std::to_string(soluongtu);
  diemso = economy::saturate(std::int64_t{diemso} + tinhdiem::DiemMoiCauDung());
  if (diem) diem->text = std::to_string(diemso);
}

void TextManager::CapNhatThongTinSauMoiCauSai() {
  if (tien) tien->text = std::to_string(tongtien);
  ++tuchoi;
  if (tudachoi) tudachoi->text = std::to_string(tuchoi) + "/" + std::to_string(soluongtu);
  if (diem) diem->text = std::to_string(diemso);
}

void TextManager::bTuTiepTheo() {
  const int n = soluongtu;
  if (n < 1 || danhsach.size() < static_cast<std::size_t>(n)) return;
  auto stepIndex = [&] { tuhientai_index = (tuhientai_index + 1) % n; };
  int i = 0;
  // Walks round the list to the first word without an answer. After word 0 of 3 is judged it steps
  // once and stops at 1 if that is open; three steps without finding one mean that all are
  // answered, and the round ends.
  while (answered(danhsach[static_cast<std::size_t>(tuhientai_index)])) {
    stepIndex();
    ++i;
    if (i == n) {
      PanelExit::EndVHTT(engine());
      break;
    }
  }
  // The current word is still open, so the loop did not move: the word is being skipped, and the
  // index goes on by one, from the last word back to the first.
  if (i == 0) stepIndex();
  CapNhatTu();
}

void TextManager::bXoaKiTu() {
  if (!nhaptienganh || nhaptienganh->text.empty()) return;
  // The last character goes as a whole: a letter of several bytes, with its accents.
  auto characters = spelling::splitCharacters(nhaptienganh->text);
  characters.pop_back();
  std::string rest;
  for (auto& c : characters) rest += c;
  nhaptienganh->text = rest;
  fitTexts();
  // Gives the removed letter back to the count: with 1 of 4 left, deleting makes it 2. The early
  // return on an empty line keeps the count from passing the word's length.
  ++sokytu;
  showLettersLeft();
}

// Starts from the saved sizes, not the current ones, so that text shrunk for a long answer can
// grow again after a deletion.
void TextManager::fitTexts() {
  // The answer line is the answer itself: it only gets smaller, never cut short.
  if (nhaptienganh && answerFontSize_ > 0) kit::fitLabel(*nhaptienganh, answerFontSize_, answerFontSize_ / 3);
  if (nghiatiengviet && meaningFontSize_ > 0)
    kit::fitLabelOrShorten(*nghiatiengviet, meaningFontSize_, meaningFontSize_ / 2);
}

void TextManager::showLettersLeft() {
  if (hienthisokytu) hienthisokytu->text = std::to_string(std::max(sokytu, 0));
}

void TextManager::fields(engine::FieldVisitor& f) {
  f("nghiatiengviet", nghiatiengviet)("nhaptienganh", nhaptienganh)("hienthisokytu", hienthisokytu)(
      "tudachoi", tudachoi)("diem", diem)("tien", tien);
  f("amthanhdung", amthanhdung)("amthanhsai", amthanhsai)("anibongdung", anibongdung)(
      "anibongsai", anibongsai)("toadoani", toadoani);
  f.optional("source", source);
}
