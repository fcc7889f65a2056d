// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/screens/timed_removal.h"

// Suspends for `seconds`, then destroys the object carrying this component.
engine::Routine RemoveAfter::removal() {
  co_await engine::waitSeconds(seconds);
  engine().destroy(gameObject());
}
