// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/default_learn_word.h"

// Converts built-in word rows to LearnWord, one by one and in list order. The fields cross over:
// the meaning comes from the NOTE field and the type from the MEAN field. toString() labels them
// the same way, so both must change together.
Default_LearnWord::operator LearnWord() const {
  LearnWord word;
  word.LEARNWORD_ID = DEFAULT_LEARNWORD_ID;
  word.LEARNWORD_NAME = DEFAULT_LEARNWORD_NAME;
  word.LEARNWORD_MEAN = DEFAULT_LEARNWORD_NOTE;
  word.LEARNWORD_TYPE = DEFAULT_LEARNWORD_MEAN;
  return word;
}

std::vector<LearnWord> Default_LearnWord::castList(const std::vector<Default_LearnWord>& list) {
  std::vector<LearnWord> words;
  words.reserve(list.size());
  for (const auto& d : list) words.push_back(static_cast<LearnWord>(d));
  return words;
}

std::string Default_LearnWord::toString() const {
  return "[DefaultLearnWord: ID=" + std::to_string(DEFAULT_LEARNWORD_ID) +
         ", NAME=" + DEFAULT_LEARNWORD_NAME + ",  MEAN=" + DEFAULT_LEARNWORD_NOTE +
         ", TYPE=" + DEFAULT_LEARNWORD_MEAN + ", WORD_NAME=" + "]";
}
