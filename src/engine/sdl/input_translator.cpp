// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/input_translator.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine::sdl {

// Folds SDL events into one frame's InputState. begin() has to come first, since it wipes the
// state and restores what outlasts a frame; apply() then takes the events one by one, passing
// mouse and finger events to pointer() and key events to key(), which names keys through
// keyName(). Held keys, the pointer position and the composition are written both to the
// translator and to the state, so that this frame and the next begin() agree. Redraw and
// device-reset requests wait in the translator until they are taken.
std::string keyName(int code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return "escape";
    case SDLK_BACKSPACE:
      return "backspace";
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return "return";
    default:
      break;
  }
  std::string name = SDL_GetKeyName(code);
  // Taking unsigned char keeps the bytes of a non-ASCII UTF-8 name from reaching tolower as
  // negative values, which is undefined.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

void InputTranslator::begin(InputState& state) const {
  state = {};
  state.keysHeld = held_;
  state.pointerX = pointerX_;
  state.pointerY = pointerY_;
  state.composition = composition_;
  state.compositionCursor = compositionCursor_;
}

// Reading clears the flag, so several events between two calls count as one request.
bool InputTranslator::takeRedrawRequest() { return std::exchange(redraw_, false); }
bool InputTranslator::takeDeviceReset() { return std::exchange(deviceReset_, false); }

void InputTranslator::pointer(PointerInput::Type type, float pixelX, float pixelY, const PointerSpace& space,
                              InputState& state) {
  // With scale 2 and offsetX 100, window pixel 300 becomes logical 100. Positions over the bars
  // fall outside the logical screen and are passed on unclamped.
  const Vec2 p = space.box.toLogical(pixelX, pixelY);
  pointerX_ = state.pointerX = p.x;
  pointerY_ = state.pointerY = p.y;
  state.pointer.push_back({type, p.x, p.y});
}

void InputTranslator::key(const SDL_Event& e, bool down, InputState& state) {
  const std::string name = keyName(e.key.keysym.sym);
  if (name.empty()) return;
  // A release leaves keysPressed alone, so a key pressed and let go within one frame still counts
  // as a press.
  if (!down) {
    held_.erase(name);
    state.keysHeld.erase(name);
    return;
  }
  held_.insert(name);
  state.keysHeld.insert(name);
  // Holding backspace keeps deleting, as in any text field; other keys count once.
  if (!e.key.repeat || name == "backspace") state.keysPressed.insert(name);
  // A repeated backspace lands in both keysPressed and keysRepeated, other repeated keys only in
  // the latter.
  if (e.key.repeat) state.keysRepeated.insert(name);
}

void InputTranslator::apply(const SDL_Event& e, const PointerSpace& space, InputState& state) {
  using T = PointerInput::Type;
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      state.quitRequested = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          state.quitRequested = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Key-ups that happen elsewhere never arrive.
          held_.clear();
          state.keysHeld.clear();
          composition_.clear();
          state.composition.clear();
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          redraw_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      redraw_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      redraw_ = true;
      deviceReset_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches come as finger events; SDL's mouse copies of them would count twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // Mouse coordinates become window pixels first: at 2 pixels per point, x = 150 turns into
      // 300.
      pointer(e.type == SDL_MOUSEBUTTONDOWN ? T::Down : T::Up, e.button.x * space.pixelsPerPointX,
              e.button.y * space.pixelsPerPointY, space, state);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      pointer(T::Move, e.motion.x * space.pixelsPerPointX, e.motion.y * space.pixelsPerPointY, space, state);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const long long id = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        if (finger_) break;  // one pointer: later fingers are ignored while the first is down
        finger_ = id;
      } else if (finger_ != id) {
        // Also taken when no finger is tracked: an empty optional equals no id, so stray moves and
        // lifts are dropped.
        break;
      }
      const T type = e.type == SDL_FINGERDOWN ? T::Down : e.type == SDL_FINGERUP ? T::Up : T::Move;
      // Freed on lift, so the next finger to touch down drives the pointer; one that was already
      // resting there stays ignored.
      if (type == T::Up) finger_.reset();
      // Finger positions are shares of the window.
      pointer(type, e.tfinger.x * space.box.pixelWidth, e.tfinger.y * space.box.pixelHeight, space, state);
      break;
    }
    case SDL_KEYDOWN:
      key(e, true, state);
      break;
    case SDL_KEYUP:
      key(e, false, state);
      break;
    case SDL_TEXTINPUT:
      // Appended, because one frame can bring several text events.
      state.textTyped += e.text.text;
      composition_.clear();
      state.composition.clear();
      break;
    case SDL_TEXTEDITING:
      // The input method's text so far; an empty one ends the composition.
      composition_ = e.edit.text;
      compositionCursor_ = e.edit.start;
      state.composition = composition_;
      state.compositionCursor = compositionCursor_;
      break;
    case SDL_DROPFILE:
      if (e.drop.file) state.droppedFiles.emplace_back(e.drop.file);
      break;
    default:
      break;
  }
}

}  // namespace engine::sdl
