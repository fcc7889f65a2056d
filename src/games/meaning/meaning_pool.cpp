// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/meaning/meaning_pool.h"

#include <unordered_set>
#include <utility>

#include "games/meaning/meaning_text.h"

namespace meaning {

// Entries that repeat stay in entries_, so anyEntry favours a text listed twice, while keys_ and
// examples_ grow together and share one index per distinct text. For "a-b", "AB", "c" the entries
// are "ab", "AB", "c", the keys "ab", "c" and the examples 0, 2.
MeaningPool::MeaningPool(const std::vector<std::string>& entries) {
  entries_.reserve(entries.size());
  std::unordered_set<std::string> seen;
  for (const auto& raw : entries) {
    entries_.push_back(withoutHyphens(raw));
    std::string key = trimLower(entries_.back());
    if (seen.insert(key).second) {
      keys_.push_back(std::move(key));
      examples_.push_back(entries_.size() - 1);
    }
  }
}

std::string MeaningPool::anyEntry(engine::Random& random) const {
  if (entries_.empty()) return "";
  return entries_[static_cast<std::size_t>(random.range(0, size()))];
}

std::optional<std::vector<std::string>> MeaningPool::distinctFrom(const std::string& rightMeaning, int count,
                                                                  engine::Random& random) const {
  std::vector<std::size_t> candidates;
  candidates.reserve(keys_.size());
  for (std::size_t k = 0; k < keys_.size(); ++k)
    if (keys_[k] != rightMeaning) candidates.push_back(k);
  // Past this check count is at most n, so i stays below n and the draw from i up to n is not
  // empty.
  if (count < 0 || candidates.size() < static_cast<std::size_t>(count)) return std::nullopt;
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(count));
  // The first `count` steps of a Fisher-Yates shuffle.
  const int n = static_cast<int>(candidates.size());
  for (int i = 0; i < count; ++i) {
    // The swap parks each drawn candidate below the next i, out of reach of later draws, which is
    // what prevents repeats.
    const int j = random.range(i, n);
    std::swap(candidates[static_cast<std::size_t>(i)], candidates[static_cast<std::size_t>(j)]);
    out.push_back(entries_[examples_[candidates[static_cast<std::size_t>(i)]]]);
  }
  return out;
}

}  // namespace meaning
