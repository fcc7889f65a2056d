// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the changes written to the persistent-data folder have reached their lasting copy.
//
// On the desktop a change lasts once its files are written (the all-or-nothing journal's commit
// returns), so it is saved at once. In a browser page the folder lives in memory and the page
// copies it to the browser's storage after the frame that changed it; a change is only saved once
// a copy that began after it has finished. Screens show the state of the changes they made.
// One per process, like the data folder itself.

#include <cstdint>

namespace engine {

enum class SaveState { None, Saving, Saved, Failed };

class SaveLedger {
 public:
  // Numbers the change just written to the folder (1, 2, ...). Saved at once unless copies are
  // deferred.
  std::uint64_t changed();
  // The number of the last change, 0 before the first.
  std::uint64_t last() const { return last_; }

  // Whether a copy after the write is needed (the browser page) before a change counts as saved.
  void setDeferred(bool deferred) { deferred_ = deferred; }
  bool deferred() const { return deferred_; }

  // A copy of the folder that began after change `upTo` was written has ended: every change up
  // to it is saved, or, when the copy failed, those not saved by an earlier copy have failed
  // (until a later copy saves them).
  void copied(std::uint64_t upTo, bool ok);

  // The state of change `n`: None for 0 (nothing was changed), Saved, Failed or still Saving.
  SaveState stateOf(std::uint64_t n) const;

  void reset() { *this = SaveLedger{}; }

 private:
  std::uint64_t last_ = 0;
  std::uint64_t savedUpTo_ = 0;
  std::uint64_t failedUpTo_ = 0;
  bool deferred_ = false;
};

SaveLedger& saveLedger();

}  // namespace engine
