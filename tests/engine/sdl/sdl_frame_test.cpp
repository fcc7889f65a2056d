// SPDX-License-Identifier: GPL-3.0-or-later
// Frames: an unchanged draw list is not drawn again, and captures stay right across skips.

#include <SDL.h>

#include "engine/sdl/raster_cache.h"
#include "sdl_fixture.h"

namespace {

using engine::DrawList;
using namespace sdltest;

class SdlFrameTest : public SdlTest {};

// The first render draws and the next two are skipped, because the list compares equal to the one
// last drawn.
TEST_F(SdlFrameTest, UnchangedListSkipsTheRedraw) {
  auto& backend = open();
  const DrawList still{rect(100, 100, 50, 50, engine::colors::red), text("Hi", 270, 480, 0, 0)};
  backend.render(still);
  backend.render(still);
  backend.render(still);
  EXPECT_EQ(backend.framesDrawn(), 1u);
  EXPECT_EQ(backend.framesSkipped(), 2u);

  DrawList moved = still;
  // One pixel on one item is enough to make the list a different one.
  moved[0].cx += 1;
  backend.render(moved);
  EXPECT_EQ(backend.framesDrawn(), 2u);

  // A requested redraw is good for one frame: the same list is drawn once more, then skipped
  // again.
  backend.requestRedraw();
  backend.render(moved);
  EXPECT_EQ(backend.framesDrawn(), 3u);
  backend.render(moved);
  EXPECT_EQ(backend.framesDrawn(), 3u);
}

// An empty list could pass for unchanged when nothing has been drawn yet, but the first frame must
// still reach the screen.
TEST_F(SdlFrameTest, FirstFrameDrawsEvenWhenEmpty) {
  auto& backend = open();
  backend.render({});
  EXPECT_EQ(backend.framesDrawn(), 1u);
}

TEST_F(SdlFrameTest, WindowEventsAskForARedraw) {
  auto& backend = open();
  const DrawList still{rect(100, 100, 50, 50, engine::colors::red)};
  backend.render(still);
  // After each of these events the window's content may be lost or the wrong size, so the list
  // must be drawn again although it is the same.
  for (Uint8 what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = backend.windowId();
    e.window.event = what;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    engine::InputState input;
    // The event takes effect only when the queue is polled. The counter is read after that, so the
    // difference covers the render alone.
    backend.pollInput(input);
    const auto before = backend.framesDrawn();
    backend.render(still);
    EXPECT_EQ(backend.framesDrawn(), before + 1) << int(what);
  }
  // A poll without a new window event asks for nothing, so this render is the test's first and
  // only skip.
  engine::InputState input;
  backend.pollInput(input);
  backend.render(still);
  EXPECT_EQ(backend.framesSkipped(), 1u);
}

// Red is drawn, then blue once, and two blue frames are skipped. The capture must show blue, not a
// stale buffer that still holds red.
TEST_F(SdlFrameTest, CaptureShowsTheLastDrawnListAfterSkippedFrames) {
  auto& backend = open();
  const DrawList redList{rect(270, 480, 540, 960, engine::colors::red)};
  const DrawList blueList{rect(270, 480, 540, 960, {0, 0, 1, 1})};
  backend.render(redList);
  backend.render(blueList);
  backend.render(blueList);
  backend.render(blueList);
  const auto first = backend.capture();
  EXPECT_TRUE(near(pixel(first, 10, 10), {0, 0, 255}));
  const auto second = backend.capture();  // capturing twice changes nothing
  EXPECT_TRUE(first.rgb == second.rgb);
  // The third skip: capturing must neither mark the frame as changed nor forget the last list.
  backend.render(blueList);
  EXPECT_EQ(backend.framesSkipped(), 3u) << "a capture is not a change of the list";
}

TEST_F(SdlFrameTest, ResizedWindowIsCapturedAtItsNewSize) {
  auto& backend = open();
  backend.render({rect(270, 480, 540, 960, engine::colors::red)});
  // The window is resized behind the backend's back, which learns of it from the event SDL queues
  // and the poll below takes.
  SDL_SetWindowSize(SDL_GetWindowFromID(backend.windowId()), 1080, 960);
  engine::InputState input;
  backend.pollInput(input);
  backend.render({rect(270, 480, 540, 960, engine::colors::red)});
  EXPECT_EQ(backend.framesDrawn(), 2u) << "a resize redraws an unchanged list";
  const auto img = backend.capture();
  ASSERT_EQ(img.width, 1080);
  ASSERT_EQ(img.height, 960);
  EXPECT_EQ(backend.screenWidth(), 1080);
  // The height allows a scale of 1 only, so 1080 - 540 = 540 spare columns are split into two bars
  // of 270.
  EXPECT_EQ(inkBox(img).left, 270);
}

TEST_F(SdlFrameTest, FixedFrameTimeIsReported) {
  engine::SdlBackendOptions o;
  o.assetRoot = assets_.root();
  o.hidden = true;
  o.targetFps = 0;
  // The very first beginFrame has no earlier frame to measure from and must report the fixed time
  // as well. The open helper has no such option, so the backend is built here.
  o.fixedFrameSeconds = 0.025;
  engine::SdlBackend backend(o);
  EXPECT_DOUBLE_EQ(backend.beginFrame(), 0.025);
  EXPECT_DOUBLE_EQ(backend.beginFrame(), 0.025);
}

// The caller's helper threads start once the first frame is on screen, not before it, and once.
TEST_F(SdlFrameTest, HelpersStartAfterTheFirstFrameOnce) {
  engine::SdlBackendOptions o;
  o.assetRoot = assets_.root();
  o.hidden = true;
  o.targetFps = 0;
  int started = 0;
  // The callback holds a reference to the counter, which is declared before the backend and so
  // outlives it.
  o.startHelpers = [&] { ++started; };
  engine::SdlBackend backend(o);
  backend.beginFrame();
  backend.endFrame();  // nothing drawn yet
  EXPECT_EQ(started, 0);
  backend.beginFrame();
  // Rendering alone starts nothing; the helpers wait for the endFrame that follows it.
  backend.render({rect(270, 480, 540, 960, engine::colors::red)});
  EXPECT_EQ(started, 0);
  backend.endFrame();
  EXPECT_EQ(started, 1);
  // The list changes once and then stays the same, so both drawn and skipped frames pass without a
  // second start.
  for (int i = 0; i < 3; ++i) {
    backend.beginFrame();
    backend.render({rect(270, 480, 540, 960, engine::colors::white)});
    backend.endFrame();
  }
  EXPECT_EQ(started, 1);
}

TEST_F(SdlFrameTest, F11AndAltEnterSwitchTheFullScreenAndReachNoScene) {
  auto& backend = open();
  backend.render({rect(270, 480, 540, 960, engine::colors::red)});
  SDL_Window* window = SDL_GetWindowFromID(backend.windowId());
  // Builds the key event SDL would send. A failed assertion in here leaves only the lambda, not
  // the test.
  auto press = [&](SDL_Keycode code, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = backend.windowId();
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = code;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    e.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  };
  // The desktop full-screen flag is made of more than one bit, so any of them counts as full
  // screen.
  auto full = [&] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
  struct Step {
    SDL_Keycode key;
    Uint16 mod;
    bool fullAfter;
    const char* scenesSee;  // the key the scene gets, "" for none
  };
  // The steps build on each other: the window goes full, back, full, back, and the last step
  // leaves it alone. A plain Return must reach the scene, while the switching keys must not.
  const Step steps[] = {
      {SDLK_F11, KMOD_NONE, true, ""},           {SDLK_F11, KMOD_NONE, false, ""},
      {SDLK_RETURN, KMOD_LALT, true, ""},        {SDLK_KP_ENTER, KMOD_RALT, false, ""},
      {SDLK_RETURN, KMOD_NONE, false, "return"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(SDL_GetKeyName(s.key));
    press(s.key, s.mod);
    // A fresh state for each step, so a key seen in an earlier one cannot show up here.
    engine::InputState input;
    backend.pollInput(input);
    EXPECT_EQ(full(), s.fullAfter);
    if (*s.scenesSee)
      EXPECT_TRUE(input.keysPressed.count(s.scenesSee));
    else
      EXPECT_TRUE(input.keysPressed.empty());
  }
}

// Each window size rasterizes the pictures afresh and keeps them on disk: twenty sizes of a
// full-screen picture would take about 150 MB there without the budget.
TEST_F(SdlFrameTest, ThePictureFolderStaysWithinItsBudgetAcrossTwentyResizes) {
  assets_.write("images/bg.svg", solidSvg("#336699", 540, 960));
  // Inside the temporary asset folder, so the cached pictures are deleted with it.
  const std::string folder = assets_.root() + "/raster-cache";
  engine::SdlBackendOptions o;
  o.assetRoot = assets_.root();
  o.targetFps = 0;
  o.hidden = true;
  o.rasterCache.folder = folder;
  engine::SdlBackend backend(o);
  const DrawList screen{sprite("images/bg.svg", 270, 480, 540, 960)};
  backend.render(screen);
  SDL_Window* window = SDL_GetWindowFromID(backend.windowId());
  for (int i = 1; i <= 20; ++i) {
    // Growing by 36 by 64 keeps the 9:16 shape, so no bars appear and the picture needs a new size
    // each time, up to 1260 by 2240.
    SDL_SetWindowSize(window, 540 + 36 * i, 960 + 64 * i);
    engine::InputState input;
    backend.pollInput(input);
    backend.render(screen);
  }
  EXPECT_EQ(backend.capture().width, 540 + 36 * 20);
  // A second cache object on the same folder measures what is on disk, independent of the
  // backend's own.
  const std::uintmax_t kept = engine::sdl::RasterCache(folder).folderBytes();
  EXPECT_LE(kept, engine::sdl::RasterCache::kDefaultBudget);
  // An empty folder would meet the budget too, so this makes sure that something was kept.
  EXPECT_GT(kept, 0u);
}

// The helper opens a hidden window, and for that the backend must choose software drawing and say
// so in the log.
TEST_F(SdlFrameTest, HiddenBackendUsesTheSoftwareRenderer) {
  auto& backend = open();
  EXPECT_EQ(backend.rendererKind(), engine::SdlRendererKind::Software);
  EXPECT_TRUE(engine::platformLog().contains("Renderer: software"));
}

}  // namespace
