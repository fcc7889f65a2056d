// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a play takes its words: "Ngẫu nhiên" (the games' own random queries, the default),
// "Ôn tập" (the words due for review, then new words: the player's own first, then the built-in
// words of the lowest level first) or one topic of the built-in words.
//
// The choice is made on the start screens and read by the play scenes, as the start screens'
// other choices are: it lives for the process.

#include <cstdint>
#include <string>
#include <vector>

#include "words/learn_word.h"

namespace learning {

struct WordSource {
  enum class Kind { Random, Review, Topic };
  Kind kind = Kind::Random;
  std::string topic;  // a key of words::kTopics, for Kind::Topic

  bool operator==(const WordSource&) const = default;
};

// The source the next play takes its words from.
WordSource& chosenSource();

// What a game needs of its words beyond their number.
struct WordRules {
  // The meaning quiz: meanings short enough for its buttons (under 13 characters).
  bool shortMeanings = false;
  // The word board: no two words, and no two meanings, alike.
  bool distinct = false;
};

// Up to `limit` words of `source` (Random: the game's random query, as `random` gives it), with
// hyphens removed from the meanings as the random queries do. Never throws: a failure is logged
// and gives what was collected.
std::vector<LearnWord> sourceWords(const WordSource& source, int limit, const WordRules& rules,
                                   std::int64_t now);

// The number of words due for review now (for "Ôn tập (N)" and "Ôn N từ").
int dueCount(std::int64_t now);

// Seconds since 1970.
std::int64_t nowSeconds();

}  // namespace learning

namespace learning {

// The words of the chosen source, or, for "Ngẫu nhiên", what `random()` gives: the game's own
// random query, unchanged.
template <class Random>
std::vector<LearnWord> chosenWords(int limit, const WordRules& rules, Random random) {
  const WordSource& source = chosenSource();
  if (source.kind == WordSource::Kind::Random) return random();
  return sourceWords(source, limit, rules, nowSeconds());
}

}  // namespace learning
