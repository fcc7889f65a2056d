// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/log.h"
#include "engine/sdl/deferred_audio.h"
#include "engine/sdl/frame_wait.h"
#include "engine/sdl/input_translator.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/renderer_choice.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/texture_memory.h"

namespace engine {

namespace {

// F11, and Alt+Enter, switch between the window and the full screen.
bool isFullScreenToggle(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  const SDL_Keycode k = e.key.keysym.sym;
  return k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT));
}

// Whether the caller named SDL's video driver (SDL_VIDEODRIVER in the environment or the hint).
bool driverAskedFor() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked && *asked;
}

}  // namespace

struct SdlBackend::Impl {
  SdlBackendOptions options;
  bool videoReady = false;
  bool helpersStarted = false;  // the caller's (options.startHelpers), after the first frame
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SdlRendererKind kind = SdlRendererKind::Software;
  std::string reason;
  std::unique_ptr<sdl::Painter> painter;
  sdl::FontSource* fonts = nullptr;  // the painter's
  std::unique_ptr<sdl::SdlAudio> audio;
  std::unique_ptr<sdl::DeferredAudio> sound;  // holds requests until the first frame is shown
  sdl::InputTranslator input;

  DrawList last;
  bool redraw = true;  // the first frame always draws
  std::uint64_t drawn = 0, skipped = 0;
  Uint64 lastBegin = 0, deadline = 0;
  std::optional<std::string> failure;  // why the window did not open

  explicit Impl(SdlBackendOptions o) : options(std::move(o)) {}

  ~Impl() {
    sound.reset();
    audio.reset();
    painter.reset();
    // The process ends next: its exit takes the window away without the round trips to the
    // display that closing it here would wait for.
    if (options.lastInProcess) return;
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoReady) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  // What needs no window: the fonts start loading (on a thread of their own), the painter and the
  // sound objects are made. The window itself opens with the first frame (open()).
  void prepare() {
    sdl::texture_memory::install();
    // SDL's video start reads the X input method's tables a character at a time, and each of
    // those reads takes a lock once the process has a second thread. When the first frame's
    // pictures wait in the raster cache, video starts first, before any helper thread. Without
    // them their rasterizing takes longer than the video start: the picture threads start first
    // and video starts beside them, at the first frame (openWindow()).
    if (rasterCacheFilled()) {
      try {
        startVideo();
      } catch (const WindowError& e) {
        failure = e.what();  // told by the first call that needs the window
      }
    }
    sdl::FontFiles files = sdl::FontFiles::find(options.assetRoot);
    files.answersFile = options.fontAnswersFile;
    auto source = std::make_unique<sdl::FontSource>(std::move(files));
    fonts = source.get();
    painter = std::make_unique<sdl::Painter>(nullptr, options.assetRoot, true, options.rasterCache,
                                             std::move(source));
    audio = std::make_unique<sdl::SdlAudio>(options.assetRoot);
    if (options.lastInProcess) audio->leaveOpenAtExit();
    sound = std::make_unique<sdl::DeferredAudio>(*audio);
  }

  bool opened() const { return renderer != nullptr; }

  bool rasterCacheFilled() const {
    if (options.rasterCache.folder.empty()) return false;
    std::error_code ec;
    return std::filesystem::directory_iterator(options.rasterCache.folder, ec) !=
           std::filesystem::directory_iterator();
  }

  void open() {
    if (opened()) return;
    if (failure) throw WindowError(*failure);
    try {
      openWindow();
    } catch (const WindowError& e) {
      failure = e.what();
      throw;
    }
  }

  void startVideo() {
    // The window's class names the desktop entry, so that docks and window switchers show its
    // icon and name (the environment, if it names one, wins).
    if (!options.windowClass.empty()) {
      setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 0);
      setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str(), 0);
    }
    const bool asked = driverAskedFor();
    // A hint, not the environment: SDL_VIDEODRIVER set by the caller still wins.
    if (options.hidden) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (options.hidden) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (status != 0) throw WindowError(std::string("SDL video did not start: ") + SDL_GetError());
    videoReady = true;
    // With no display SDL falls back to a driver that shows nothing: a window nobody sees.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!options.hidden && !asked && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
      throw WindowError(std::string("no display (SDL found only its \"") + driver +
                        "\" video driver; is DISPLAY or WAYLAND_DISPLAY set?)");
  }

  void openWindow() {
    if (!videoReady) startVideo();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
#ifdef __EMSCRIPTEN__
    // The browser's renderer is always WebGL's: a window made for it at once is not made again
    // by the renderer (which would resize the page's canvas to nothing and back).
    flags |= SDL_WINDOW_OPENGL;
#endif
    int width = std::max(options.windowWidth, 1), height = std::max(options.windowHeight, 1);
    SDL_Rect usable;
    if (!options.hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      // A portrait window taller than a laptop screen would hide its bottom: shrink it to fit.
      const double fit = std::min({1.0, 0.95 * usable.w / width, 0.95 * usable.h / height});
      width = std::max(1, static_cast<int>(width * fit));
      height = std::max(1, static_cast<int>(height * fit));
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, flags);
    if (!window) throw WindowError(std::string("No window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, kScreenWidth / 4, kScreenHeight / 4);
    setIcon();

    sdl::RendererChoice choice = sdl::createRenderer(window, options.hidden);
    if (!choice.renderer) throw WindowError(std::string("No renderer: ") + SDL_GetError());
    renderer = choice.renderer;
    kind = choice.kind;
    reason = choice.reason;
    engine::logDetail("Renderer: " + reason);
    painter->attach(renderer, kind == SdlRendererKind::Software);
    SDL_StartTextInput();
  }

  void setIcon() {
    if (options.iconFile.empty()) return;
    // A BMP: SDL reads it without the image library, which a warm start never loads.
    SDL_Surface* icon = SDL_LoadBMP(options.iconFile.c_str());
    if (!icon) {
      engine::log("No window icon: " + options.iconFile + ": " + SDL_GetError());
      return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }

  void toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      engine::log(std::string("Cannot switch the full screen: ") + SDL_GetError());
    redraw = true;
  }

  // Waits for the frame's end on the window's events: a request to close ends the wait (and so
  // the program) at once rather than a frame later. Other events do not shorten the frame.
  void sleepUntil(Uint64 deadline) {
    FrameWaitCalls calls;
    calls.now = [] { return static_cast<std::uint64_t>(SDL_GetPerformanceCounter()); };
    calls.ticksPerSecond = SDL_GetPerformanceFrequency();
    calls.canWaitOnEvents = opened();
    calls.waitForEvent = [](int ms) {
      if (!SDL_WaitEventTimeout(nullptr, ms)) return false;
#if SDL_VERSION_ATLEAST(2, 26, 0)
      // The wait leaves SDL's end-of-poll marker in front of what woke it, which would hide
      // those events from the next frame's poll until the frame after.
      SDL_FlushEvent(SDL_POLLSENTINEL);
#endif
      return true;
    };
    calls.sleep = [](int ms) { SDL_Delay(static_cast<Uint32>(ms)); };
    calls.closeRequested = [] { return closeRequested(); };
    waitUntil(deadline, calls);
  }

  static bool closeRequested() {
    SDL_Event events[16];
    if (SDL_PeepEvents(events, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return true;
    const int n = SDL_PeepEvents(events, 16, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i)
      if (events[i].window.event == SDL_WINDOWEVENT_CLOSE) return true;
    return false;
  }

  void outputSize(int& w, int& h) {
    open();
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
      SDL_GetWindowSize(window, &w, &h);
  }

  sdl::PointerSpace pointerSpace() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    outputSize(pw, ph);
    SDL_GetWindowSize(window, &ww, &wh);
    sdl::PointerSpace space;
    space.box = sdl::Letterbox::fit(pw, ph);
    if (ww > 0 && wh > 0) {
      space.pixelsPerPointX = static_cast<float>(pw) / ww;
      space.pixelsPerPointY = static_cast<float>(ph) / wh;
    }
    return space;
  }

  void paint(const DrawList& list) {
    int w = 0, h = 0;
    outputSize(w, h);
    painter->paint(list, sdl::Letterbox::fit(w, h));
  }
};

SdlBackend::SdlBackend(SdlBackendOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {
  impl_->prepare();
}

SdlBackend::~SdlBackend() = default;

double SdlBackend::beginFrame() {
  Impl& m = *impl_;
  const Uint64 now = SDL_GetPerformanceCounter();
  const double fallback = 1.0 / (m.options.targetFps > 0 ? m.options.targetFps : 60);
  const double measured = m.lastBegin ? static_cast<double>(now - m.lastBegin) /
                                            static_cast<double>(SDL_GetPerformanceFrequency())
                                      : fallback;
  m.lastBegin = now;
  return m.options.fixedFrameSeconds > 0 ? m.options.fixedFrameSeconds : measured;
}

void SdlBackend::pollInput(InputState& state) {
  Impl& m = *impl_;
  m.input.begin(state);
  if (!m.opened()) return;  // no window yet (it opens with the first frame): nothing to read
  sdl::PointerSpace space = m.pointerSpace();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT) space = m.pointerSpace();
    if (isFullScreenToggle(e)) {
      m.toggleFullScreen();  // the window's own key: the scene does not see it
      continue;
    }
    m.input.apply(e, space, state);
    if (e.type == SDL_DROPFILE) SDL_free(e.drop.file);  // SDL hands the path over to us
  }
  if (m.input.takeDeviceReset()) m.painter->clearCaches();
  if (m.input.takeRedrawRequest()) {
    m.redraw = true;
    m.painter->targetsLost();
  }
}

void SdlBackend::render(const DrawList& list) {
  Impl& m = *impl_;
  if (!m.opened()) {
    // The first frame: its pictures and texts are made on other threads while SDL opens the
    // window, for the window size asked for (a window made smaller to fit the screen, or with
    // more pixels per point, draws them afresh).
    m.painter->prepare(list, sdl::Letterbox::fit(m.options.windowWidth, m.options.windowHeight));
    m.open();
  }
  if (!m.redraw && list == m.last) {
    ++m.skipped;
    return;
  }
  m.paint(list);
  SDL_RenderPresent(m.renderer);
  m.last = list;
  m.redraw = false;
  ++m.drawn;
}

RgbImage SdlBackend::capture() {
  Impl& m = *impl_;
  // The presented picture is gone on some renderers: draw the last list again and read it
  // before any present, which also makes a capture after skipped frames right.
  m.paint(m.last);
  RgbImage image;
  m.outputSize(image.width, image.height);
  image.rgb.assign(static_cast<std::size_t>(image.width) * image.height * 3, 0);
  if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(), image.width * 3) !=
      0)
    engine::log(std::string("Screen capture failed: ") + SDL_GetError());
  return image;
}

int SdlBackend::screenWidth() const {
  int w = 0, h = 0;
  impl_->outputSize(w, h);
  return w;
}

int SdlBackend::screenHeight() const {
  int w = 0, h = 0;
  impl_->outputSize(w, h);
  return h;
}

AudioOut& SdlBackend::audio() { return *impl_->sound; }

void SdlBackend::endFrame() {
  Impl& m = *impl_;
  // The sound device opens once the first frame is on screen, on a thread of its own; sounds
  // asked for until it is ready start late rather than holding up a frame.
  if (m.drawn > 0 && !m.sound->released()) {
    m.audio->startOpening();
    if (m.audio->openFinished()) m.sound->release();
  }
  if (m.drawn > 0 && !m.helpersStarted) {
    m.helpersStarted = true;
    if (m.options.startHelpers) m.options.startHelpers();
    if (m.fonts) m.fonts->askConfiguration();
  }
  if (m.options.targetFps <= 0) return;
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 period = freq / static_cast<Uint64>(m.options.targetFps);
  const Uint64 now = SDL_GetPerformanceCounter();
  // Frames keep to a fixed beat; after a stall of more than a frame the beat starts again.
  if (m.deadline == 0 || now > m.deadline + period) m.deadline = now;
  m.deadline += period;
  if (m.deadline > now) m.sleepUntil(m.deadline);
}

void SdlBackend::setTextInputArea(const TextInputArea& area) {
  Impl& m = *impl_;
  if (!m.opened()) return;
  const sdl::PointerSpace space = m.pointerSpace();
  const float x = space.box.pixelX(area.cx - area.w / 2), y = space.box.pixelY(area.cy - area.h / 2);
  SDL_Rect r{static_cast<int>(x / space.pixelsPerPointX), static_cast<int>(y / space.pixelsPerPointY),
             static_cast<int>(area.w * space.box.scale / space.pixelsPerPointX),
             static_cast<int>(area.h * space.box.scale / space.pixelsPerPointY)};
  SDL_SetTextInputRect(&r);
}

bool SdlBackend::soundReady() const { return impl_->sound->released(); }
void SdlBackend::requestRedraw() { impl_->redraw = true; }
std::uint64_t SdlBackend::framesDrawn() const { return impl_->drawn; }
std::uint64_t SdlBackend::framesSkipped() const { return impl_->skipped; }
SdlRendererKind SdlBackend::rendererKind() const {
  impl_->open();
  return impl_->kind;
}
const std::string& SdlBackend::rendererReason() const {
  impl_->open();
  return impl_->reason;
}
std::uint32_t SdlBackend::windowId() const {
  impl_->open();
  return SDL_GetWindowID(impl_->window);
}

}  // namespace engine
