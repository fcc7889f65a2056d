// SPDX-License-Identifier: GPL-3.0-or-later
// The painter's first frame made before there is a renderer (while the window opens).

#include <SDL.h>

#include <vector>

#include "engine/sdl/painter.h"
#include "sdl_fixture.h"

namespace {

using engine::DrawList;
using engine::sdl::Letterbox;
using engine::sdl::Painter;
using namespace sdltest;

// Nothing logged but the note of which font files were taken.
bool onlyFontNotes() {
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. An
  // empty log passes too.
  for (const std::string& line : engine::platformLog().lines())
    if (line.rfind("Font ", 0) != 0) return false;
  return true;
}

// A hidden software window on the dummy driver, and the pixels a painter leaves in it.
class PainterTest : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    // SDL picks its video driver when the subsystem starts, so the hint has to be set before that.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ =
        SDL_CreateWindow("painter", 0, 0, engine::kScreenWidth, engine::kScreenHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    assets_.write("images/halves.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                  "<rect x='0' y='0' width='100' height='50' fill='#ff0000'/>"
                  "<rect x='0' y='50' width='100' height='50' fill='#0000ff'/></svg>");
  }
  void TearDown() override {
    // The tear-down also runs after a failed assertion in the set-up, so either pointer may still
    // be null. The renderer goes before the window it draws into.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Keeps the dummy driver from carrying over into tests that run later in the same process.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SdlTest::TearDown();
  }
  std::vector<std::uint8_t> pixels() {
    // Three bytes a pixel with no padding between rows, matching the row length passed to SDL
    // below.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(engine::kScreenWidth) * engine::kScreenHeight * 3);
    EXPECT_EQ(
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), engine::kScreenWidth * 3),
        0);
    return rgb;
  }
  DrawList list() const {
    return {rect(270, 480, 540, 960, engine::colors::white), sprite("images/halves.svg", 270, 300, 200, 100),
            text("Chào bạn", 270, 600, 400, 80, 40)};
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

struct PreparedFor {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // differ between cases.
  const char* label;
  int width, height;  // the window size the frame was prepared for
};

class PainterPrepareTest : public PainterTest, public ::testing::WithParamInterface<PreparedFor> {};

TEST_P(PainterPrepareTest, FirstFrameMadeBeforeTheRendererLooksLikeAnyOther) {
  const Letterbox box = Letterbox::fit(engine::kScreenWidth, engine::kScreenHeight);
  std::vector<std::uint8_t> reference;
  {
    // This painter lives only in the inner block, so it is destroyed before the second one draws
    // with the same renderer.
    Painter direct(renderer_, assets_.root(), true);
    direct.paint(list(), box);
    reference = pixels();
  }
  // Wipes the reference frame; otherwise a second painter that drew nothing would leave the same
  // pixels and pass.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);

  Painter early(nullptr, assets_.root(), true);
  // Prepared for the parameter's window size but painted into the usual box below. With 1080 x
  // 1920 the two sizes differ, and the result must still match the reference pixel for pixel.
  early.prepare(list(), Letterbox::fit(GetParam().width, GetParam().height));
  // The painter was made without a renderer, so it has to be given one before it can paint.
  early.attach(renderer_, true);
  early.paint(list(), box);
  const auto drawn = pixels();
  // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of both pixel buffers.
  EXPECT_TRUE(drawn == reference) << "the prepared frame differs from one drawn directly";
  EXPECT_TRUE(onlyFontNotes());
}

INSTANTIATE_TEST_SUITE_P(Windows, PainterPrepareTest,
                         ::testing::Values(PreparedFor{"TheWindowItOpensIn", 540, 960},
                                           PreparedFor{"ALargerWindow", 1080, 1920}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PainterTest, FirstFrameNeverDrawnIsDroppedCleanly) {
  // Held by pointer so that it can be destroyed in mid-test, with its prepared frame unused,
  // before the log is checked.
  auto early = std::make_unique<Painter>(nullptr, assets_.root(), true);
  early->prepare(list(), Letterbox::fit(engine::kScreenWidth, engine::kScreenHeight));
  early.reset();  // the window did not open
  EXPECT_TRUE(onlyFontNotes());
}

}  // namespace
