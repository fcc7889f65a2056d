// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/meaning/play_g.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/error_text.h"
#include "games/meaning/meaning_text.h"
#include "games/meaning/start_g.h"
#include "learning/correction.h"
#include "learning/learning_record.h"
#include "learning/word_source.h"
#include "shell/scene_names.h"
#include "words/get_data.h"

Play_G::Play_G() {
  expose("clickBtnPhatAm", &Play_G::clickBtnPhatAm);
  expose("clickbtn1", &Play_G::clickbtn1);
  expose("clickbtn2", &Play_G::clickbtn2);
  expose("clickbtn3", &Play_G::clickbtn3);
  expose("clickbtn4", &Play_G::clickbtn4);
  expose("clickbtn5", &Play_G::clickbtn5);
  expose("kiemtra", &Play_G::kiemtra);
  expose("ketThucGame", &Play_G::ketThucGame);
}

void Play_G::fields(engine::FieldVisitor& f) {
  f("btnchinh", btnchinh)("btn1", btn1)("btn2", btn2)("btn3", btn3)("btn4", btn4)("btn5", btn5);
  f("audio", audio)("anidung", anidung)("anisai", anisai);
  f("pos1", pos1)("pos2", pos2)("pos3", pos3)("pos4", pos4)("pos5", pos5);
  f("timedown", timedown)("dangtraloi", dangtraloi);
}

void Play_G::start() {
  _viTriChoi = -1;
  socaudung = 0;
  socauhoi = Start_G::socauhoi;
  sotien = Start_G::sotien;
  ++luotchoi;
  ended_ = false;
  try {
    tts = std::make_shared<TextToSpeed_Orun>(engine());
  } catch (const std::exception& e) {
    // Without speech the play goes on; the speaker then stays silent.
    engine::log(engine::stackTrace(e));
  }
  lw = learning::chosenWords(socauhoi, {.shortMeanings = true},
                             [&] { return GetData::getListLearnWord_SPDD(socauhoi); });
  ran_word = GetData::getListArraySPDD(kPoolSize);
  max_ran = static_cast<int>(ran_word.size());
  pool_ = meaning::MeaningPool(ran_word);

  // A database that gives fewer words than asked for plays the words there are; one that gives
  // no word, or no wrong meaning, gives no play at all.
  if (static_cast<int>(lw.size()) < socauhoi) {
    engine::log("SPDD: chi co " + std::to_string(lw.size()) + " tu cho " + std::to_string(socauhoi) + " cau");
    socauhoi = static_cast<int>(lw.size());
  }
  if (max_ran == 0) socauhoi = 0;
  if (socauhoi <= 0) {
    socauhoi = 0;
    lw.clear();
  }
  time = static_cast<float>(socauhoi * kSecondsPerQuestion);

  dsbtn = {btn1, btn2, btn3, btn4, btn5};
  if (socauhoi == 0) {
    engine::log("SPDD: khong co tu de choi");
    ketThucGame();
    return;
  }
  xuLyLuotChoi();
}

void Play_G::update() {
  timeDown();
  if (ended_) return;
  engine::Engine& e = engine();
  if (e.getKeyDown("space") && btnchinh) btnchinh->click();
  for (int k = 1; k <= 5; ++k) {
    const std::string digit = std::to_string(k);
    if (e.getKeyDown(digit) || e.getKeyDown("keypad " + digit)) {
      pressAnswerFromTop(k - 1);
      break;  // one answer a frame: the next question's buttons are not yet on screen
    }
  }
}

void Play_G::pressAnswerFromTop(int rank) {
  std::vector<engine::Button*> shown;
  for (auto& b : dsbtn)
    if (b && b->gameObject().activeInHierarchy() && b->interactable) shown.push_back(b.get());
  std::stable_sort(shown.begin(), shown.end(), [](engine::Button* a, engine::Button* b) {
    return a->transform().position().y > b->transform().position().y;
  });
  if (rank >= 0 && rank < static_cast<int>(shown.size())) shown[static_cast<std::size_t>(rank)]->click();
}

void Play_G::xuLyLuotChoi() {
  _viTriChoi += 1;
  engine::log("Lan choi thu: " + std::to_string(_viTriChoi));
  solandoc = kListens;
  // The speaker texts keep their decomposed accents (a letter, then a combining mark).
  ghiLoa("Bạn có " + std::to_string(kListens) + " lượt đọc cho từ này\r\nclick vào loa nhé");
  xuLyTatCaBtn();
  hamGanDuLieuVaoNut();
  if (dangtraloi) dangtraloi->text = std::to_string(_viTriChoi) + "/" + std::to_string(socauhoi);
  xuLyTatCaBtn();
}

void Play_G::xuLyTatCaBtn() {
  for (int i = 1; i <= 5; ++i)
    if (engine::GameObject* b = engine().find("button" + std::to_string(i)))
      b->transform().setLocalPosition({433, -126, 0});
}

void Play_G::showMeaning(int i, const std::string& drawn) {
  engine::log("dodai" + std::to_string(meaning::characterCount(drawn)));
  const std::string m = meaning::trimLower(drawn);
  auto& b = dsbtn[static_cast<std::size_t>(i)];
  if (b)
    if (auto* t = b->gameObject().getComponentInChildren<engine::Text>()) t->text = m;
  dsdapan[static_cast<std::size_t>(i)] = m;
}

void Play_G::hamGanDuLieuVaoNut() {
  LearnWord& word = lw[static_cast<std::size_t>(_viTriChoi)];
  const std::string c = meaning::trimLower(word.LEARNWORD_MEAN);
  engine::Random& random = engine().random();
  // The wrong meanings differ from the right one and from each other, while the pool has enough
  // distinct texts; a smaller pool draws any entries, so that texts may repeat.
  if (auto wrong = pool_.distinctFrom(c, 4, random)) {
    _vitridung = random.range(0, 5);
    std::size_t next = 0;
    for (int i = 0; i < 5; ++i)
      if (i != _vitridung) showMeaning(i, (*wrong)[next++]);
  } else {
    for (int i = 0; i < 5; ++i) showMeaning(i, getRandomNghia());
    _vitridung = random.range(0, 5);
  }
  auto& right = dsbtn[static_cast<std::size_t>(_vitridung)];
  if (right)
    if (auto* t = right->gameObject().getComponentInChildren<engine::Text>()) t->text = c;
  dsdapan[static_cast<std::size_t>(_vitridung)] = c;
  word.LEARNWORD_MEAN = c;
}

std::string Play_G::getRandomNghia() { return pool_.anyEntry(engine().random()); }

void Play_G::ghiLoa(const std::string& text) {
  if (btnchinh)
    if (auto* t = btnchinh->gameObject().getComponentInChildren<engine::Text>()) t->text = text;
}

void Play_G::clickBtnPhatAm() {
  if (solandoc <= 0 || _viTriChoi < 0 || _viTriChoi >= static_cast<int>(lw.size())) return;
  solandoc -= 1;
  const LearnWord& asked = lw[static_cast<std::size_t>(_viTriChoi)];
  if (tts) tts->speak(asked.LEARNWORD_NAME, asked.LEARNWORD_MEAN);
  ghiLoa(solandoc <= 0 ? "Tạm die rùi nhé!" : "Còn " + std::to_string(solandoc) + " lượt đọc");
}

void Play_G::playEffect(const engine::Ref<engine::GameObject>& effect) {
  if (!effect) return;
  const engine::Vec3 turn = pos1 ? pos1->transform().eulerAngles() : engine::Vec3{};
  for (auto* marker : {&pos1, &pos2, &pos3, &pos4, &pos5}) {
    if (!*marker) continue;
    // Beside the template, so the copy keeps the screen's panel units.
    engine::GameObject& copy = engine().instantiate(*effect, effect->parent());
    copy.transform().setPosition((*marker)->transform().position());
    copy.transform().setEulerAngles(turn);
    copy.setActive(true);
  }
}

void Play_G::kiemtra(int vitrinut) {
  // Presses after the end (the last answer and a key in the same frame) count for nothing.
  if (ended_ || vitrinut < 0 || vitrinut > 4 || _viTriChoi < 0 || _viTriChoi >= socauhoi) return;
  const bool right = vitrinut == _vitridung;
  if (right) socaudung += 1;
  if (audio) audio->playOneShot(right ? audung : ausai);
  playEffect(right ? anidung : anisai);
  LearnWord& word = lw[static_cast<std::size_t>(_viTriChoi)];
  word.WORD_NAME = dsdapan[static_cast<std::size_t>(vitrinut)];
  // Into the learning record with the meaning the round showed for it; a failed write is logged
  // there and the play goes on.
  learning::recordAnswer({.game = learning::kMeaningQuiz,
                          .word = word.LEARNWORD_NAME,
                          .meaning = word.LEARNWORD_MEAN,
                          .right = right});
  if (!right) learning::showCorrection(engine(), word.LEARNWORD_NAME, word.LEARNWORD_MEAN, -830);
  if (_viTriChoi < socauhoi - 1)
    xuLyLuotChoi();
  else
    ketThucGame();
}

void Play_G::timeDown() {
  try {
    time -= engine().time().deltaTime;
    if (timedown) timedown->text = std::to_string(static_cast<int>(std::trunc(time)));
    if (time <= 0) ketThucGame();
  } catch (const std::exception& e) {
    engine::log(e.what());
  }
}

void Play_G::ketThucGame() {
  if (ended_) return;  // the last answer and the time out can meet in one frame
  ended_ = true;
  engine().setTimeScale(1);
  engine().loadScene(scenes::win_SPDD);
}
