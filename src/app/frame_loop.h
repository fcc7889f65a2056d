// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's frame loop. On the desktop it is a plain loop. In the browser a page cannot loop:
// every frame is a callback of the page's own frame loop (emscripten_set_main_loop), which goes
// on after this call and main() have returned; `frame` must own what it uses (see
// tools/web/site/pre.js for the page's hooks).

#include <functional>

namespace app {

// Calls `frame` until it returns false: here and now on the desktop, from the page's frame
// loop in the browser.
void runFrames(std::function<bool()> frame);

}  // namespace app
