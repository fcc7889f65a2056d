// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/routine.h"

namespace engine {

// Runs the coroutine to its next wait or its end, clearing the previous wait first and throwing an
// escaped error to the caller once.
void Routine::resume() {
  if (done()) return;
  handle_.promise().wait = {};
  handle_.resume();
  if (auto err = handle_.promise().error) {
    handle_.promise().error = nullptr;
    std::rethrow_exception(err);
  }
}

}  // namespace engine
