// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/session.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace review {

// Builds one review play's word list by filtering the words to those due, sorting them least
// settled first and topping up from the unasked words. The word itself closes the comparison, so
// entries with equal states still get a fixed order.
void sortDue(std::vector<DueWord>& due) {
  std::sort(due.begin(), due.end(), [](const DueWord& a, const DueWord& b) {
    return std::tuple(a.state.halfLife, a.state.due, a.word) <
           std::tuple(b.state.halfLife, b.state.due, b.word);
  });
}

std::vector<std::string> pickSession(std::vector<DueWord> due, const std::vector<std::string>& fresh,
                                     int count, std::int64_t now) {
  std::erase_if(due, [now](const DueWord& d) { return !isDue(d.state, now); });
  sortDue(due);
  std::vector<std::string> out;
  std::set<std::string> taken;
  auto take = [&](const std::string& word) {
    // The size is tested before the insert; a count of 0 or less gives an empty list.
    if (static_cast<int>(out.size()) < count && taken.insert(word).second) out.push_back(word);
  };
  for (const auto& d : due) take(d.word);
  for (const auto& w : fresh) take(w);
  return out;
}

}  // namespace review
