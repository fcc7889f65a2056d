// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pigquiz/play_g1.h"

#include <algorithm>
#include <stdexcept>

#include "engine/error_text.h"
#include "games/pigquiz/answer_draw.h"
#include "games/pigquiz/error_files.h"
#include "games/pigquiz/field.h"
#include "games/pigquiz/start_g1.h"
#include "kit/text_fit.h"
#include "learning/correction.h"
#include "learning/learning_record.h"
#include "learning/word_source.h"
#include "progress/tinhdiem.h"
#include "shell/scene_names.h"
#include "words/get_data.h"

namespace {
// A slot's word gets no smaller than this share of its largest font.
constexpr float kSmallestShare = 0.3f;
}  // namespace

using pigquiz::appendErrorEntry;

Play_G1::Play_G1() {
  // clickbtn1 to clickbtn3 reach kiemtra with the fixed slots 0 to 2, while kiemtra itself takes
  // the slot as an argument.
  expose("xulyNut", &Play_G1::xulyNut);
  expose("kiemtra", &Play_G1::kiemtra);
  expose("ketThucGame", &Play_G1::ketThucGame);
  expose("clickbtn1", &Play_G1::clickbtn1);
  expose("clickbtn2", &Play_G1::clickbtn2);
  expose("clickbtn3", &Play_G1::clickbtn3);
}

void Play_G1::fields(engine::FieldVisitor& f) {
  f("btn1", btn1)("btn2", btn2)("btn3", btn3)("g1", g1)("g2", g2)("g3", g3);
  f("cauchoi", cauchoi)("diem1", diem1)("tien1", tien1)("audio", audio);
}

void Play_G1::start() {
  try {
    // The static fields still hold the previous round. Emptying lw before anything can throw also
    // lets the catch block below tell whether this round got its questions.
    lw.clear();
    checkds.fill(false);
    sodapandung = 0;
    showProgress();
    // checkds has room for kMaxQuestions answers.
    socauhoi = std::clamp(Start_G1::socauhoi, 0, kMaxQuestions);
    // Runs after the clamp, because both the call and the lambda read socauhoi: a choice of 25
    // asks for 20 words.
    lw = learning::chosenWords(socauhoi, {}, [&] { return GetData::getListLearnWord(socauhoi); });
    ran_word = GetData::getListLearnWord(max_ran);
    // A small word database: play the questions there are.
    socauhoi = std::min(socauhoi, static_cast<int>(lw.size()));
    // Asking for 10 questions and getting 7 words makes a round of 7; only a round of none is an
    // error.
    if (socauhoi < 1) throw std::runtime_error("the word database gave no word for the round");
    // Needs lw, ran_word and the final socauhoi. It raises _viTriChoi from 0 to 1, so the label
    // below reads "1/5" in a round of five.
    xulyNut();
    cauchoi->text = std::to_string(_viTriChoi) + "/" + std::to_string(socauhoi);
  } catch (const std::exception& e) {
    appendErrorEntry(pigquiz::kSetupErrorFile, engine::errorMessage(e) + "/n" + engine::stackTrace(e) + "/n" +
                                                   (lw.empty() ? std::string() : lw.front().LEARNWORD_NAME));
    // With no question at all there is nothing to play: the start screen says why.
    if (lw.empty()) {
      // Set before the scene change so that kiemtra ignores any answer that still arrives.
      ended_ = true;
      engine().loadScene(scenes::start_CHRR);
    }
  }
}

// Shows the next question. On entry _viTriChoi is the index of that question in lw; after the
// increment it is its 1-based number. Entering with 2 shows lw[2] and ends with "3/5" in a round
// of five.
void Play_G1::xulyNut() {
  try {
    if (_viTriChoi < 0) _viTriChoi = 0;
    if (_viTriChoi >= static_cast<int>(lw.size()))
      throw std::out_of_range("question " + std::to_string(_viTriChoi + 1) + " of a round of " +
                              std::to_string(lw.size()) + " words");
    text = lw[static_cast<std::size_t>(_viTriChoi)].LEARNWORD_NAME;
    sodung = engine().random().range(0, 3);
    setSlot(sodung, text);
    // Each wrong word joins taken_ before the next draw, which keeps the two wrong slots different
    // where the lists allow it. With sodung at 1, slots 0 and 2 are drawn in that order.
    taken_.clear();
    for (int slot = 0; slot < 3; ++slot) {
      if (slot == sodung) continue;
      const std::string wrong = getRandomNghia();
      taken_.push_back(wrong);
      setSlot(slot, wrong);
    }
    ++_viTriChoi;
    cauchoi->text = std::to_string(_viTriChoi) + "/" + std::to_string(socauhoi);
    showProgress();
  } catch (const std::exception& e) {
    appendErrorEntry(pigquiz::kQuestionErrorFile, engine::errorMessage(e) + "/" + engine::stackTrace(e));
  }
}

std::string Play_G1::getRandomNghia() {
  // Reads text and taken_, so both must already belong to the question being built. The round's
  // own words serve as the fallback.
  return pigquiz::drawWrongWord(ran_word, lw, text, taken_, socauhoi, max_ran, engine().random());
}

// Judges the slot that was tapped or touched against sodung, updates the score and the record,
// then moves to the next question or to the results.
void Play_G1::kiemtra(int vitrinut) {
  // Each question is judged once: nothing before the first question is shown or after the last.
  if (ended_ || _viTriChoi < 1) return;
  const bool right = vitrinut == sodung;
  if (right) {
    if (audio) audio->playOneShot(audung);
    ++sodapandung;
    // The guard at the top ensures at least 1 and this test at most 20, so the index stays within
    // 0 to 19.
    if (_viTriChoi <= kMaxQuestions) checkds[static_cast<std::size_t>(_viTriChoi - 1)] = true;
  } else {
    if (audio) audio->playOneShot(ausai);
    if (_viTriChoi <= static_cast<int>(lw.size())) {
      const LearnWord& w = lw[static_cast<std::size_t>(_viTriChoi - 1)];
      learning::showCorrection(engine(), w.LEARNWORD_NAME, w.LEARNWORD_MEAN, 400);
    }
  }
  // Must come before xulyNut, which advances _viTriChoi; afterwards the answer would be stored
  // under the next question's word.
  recordAnswer(right);
  // In a round of five, judging question 4 shows the fifth and judging question 5 ends the round.
  if (_viTriChoi >= socauhoi) {
    ketThucGame();
  } else {
    xulyNut();
  }
}

void Play_G1::recordAnswer(bool right) const {
  // Guards only the upper end; kiemtra has already turned away numbers below 1, so subtracting 1
  // gives a valid index.
  if (_viTriChoi > static_cast<int>(lw.size())) return;
  const LearnWord& w = lw[static_cast<std::size_t>(_viTriChoi - 1)];
  // The record logs its own failures and never throws: the round goes on whatever happens there.
  learning::recordAnswer(
      {.game = learning::kPigQuiz, .word = w.LEARNWORD_NAME, .meaning = w.LEARNWORD_MEAN, .right = right});
}

void Play_G1::ketThucGame() {
  ended_ = true;
  // Pausing sets the time scale to 0, so it is put back to 1 before the results scene loads.
  engine().setTimeScale(1);
  engine().loadScene(scenes::win_CHRR);
}

// The slot indexes both arrays unchecked and must be 0, 1 or 2. A button without a text child, or
// a pig without a sign, is skipped.
void Play_G1::setSlot(int slot, const std::string& word) {
  const std::string shown = pigquiz::slotText(word);
  const engine::Ref<engine::GameObject>* buttons[] = {&btn1, &btn2, &btn3};
  const engine::Ref<engine::GameObject>* pigs[] = {&g1, &g2, &g3};
  // The word keeps one line per part (see slotText); a word too long even at the smallest size
  // is cut short rather than spill over its neighbours.
  if (auto* label = (*buttons[slot])->getComponentInChildren<engine::Text>()) {
    label->text = shown;
    const engine::Vec2 box = label->transform().size();
    // The text is assigned first because the fitting works on label->text itself. The font stays
    // between 54 and 16.2 panel units.
    label->fontSize = kit::fitOrShorten(label->text, {box.x * pigquiz::slots::kButtonTextWidth, box.y * 0.9f},
                                        pigquiz::slots::kButtonFontLargest,
                                        pigquiz::slots::kButtonFontLargest * kSmallestShare, 0)
                          .fontSize;
  }
  if (auto* sign = (*pigs[slot])->getComponentInChildren<engine::Text3D>()) {
    sign->text = shown;
    sign->fontSize =
        kit::fitOrShorten(
            sign->text, {pigquiz::slots::kSignSize.x * 0.84f, pigquiz::slots::kSignSize.y * 0.95f},
            pigquiz::slots::kSignFontLargest, pigquiz::slots::kSignFontLargest * kSmallestShare, 0)
            .fontSize;
  }
}

void Play_G1::showProgress() {
  // Both totals are worked out afresh from the count of right answers, so no running sum can drift
  // from it.
  diem1->text = std::to_string(tinhdiem::Tongdiemtrencau(sodapandung));
  tien1->text = std::to_string(tinhdiem::TongTienChuaBaoGomVatPham(sodapandung));
}
