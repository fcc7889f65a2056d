// SPDX-License-Identifier: GPL-3.0-or-later
// Input: SDL events pushed into the queue come out as the platform's input state.

#include <SDL.h>

#include <cstring>

#include "sdl_fixture.h"

namespace {

using engine::InputState;
using engine::PointerInput;
using namespace sdltest;

// The helpers fill in events as SDL would and queue them; poll hands the queue to the backend.
// They read the window id from the backend, so a test must call open first.
class SdlInputTest : public SdlTest {
 protected:
  // SDL copies the event into its queue, so the local one may go. A return of 1 means that it was
  // queued and not filtered out.
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = backend_->windowId();
    // Id 0 stands for a real mouse; mouse events that SDL makes out of touches carry
    // SDL_TOUCH_MOUSEID.
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONUP ? SDL_RELEASED : SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  void motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = backend_->windowId();
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
  }
  // Positions are shares of the window from 0 to 1, not pixels as for the mouse.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.windowID = backend_->windowId();
    push(e);
  }
  void key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = backend_->windowId();
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    // SDL sends a held key as further key-down events, told from the first only by this flag.
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = code;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    push(e);
  }
  InputState poll() {
    // The state starts empty on every poll, so held keys, the pointer position or a composition
    // seen in a later poll come from what the backend remembers.
    InputState s;
    backend_->pollInput(s);
    return s;
  }
};

struct MappingCase {
  int windowWidth, windowHeight;
  int pixelX, pixelY;        // in the window
  float logicalX, logicalY;  // on the logical screen
};

class SdlPointerMappingTest : public SdlInputTest, public ::testing::WithParamInterface<MappingCase> {};

// Window pixels become logical ones by taking off the bar and dividing by the scale. The same
// point is sent by mouse and by finger and must land in the same place.
TEST_P(SdlPointerMappingTest, MouseAndFingerMapThroughTheLetterbox) {
  const MappingCase c = GetParam();
  open(c.windowWidth, c.windowHeight);
  mouse(SDL_MOUSEBUTTONDOWN, c.pixelX, c.pixelY);
  // Two pixels to the right still make one logical pixel at double scale, so the move is visible
  // in each window size.
  motion(c.pixelX + 2, c.pixelY);
  mouse(SDL_MOUSEBUTTONUP, c.pixelX, c.pixelY);
  const InputState s = poll();
  ASSERT_EQ(s.pointer.size(), 3u);
  EXPECT_EQ(s.pointer[0].type, PointerInput::Type::Down);
  EXPECT_EQ(s.pointer[1].type, PointerInput::Type::Move);
  EXPECT_EQ(s.pointer[2].type, PointerInput::Type::Up);
  EXPECT_NEAR(s.pointer[0].x, c.logicalX, 0.01);
  EXPECT_NEAR(s.pointer[0].y, c.logicalY, 0.01);
  EXPECT_GT(s.pointer[1].x, s.pointer[0].x);
  // The release came last and went back to the starting point, so the final position is that one
  // and not the move's.
  EXPECT_NEAR(s.pointerX, c.logicalX, 0.01);

  // A finger gives its place as shares of the window.
  finger(SDL_FINGERDOWN, 7, static_cast<float>(c.pixelX) / c.windowWidth,
         static_cast<float>(c.pixelY) / c.windowHeight);
  const InputState t = poll();
  ASSERT_EQ(t.pointer.size(), 1u);
  // The tolerance is wider than for the mouse, since the position went through a float share and
  // back.
  EXPECT_NEAR(t.pointer[0].x, c.logicalX, 0.05);
  EXPECT_NEAR(t.pointer[0].y, c.logicalY, 0.05);
  EXPECT_NEAR(t.pointerX, c.logicalX, 0.05) << "the pointer position carries over frames";
}

// In a 1080 by 960 window the bars are 270 wide, so pixel 100 becomes 100 - 270 = -170: points in
// a bar are not clamped. At 1080 by 1920 the scale is 2, and (20, 40) becomes (10, 20).
INSTANTIATE_TEST_SUITE_P(Windows, SdlPointerMappingTest,
                         ::testing::Values(MappingCase{540, 960, 100, 200, 100, 200},
                                           MappingCase{1080, 960, 270, 0, 0, 0},  // left bar edge
                                           MappingCase{1080, 960, 810, 960, 540, 960},
                                           MappingCase{540, 1160, 270, 100, 270, 0},  // top bar edge
                                           MappingCase{1080, 1920, 540, 960, 270, 480},
                                           MappingCase{1080, 1920, 20, 40, 10, 20},
                                           MappingCase{1080, 960, 100, 480, -170, 480}),  // in a bar
                         [](const auto& info) {
                           // Case names may hold only letters, digits and underscores and must
                           // differ; the pixel is used because a logical position can be negative.
                           const MappingCase& c = info.param;
                           return std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight) +
                                  "_at_" + std::to_string(c.pixelX) + "_" + std::to_string(c.pixelY);
                         });

// Five events go in and two come out: the second finger's press, move and release are dropped
// while the first is down. The release at 0.5 of 540 gives x = 270.
TEST_F(SdlInputTest, OnlyTheFirstFingerDrivesThePointer) {
  open();
  finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f);
  finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f);
  finger(SDL_FINGERUP, 2, 0.2f, 0.2f);
  finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
  const InputState s = poll();
  ASSERT_EQ(s.pointer.size(), 2u);
  EXPECT_EQ(s.pointer[0].type, PointerInput::Type::Down);
  EXPECT_EQ(s.pointer[1].type, PointerInput::Type::Up);
  EXPECT_NEAR(s.pointer[1].x, 270, 0.01);
}

TEST_F(SdlInputTest, MouseCopiesOfTouchesAreNotCountedTwice) {
  open();
  // Touches already arrive as finger events, so the mouse motion SDL derives from them must be
  // ignored.
  motion(10, 10, SDL_TOUCH_MOUSEID);
  // The right button adds no pointer input either.
  SDL_Event right{};
  right.type = SDL_MOUSEBUTTONDOWN;
  right.button.button = SDL_BUTTON_RIGHT;
  push(right);
  EXPECT_TRUE(poll().pointer.empty());
}

// The keypad's Enter goes under the same name as Return. Three sets are kept apart: pressed,
// repeated and held.
TEST_F(SdlInputTest, NamedKeysAreHeldAndPressedOnce) {
  open();
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYDOWN, SDLK_KP_ENTER);
  InputState s = poll();
  EXPECT_TRUE(s.keysPressed.count("escape"));
  EXPECT_TRUE(s.keysHeld.count("escape"));
  EXPECT_TRUE(s.keysPressed.count("return"));

  // A repeat goes to the repeated set and not to the pressed one, so a held Escape acts once.
  // Return is held as well but had no repeat event.
  key(SDL_KEYDOWN, SDLK_ESCAPE, true);  // the system's key repeat
  s = poll();
  EXPECT_FALSE(s.keysPressed.count("escape"));
  EXPECT_TRUE(s.keysRepeated.count("escape"));
  EXPECT_FALSE(s.keysRepeated.count("return"));
  EXPECT_TRUE(s.keysHeld.count("escape"));
  EXPECT_TRUE(s.keysHeld.count("return"));

  // Releasing one key must leave the other held.
  key(SDL_KEYUP, SDLK_ESCAPE);
  s = poll();
  EXPECT_FALSE(s.keysHeld.count("escape"));
  EXPECT_FALSE(s.keysRepeated.count("escape"));
  EXPECT_TRUE(s.keysHeld.count("return"));
}

// Backspace is the exception to the test above: its repeats count as presses, so holding it keeps
// deleting.
TEST_F(SdlInputTest, HeldBackspaceRepeats) {
  open();
  key(SDL_KEYDOWN, SDLK_BACKSPACE);
  EXPECT_TRUE(poll().keysPressed.count("backspace"));
  key(SDL_KEYDOWN, SDLK_BACKSPACE, true);
  EXPECT_TRUE(poll().keysPressed.count("backspace"));
}

TEST_F(SdlInputTest, LosingFocusReleasesHeldKeys) {
  open();
  key(SDL_KEYDOWN, SDLK_RETURN);
  // The result is not needed, but the key must be taken in as held before the focus goes.
  poll();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // The key's release may go to another window from here on, so without this clearing it would
  // stay held.
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  e.window.windowID = backend_->windowId();
  push(e);
  EXPECT_TRUE(poll().keysHeld.empty());
}

TEST_F(SdlInputTest, TypedTextArrivesAsUtf8) {
  open();
  for (const char* piece : {"a", "\xC3\xAA", "b"}) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = backend_->windowId();
    // The event starts zeroed and the last byte is never written, so the text is terminated even
    // if it were cut.
    std::strncpy(e.text.text, piece, sizeof(e.text.text) - 1);
    push(e);
  }
  // The literal is split because a hex escape runs on as long as hex digits follow, and "b" is
  // one.
  EXPECT_EQ(poll().textTyped,
            "a\xC3\xAA"
            "b");
  EXPECT_EQ(poll().textTyped, "") << "typed text belongs to one frame";
}

// An editing event replaces the composition and lasts over polls; typed text or an empty editing
// event ends it.
TEST_F(SdlInputTest, TheInputMethodsCompositionLastsUntilItTypesItsText) {
  open();
  auto editing = [&](const char* text, int start) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    e.edit.windowID = backend_->windowId();
    std::strncpy(e.edit.text, text, sizeof(e.edit.text) - 1);
    e.edit.start = start;
    push(e);
  };
  editing("la", 2);
  editing("l\xC3\xA1", 2);  // Telex: "las" becomes "lá"
  InputState s = poll();
  EXPECT_EQ(s.composition, "l\xC3\xA1");
  // The cursor counts characters, not bytes: the text has two characters in three bytes.
  EXPECT_EQ(s.compositionCursor, 2);
  EXPECT_EQ(s.textTyped, "");
  EXPECT_EQ(poll().composition, "l\xC3\xA1") << "a composition carries on across frames";
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  typed.text.windowID = backend_->windowId();
  std::strncpy(typed.text.text, "l\xC3\xA1", sizeof(typed.text.text) - 1);
  push(typed);
  s = poll();
  EXPECT_EQ(s.textTyped, "l\xC3\xA1");
  // The typed text takes the composition's place, so it must not show up twice.
  EXPECT_EQ(s.composition, "");
  editing("x", 1);
  editing("", 0);  // given up
  EXPECT_EQ(poll().composition, "");
}

TEST_F(SdlInputTest, DroppedFilesArriveForOneFrame) {
  open();
  for (const char* path : {"/tmp/t\xE1\xBB\xAB.csv", "/tmp/b.csv"}) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.windowID = backend_->windowId();
    // Copied with SDL's own allocator, because SDL_free must be able to release it.
    e.drop.file = SDL_strdup(path);  // the back-end frees it, as it frees SDL's own
    push(e);
  }
  // Both paths come out in the order of the drop, with the UTF-8 bytes unchanged.
  EXPECT_EQ(poll().droppedFiles, (std::vector<std::string>{"/tmp/t\xE1\xBB\xAB.csv", "/tmp/b.csv"}));
  EXPECT_TRUE(poll().droppedFiles.empty());
}

// Closing the window and SDL's application-wide quit event are two ways to the same request.
TEST_F(SdlInputTest, ClosingTheWindowAsksToQuit) {
  open();
  EXPECT_FALSE(poll().quitRequested);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  e.window.windowID = backend_->windowId();
  push(e);
  EXPECT_TRUE(poll().quitRequested);
  SDL_Event q{};
  q.type = SDL_QUIT;
  push(q);
  EXPECT_TRUE(poll().quitRequested);
}

}  // namespace
