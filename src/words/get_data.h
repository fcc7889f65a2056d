// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random-word queries of the games. They never throw: on a database failure they log it
// (log file "laycsdl") and return what they had collected, usually an empty list.

#include <string>
#include <vector>

#include "words/learn_word.h"

class GetData {
 public:
  // Up to `limit` random words: the user's words first, topped up with built-in words. Every
  // "-" is removed from the meanings. A limit below 0 counts as 0.
  static std::vector<LearnWord> getListLearnWord(int limit);
  // As getListLearnWord, but only words whose meaning (user words) or mean column (built-in
  // words) is at most 12 characters long.
  static std::vector<LearnWord> getListLearnWord_SPDD(int limit);
  // Up to `limit` random meanings (note column, unchanged) of built-in words whose mean column
  // is at most 12 characters long: the pool of wrong answers of the meaning quiz.
  static std::vector<std::string> getListArraySPDD(int limit);
};
