// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop back-end: an SDL2 window that shows the portrait logical screen (540 x 960
// logical pixels) scaled to fit and letterboxed, SVG pictures and DejaVu Sans text drawn through
// SDL2, sound through SDL2_mixer, mouse and touch as one pointer in logical pixels.
//
// One SdlBackend at a time per process: SDL's video, event queue and mixer are process-wide.
//
// Typical use:
//   engine::SdlBackend backend({.assetRoot = packageDir + "/assets"});
//   engine::Engine game(backend, scenes);
//   while (game.step()) {}

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backend.h"
#include "engine/sdl/raster_cache.h"
#include "engine/sdl/renderer_kind.h"

namespace engine {

struct SdlBackendOptions {
  // The app package's "assets/" folder: sprite and clip names are relative to it.
  std::string assetRoot;
  std::string title = "Fernwick";
  // The window's class (X11 WM_CLASS, Wayland app id): the desktop entry's name without
  // ".desktop". Empty: SDL's default, the program's name.
  std::string windowClass;
  // A BMP file for the window's icon (empty: none).
  std::string iconFile;
  // Initial window size in window coordinates, shrunk to fit the screen; the window can be resized.
  int windowWidth = kScreenWidth;
  int windowHeight = kScreenHeight;
  // 0: beginFrame() reports the measured real frame time; > 0: every frame reports this.
  double fixedFrameSeconds = 0;
  // endFrame() sleeps out the rest of the frame to hold this rate; 0 turns pacing off.
  int targetFps = 60;
  // No visible window, for tests and tools: SDL's dummy video driver (unless SDL_VIDEODRIVER
  // names another) and the software renderer. Otherwise a video driver that shows nothing
  // (dummy, offscreen) is refused as "no display" unless SDL_VIDEODRIVER asks for it.
  bool hidden = false;
  // Where and how rasterized pictures (and, if asked, finished texts) are kept between runs; an
  // empty folder rasterizes at every start (raster_cache.h).
  sdl::RasterCacheSettings rasterCache;
  // Where the font configuration's answers are remembered between runs (font_choice.h; empty:
  // the configuration is asked only for a face missing from its usual place).
  std::string fontAnswersFile;
  // The process ends with this back-end: its destructor stops every sound but leaves the sound
  // device and the window for the exit to close, which is quicker than closing them (a
  // program's quit is then not held up by the mixer's last periods or by the display).
  bool lastInProcess = false;
  // Called on the main thread once the first frame is on screen: the place where the caller's
  // own helper threads (the voice) start, out of the first frame's way (they would take cores
  // and memory from it) and after SDL's video start, which is slower once a second thread
  // exists. Not called when there is no display.
  std::function<void()> startHelpers;
};

// SDL has no video driver, window or renderer: nothing can be shown.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SdlBackend final : public Backend {
 public:
  // SDL's video starts here, before any thread of the back-end, when the raster cache holds
  // pictures (else with the window, while they are rasterized). The window opens with the first
  // frame (or the first call that needs it): that frame's pictures and texts are made on other
  // threads meanwhile, and the fonts start loading here.
  // Opening throws WindowError when SDL has no display, video driver, window or renderer (again at every
  // later call that needs the window). The sound device opens after the first frame, off the
  // main thread, so the first frame comes quickly.
  explicit SdlBackend(SdlBackendOptions options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  double beginFrame() override;
  // Before the window is open there is nothing to read. F11 and Alt+Enter switch the full
  // screen on and off and reach no scene. Window close becomes quitRequested; escape, backspace
  // and return (also keypad enter) are the keys "escape", "backspace" and "return"; other keys carry SDL's
  // key name in lower case.
  void pollInput(InputState& state) override;
  // Draws and presents the list, or does nothing when it equals the last one drawn and no
  // window event asked for a redraw: a still screen costs next to nothing.
  void render(const DrawList& list) override;
  // The last drawn list as 24-bit RGB at the window's pixel size.
  RgbImage capture() override;
  // The window's size in pixels (the capture's size).
  int screenWidth() const override;
  int screenHeight() const override;
  AudioOut& audio() override;
  void endFrame() override;
  // Tells the input method where the typing is, in window coordinates.
  void setTextInputArea(const TextInputArea& area) override;

  // Whether the sound device has opened (or was found absent) after the first frame: sounds then
  // go straight to it.
  bool soundReady() const;
  // Makes the next render() draw even an unchanged list.
  void requestRedraw();
  std::uint64_t framesDrawn() const;
  std::uint64_t framesSkipped() const;
  SdlRendererKind rendererKind() const;
  // Why that renderer was chosen, e.g. "software: no GPU device".
  const std::string& rendererReason() const;
  // SDL's id of the window (for tests that push window events).
  std::uint32_t windowId() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
