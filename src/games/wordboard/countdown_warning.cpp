// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/wordboard/countdown_warning.h"

#include "games/wordboard/time2.h"

namespace wordboard {

void CountdownWarning::update() {
  // Set on every update, so the calm colour returns if Timer rises above fromSeconds again.
  if (countdownText) countdownText->color = Time2::Timer <= fromSeconds ? warning : calm;
}

}  // namespace wordboard
