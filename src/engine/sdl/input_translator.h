// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns SDL events into the platform's input state: mouse and the first finger as one pointer
// in logical pixels, named keys, typed text, the input method's composition, dropped files, and the requests
// to quit or to redraw.

#include <optional>
#include <set>
#include <string>

#include "engine/backend.h"
#include "engine/sdl/letterbox.h"

union SDL_Event;

namespace engine::sdl {

// How window coordinates reach the logical screen.
struct PointerSpace {
  Letterbox box;
  float pixelsPerPointX = 1, pixelsPerPointY = 1;  // window pixels per mouse coordinate (HiDPI)
};

class InputTranslator {
 public:
  // Starts a frame's input: the per-frame parts are empty, held keys and the pointer carry on.
  void begin(InputState& state) const;
  void apply(const SDL_Event& event, const PointerSpace& space, InputState& state);

  // Set when an event asked for the window to be drawn again (exposed, resized, ...).
  bool takeRedrawRequest();
  // Set when the renderer lost its textures.
  bool takeDeviceReset();

 private:
  void pointer(PointerInput::Type type, float pixelX, float pixelY, const PointerSpace& space,
               InputState& state);
  void key(const SDL_Event& event, bool down, InputState& state);

  std::set<std::string> held_;
  std::string composition_;  // the input method's, until it types its text or gives up
  int compositionCursor_ = 0;
  float pointerX_ = 0, pointerY_ = 0;
  std::optional<long long> finger_;  // the finger that drives the pointer
  bool redraw_ = false, deviceReset_ = false;
};

// The platform's name of a key: "escape", "backspace", "return", else SDL's name in lower case;
// empty for keys without a name.
std::string keyName(int sdlKeycode);

}  // namespace engine::sdl
