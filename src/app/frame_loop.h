#pragma once
// The game's frame loop. On the desktop it is a plain loop. In the browser a page cannot loop:
// every frame is a callback of the page's own frame loop (emscripten_set_main_loop), and the call
// never returns, the page living on after main() (see tools/web/shell.js for its hooks).

#include <functional>

namespace app {

// Calls `frame` until it returns false.
void runFrames(const std::function<bool()>& frame);

}  // namespace app
