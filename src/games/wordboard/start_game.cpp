// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/wordboard/start_game.h"

#include <exception>

#include "games/wordboard/add_data.h"
#include "learning/few_words_notice.h"
#include "learning/word_source.h"
#include "shell/loading.h"
#include "shell/scene_names.h"
#include "words/conn.h"
#include "words/default_learn_word.h"

// Gates the way to the board: start() and StartGameKNTT() both ask enoughWords(), and the loading
// panel is started only when the chosen source can fill every pair. At the start the answer is
// passed on to the notice.
void StartGame::start() {
  if (thongbaotu) learning::showFewWords(*thongbaotu, !enoughWords());
}

void StartGame::StartGameKNTT() {
  // Asked again at the press, since the word source can be chosen on this same screen after
  // start() ran.
  if (!enoughWords()) {
    engine::log("KNTT: khong du tu de choi");
    if (thongbaotu) learning::showFewWords(*thongbaotu);
    return;
  }
  loadNextLevel(std::string(scenes::PlayKNTT));
}

void StartGame::loadNextLevel(const std::string& scene) { startLoading(*this, ProgressBar, scene); }

bool StartGame::enoughWords() {
  try {
    // A chosen source is counted in distinct words; the callback returns none, so it adds nothing
    // to the count.
    if (learning::chosenSource().kind != learning::WordSource::Kind::Random)
      return learning::chosenWords(wordboard::kPairs, {.distinct = true}, [] {
               return std::vector<LearnWord>{};
             }).size() >= static_cast<std::size_t>(wordboard::kPairs);
    device::SqliteConnection* conn = Conn::getConnection("tudien");
    if (!conn) return false;
    // Read as the board reads them: rows that do not map are no words.
    const auto rows = conn->query<Default_LearnWord>("select * from default_learnword limit " +
                                                     std::to_string(wordboard::kPairs));
    // The query is capped at kPairs rows, so a single unmapped row already fails the check: 9
    // words for 10 pairs.
    return Default_LearnWord::castList(rows).size() >= static_cast<std::size_t>(wordboard::kPairs);
  } catch (const std::exception& e) {
    engine::log(std::string("KNTT: ") + e.what());
    // A failed read counts as too few words, so the player gets the notice and the exception goes
    // no further.
    return false;
  }
}
