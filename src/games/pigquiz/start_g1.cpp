// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pigquiz/start_g1.h"

#include "games/pigquiz/answer_draw.h"
#include "learning/few_words_notice.h"
#include "learning/word_source.h"
#include "shell/loading.h"
#include "shell/scene_names.h"
#include "words/get_data.h"

Start_G1::Start_G1() {
  expose("socau_5cau", &Start_G1::socau_5cau);
  expose("socau_10cau", &Start_G1::socau_10cau);
  expose("socau_15cau", &Start_G1::socau_15cau);
  expose("open_Play_Game", &Start_G1::open_Play_Game);
  expose("loadNextLevel", &Start_G1::loadNextLevel);
}

void Start_G1::start() {
  engine().setTimeScale(1);
  if (thongbaotu) learning::showFewWords(*thongbaotu, !enoughWords());
}

// Different words are counted, not entries: thirty copies of one word count as 1 and are refused.
bool Start_G1::enoughWords() {
  // The same sample size that the round draws its wrong answers from.
  return pigquiz::distinctWordCount(
             learning::chosenWords(30, {}, [] { return GetData::getListLearnWord(30); })) >= kFewestWords;
}

void Start_G1::choose(int questions) {
  // Stored before the word check and kept in a static, so the choice outlives this screen and
  // open_Play_Game can reuse it.
  socauhoi = questions;
  open_Play_Game();
}

void Start_G1::open_Play_Game() {
  // Checked again at each attempt, whatever start() showed.
  if (!enoughWords()) {
    if (thongbaotu) learning::showFewWords(*thongbaotu);
    return;
  }
  startCoroutine(LevelCoroutine());
}

void Start_G1::loadNextLevel() { open_Play_Game(); }

engine::Routine Start_G1::LevelCoroutine() {
  // The leading :: picks the shared loading routine; without it the name would mean this method.
  return ::LevelCoroutine(*this, ProgressBar, std::string(scenes::play_CHRR));
}
