// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/learn_word.h"

// Joins the fields into one bracketed line; values go in unescaped, and an empty one leaves
// nothing after its "=".
std::string LearnWord::toString() const {
  return "[LearnWord: LEARNWORD_ID=" + std::to_string(LEARNWORD_ID) + ", LEARNWORD_NAME=" + LEARNWORD_NAME +
         ",  LEARNWORD_MEAN=" + LEARNWORD_MEAN + ", LEARNWORD_TYPE=" + LEARNWORD_TYPE +
         ", WORD_NAME=" + WORD_NAME + "]";
}
