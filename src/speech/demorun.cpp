// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/demorun.h"

void demorun::talk() {
  // A press before the scene has started has no wrapper yet: nothing to say.
  if (tts) tts->speak(kGreeting);
}
