// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/spelling/vhht_start.h"

#include "learning/few_words_notice.h"
#include "learning/word_source.h"
#include "shell/loading.h"
#include "shell/scene_names.h"
#include "words/get_data.h"

// Checks that there is a word to play before it loads the play scene. Both choose and
// loadNextLevel end in LevelCoroutine; with no word it shows the notice, which tatthongbao hides
// again.
vhht_start::vhht_start() {
  expose("btn5", &vhht_start::btn5);
  expose("btn10", &vhht_start::btn10);
  expose("btn15", &vhht_start::btn15);
  expose("loadNextLevel", &vhht_start::loadNextLevel);
  expose("tatthongbao", &vhht_start::tatthongbao);
}

void vhht_start::start() { engine().setTimeScale(1); }

void vhht_start::choose(int words) {
  // Stored before the scene changes, because TextManager's awake reads it to size the round.
  chonsoluong = words;
  LevelCoroutine();
}

// Keeps the count chosen earlier.
void vhht_start::loadNextLevel() { LevelCoroutine(); }

void vhht_start::LevelCoroutine() {
  // A play with no word could show nothing and would still use up the chosen items.
  if (learning::chosenWords(1, {}, [] { return GetData::getListLearnWord(1); }).empty()) {
    engine::log("vhht_start: no word to play");
    if (panelkhongcotu) learning::showFewWords(*panelkhongcotu);
    return;
  }
  // Reached only when at least one word was found.
  startLoading(*this, ProgressBar, std::string(scenes::vhtt_play));
}

void vhht_start::tatthongbao() {
  if (panelkhongcotu) panelkhongcotu->setActive(false);
}

void vhht_start::fields(engine::FieldVisitor& f) {
  f("ProgressBar", ProgressBar)("panelkhongcotu", panelkhongcotu);
}
