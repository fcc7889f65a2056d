// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pool of wrong meanings of a play, and the two ways to draw from it: any entry (each
// entry equally likely) or a set of texts that differ from the right meaning and from each other.

#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"

namespace meaning {

class MeaningPool {
 public:
  MeaningPool() = default;
  explicit MeaningPool(const std::vector<std::string>& entries);

  int size() const { return static_cast<int>(entries_.size()); }
  // A random entry with every "-" removed; "" when the pool is empty.
  std::string anyEntry(engine::Random& random) const;
  // `count` entries (every "-" removed) whose texts, trimmed and in lower case, differ from
  // `rightMeaning` (given in that form) and from each other, in random order; none when the pool
  // holds fewer such texts.
  std::optional<std::vector<std::string>> distinctFrom(const std::string& rightMeaning, int count,
                                                       engine::Random& random) const;

 private:
  std::vector<std::string> entries_;   // every "-" removed
  std::vector<std::string> keys_;      // the distinct texts, trimmed and in lower case
  std::vector<std::size_t> examples_;  // an entry of each distinct text
};

}  // namespace meaning
