// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which words a review play asks: the words that have come due, the least settled first (the
// shortest half-life: words just met or just missed), then words never asked, in the order given (the
// player's own words, then the built-in words of the lowest level first).

#include <cstdint>
#include <string>
#include <vector>

#include "review/memory.h"

namespace review {

struct DueWord {
  std::string word;
  MemoryState state;
};

// Orders due words: shortest half-life first, then the earliest due, then by word.
void sortDue(std::vector<DueWord>& due);

// Up to `count` words: the due ones in the order of sortDue, then `fresh` in its order, skipping
// a word already taken. The due words that are not due at `now` are left out.
std::vector<std::string> pickSession(std::vector<DueWord> due, const std::vector<std::string>& fresh,
                                     int count, std::int64_t now);

}  // namespace review
