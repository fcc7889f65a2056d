// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/save_state.h"

#include <algorithm>

namespace engine {

// Numbers changes and keeps two high-water marks, savedUpTo_ and failedUpTo_, so stateOf() answers
// by comparison alone.
std::uint64_t SaveLedger::changed() {
  ++last_;
  if (!deferred_) savedUpTo_ = last_;
  return last_;
}

void SaveLedger::copied(std::uint64_t upTo, bool ok) {
  upTo = std::min(upTo, last_);
  if (ok)
    savedUpTo_ = std::max(savedUpTo_, upTo);
  else
    failedUpTo_ = std::max(failedUpTo_, upTo);
}

SaveState SaveLedger::stateOf(std::uint64_t n) const {
  if (n == 0) return SaveState::None;
  // Saved wins over Failed: with savedUpTo_ 5 and failedUpTo_ 3, change 2 is Saved and change 6
  // still Saving.
  if (n <= savedUpTo_) return SaveState::Saved;
  if (n <= failedUpTo_) return SaveState::Failed;
  return SaveState::Saving;
}

SaveLedger& saveLedger() {
  static SaveLedger ledger;
  return ledger;
}

}  // namespace engine
