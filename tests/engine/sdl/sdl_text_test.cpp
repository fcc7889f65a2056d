// SPDX-License-Identifier: GPL-3.0-or-later
// Text through SDL2_ttf: Vietnamese accents in either Unicode form, boxes, alignment, breaks.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "engine/sdl/text_cache.h"
#include "sdl_fixture.h"

namespace {

using engine::DrawItem;
using engine::HAlign;
using engine::VAlign;
using namespace sdltest;

// Renders text and judges the result by its pixels, sizes and counters, from bare SDL_ttf up to
// whole drawn frames and the text cache. Tests on the SdlTest fixture call open(), build items
// with text(), capture them with draw() and measure the capture with inkBox(). Those on TextCache
// instead make their own software renderer over a surface and must destroy the cache, the renderer
// and the surface in that order. The table of Forms feeds both the direct font comparison and the
// fixture's drawing test, so a row added there extends both.
struct Forms {
  const char* label;
  const char* decomposed;  // base letters followed by combining accents
  const char* precomposed;
};

const Forms kForms[] = {
    {"AcuteOnU", "Chu\u0301 chu\u031Ba mua", "Ch\u00FA ch\u01B0a mua"},
    {"DotBelowAndAcute", "Ba\u0323n co\u0301", "B\u1EA1n c\u00F3"},
    {"HornAndDotBelow", "lu\u031Bo\u031B\u0323t \u0111o\u0323c", "l\u01B0\u1EE3t \u0111\u1ECDc"},
    {"TwoMarksOnOneLetter", "Tie\u0302\u0301ng Vie\u0323\u0302t", "Ti\u1EBFng Vi\u1EC7t"},
    {"GraveAndHook", "na\u0300y ph\u00E2\u0309m", "n\u00E0y ph\u1EA9m"},
};

class DecomposedTextTest : public ::testing::TestWithParam<Forms> {};

TEST_P(DecomposedTextTest, RendersTheSamePixelsAsThePrecomposedForm) {
  ASSERT_EQ(TTF_Init(), 0);
  const auto files = engine::sdl::FontFiles::find("");
  for (const std::string& path : {files.regular, files.bold}) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), 28);
    ASSERT_NE(font, nullptr) << path << ": " << TTF_GetError();
    SDL_Surface* a = TTF_RenderUTF8_Blended(font, GetParam().decomposed, SDL_Color{255, 255, 255, 255});
    SDL_Surface* b = TTF_RenderUTF8_Blended(font, GetParam().precomposed, SDL_Color{255, 255, 255, 255});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The sizes must match before the loop below, which takes its bounds from the first surface
    // but reads both.
    ASSERT_EQ(a->w, b->w) << path;
    ASSERT_EQ(a->h, b->h) << path;
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
      for (int x = 0; x < a->w; ++x) {
        // A blended render gives 32-bit pixels, hence x * 4. Rows are stepped by each surface's
        // own pitch, as a row may be padded beyond w * 4 bytes.
        const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
        const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
        if (std::memcmp(pa, pb, 4) != 0) ++differing;
      }
    // Differences are counted and reported once per font, so a mismatch gives one failure with a
    // total rather than one per pixel.
    EXPECT_EQ(differing, 0) << path;
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

INSTANTIATE_TEST_SUITE_P(Vietnamese, DecomposedTextTest, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.label); });

class SdlTextTest : public SdlTest {};

TEST_F(SdlTextTest, DrawnLabelsMatchAcrossUnicodeForms) {
  open();
  for (const Forms& f : kForms) {
    // The first item has a 500 by 120 box; the second, with no width or height, is a label placed
    // by its point, and bold. One capture therefore covers both ways of placing text and both
    // weights.
    DrawItem a = text(f.decomposed, 270, 300, 500, 120, 36);
    DrawItem b = a;
    b.text = f.precomposed;
    DrawItem worldA = text(f.decomposed, 270, 700, 0, 0, 30);
    worldA.bold = true;
    DrawItem worldB = worldA;
    worldB.text = f.precomposed;
    const auto capA = draw({a, worldA});
    const auto capB = draw({b, worldB});
    // Two blank captures would also be equal, so some ink must be there for the comparison below
    // to mean anything.
    EXPECT_FALSE(inkBox(capA).empty()) << f.label;
    EXPECT_TRUE(capA.rgb == capB.rgb) << f.label;
  }
}

TEST_F(SdlTextTest, WorldLabelIsCentredOnItsPoint) {
  open();
  const Box ink = inkBox(draw({text("Hello", 200, 600, 0, 0, 40)}));
  ASSERT_FALSE(ink.empty());
  EXPECT_NEAR(ink.centreX(), 200, 3);
  EXPECT_NEAR(ink.centreY(), 600, 8);  // glyph boxes hold room for descenders
}

struct AlignCase {
  const char* label;
  HAlign h;
  VAlign v;
};

// SdlTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second ::testing::Test base.
class SdlTextAlignTest : public SdlTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(SdlTextAlignTest, TextSitsWhereItsAlignmentSaysInItsBox) {
  const AlignCase c = GetParam();
  open();
  // Box from x 70 to 470, y 280 to 520.
  DrawItem item = text("Word", 270, 400, 400, 240, 32);
  item.halign = c.h;
  item.valign = c.v;
  const Box ink = inkBox(draw({item}));
  ASSERT_FALSE(ink.empty());
  if (c.h == HAlign::Left) {
    // The left edge is the centre less half the width: 270 - 400 / 2 = 70. The few pixels allowed
    // cover the blank margin a glyph has beside its ink.
    EXPECT_NEAR(ink.left, 70, 6);
  }
  if (c.h == HAlign::Center) {
    EXPECT_NEAR(ink.centreX(), 270, 3);
  }
  if (c.h == HAlign::Right) {
    // Ink edges are inclusive, so the last column inside a box that ends at 470 is 469; likewise
    // the last row is 519 below.
    EXPECT_NEAR(ink.right, 469, 6);
  }
  if (c.v == VAlign::Top) {
    // The vertical allowance is wider than the horizontal one because a line of text reserves
    // height above and below its letters.
    EXPECT_NEAR(ink.top, 280, 12);
  }
  if (c.v == VAlign::Middle) {
    EXPECT_NEAR(ink.centreY(), 400, 8);
  }
  if (c.v == VAlign::Bottom) {
    EXPECT_NEAR(ink.bottom, 519, 12);
  }
}

INSTANTIATE_TEST_SUITE_P(Alignments, SdlTextAlignTest,
                         ::testing::Values(AlignCase{"TopLeft", HAlign::Left, VAlign::Top},
                                           AlignCase{"MiddleCenter", HAlign::Center, VAlign::Middle},
                                           AlignCase{"BottomRight", HAlign::Right, VAlign::Bottom}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SdlTextTest, LongTextWrapsInsideItsBox) {
  open();
  const std::string words = "one two three four five six seven eight";
  const Box line = inkBox(draw({text(words, 270, 480, 0, 0, 24)}));  // a world label: one line
  const Box narrow = inkBox(draw({text(words, 270, 480, 160, 400, 24)}));
  ASSERT_FALSE(line.empty());
  ASSERT_FALSE(narrow.empty());
  // Shows that the words really need wrapping: a line over 300 pixels wide cannot fit the 160
  // pixel box used for the narrow drawing.
  EXPECT_GT(line.right - line.left, 300);
  EXPECT_LE(narrow.right - narrow.left, 160);
  EXPECT_GT(narrow.bottom - narrow.top, 2 * (line.bottom - line.top)) << "at least three lines";
}

TEST_F(SdlTextTest, BothLineBreakFormsBreakTheSameWay) {
  open();
  const auto lf = draw({text("first\nsecond", 270, 480, 400, 300, 28)});
  const auto crlf = draw({text("first\r\nsecond", 270, 480, 400, 300, 28)});
  const auto one = draw({text("first", 270, 480, 400, 300, 28)});
  // Comparing whole captures also catches a carriage return that survives as a visible glyph or
  // shifts the centred line.
  EXPECT_TRUE(lf.rgb == crlf.rgb);
  // Two lines of ink span one line advance plus the height of the letters, and the advance is
  // larger than the ink of "first", so the total exceeds twice that ink.
  EXPECT_GT(inkBox(lf).bottom - inkBox(lf).top, 2 * (inkBox(one).bottom - inkBox(one).top));
}

TEST_F(SdlTextTest, TextIsTintedAndScaledWithTheWindow) {
  open(1080, 1920);
  DrawItem item = text("Mmm", 270, 480, 0, 0, 40);
  item.color = engine::colors::red;
  const auto img = draw({item});
  const Box ink = inkBox(img);
  ASSERT_FALSE(ink.empty());
  // The window is twice the logical size in each direction, so the point at x 270 lands on 540.
  EXPECT_NEAR(ink.centreX(), 540, 4);
  EXPECT_GT(ink.bottom - ink.top, 40);  // 40 logical pixels tall letters are twice that here
  for (int y = ink.top; y <= ink.bottom; ++y)
    for (int x = ink.left; x <= ink.right; ++x) {
      const Rgb p = pixel(img, x, y);
      // Smoothed glyph edges mix the text colour with the background, so red may take any value
      // here. Green and blue stay 0 only while both the background and colors::red have none.
      ASSERT_EQ(p[1], 0);
      ASSERT_EQ(p[2], 0);
    }
}

TEST(LineBreaks, CarriageReturnsBecomeLineFeeds) {
  using engine::sdl::normalizeLineBreaks;
  EXPECT_EQ(normalizeLineBreaks("a\r\nb"), "a\nb");
  EXPECT_EQ(normalizeLineBreaks("a\nb"), "a\nb");
  // A carriage return on its own counts as a break too, even at the end of the text, whereas the
  // pair in the first case gives one line feed and not two.
  EXPECT_EQ(normalizeLineBreaks("a\rb\r"), "a\nb\n");
  EXPECT_EQ(normalizeLineBreaks("\r\n\r\n"), "\n\n");
  // Tabs are replaced in the same pass; using the constant keeps this check valid if the number of
  // spaces changes.
  EXPECT_EQ(normalizeLineBreaks("Xu:\t5"), std::string("Xu:") + engine::sdl::kTabAsSpaces + "5");
}

}  // namespace

namespace scaled {

using engine::sdl::TextCache;

// A caption on a page that turns: its size shrinks a little on every frame. It makes a few
// textures, drawn a little smaller, that break their lines where the text at rest does, instead
// of one texture (and one open font size) per frame.
TEST(TextCacheAnimation, ATextScaledByAnAnimationMakesAFewTextures) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    // The inner block ends the cache's life before SDL_DestroyRenderer, which frees the textures
    // that belong to the renderer.
    TextCache cache(renderer, engine::sdl::FontFiles::find(""));
    const std::string caption = "Mỗi hạt giống là một từ mới, và mỗi ngày Lan gieo thêm một từ.";
    const float restPx = 44, restWrap = 420;
    const auto atRest = cache.get(caption, false, 44, 420, HAlign::Center);
    ASSERT_TRUE(atRest);
    cache.endFrame();
    std::size_t textures = 1;
    std::size_t before = cache.bytes();
    int frames = 0;
    for (float s = 0.99f; s >= 0.6f; s -= 0.01f, ++frames) {
      // The request carries both whole and exact sizes. At s = 0.99 the exact ones are 43.56 and
      // 415.8, passed as 44 and 416 in whole pixels; the width is rounded up so that it is not
      // below the exact one.
      const float px = restPx * s, wrap = restWrap * s;
      const auto t = cache.get({caption,
                                false,
                                static_cast<int>(std::lround(px)),
                                static_cast<int>(std::ceil(wrap)),
                                HAlign::Center,
                                {},
                                px,
                                wrap});
      ASSERT_TRUE(t);
      // A change in the byte total is taken as a new texture, and the count starts at 1 for the
      // text at rest. Letting a texture go would count as well.
      if (cache.bytes() != before) ++textures;
      before = cache.bytes();
      EXPECT_LE(t->scale, 1.0f);
      // Drawn at about the asked size, with the lines of the text at rest.
      EXPECT_NEAR(t->height * t->scale, atRest->height * s, atRest->height * 0.12f) << "scale " << s;
      EXPECT_LE(t->width * t->scale, wrap + 2) << "scale " << s;
      cache.endFrame();
    }
    // Guards against a loop that ran too briefly to prove anything: 0.99 down to 0.60 is about 40
    // steps, with some slack because the float step accumulates rounding error.
    EXPECT_GT(frames, 35);
    EXPECT_LE(textures, 6u);
    // At rest again, once the animation is over: its own size, sharp.
    for (long i = 0; i <= TextCache::kAnimatedFrames + 1; ++i) cache.endFrame();
    // 30 px lies within the sizes just passed through (44 down to about 26), so a larger step
    // could serve it scaled down. A scale of exactly 1 shows that the cache has stopped treating
    // the caption as animated.
    const auto still = cache.get(caption, false, 30, 287, HAlign::Center);
    ASSERT_TRUE(still);
    EXPECT_EQ(still->scale, 1.0f);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace scaled

namespace kept {

using engine::sdl::RasterCache;
using engine::sdl::TextCache;
using engine::sdl::TextRequest;

// Finished texts kept in a raster cache: the next run takes a text from there, pixel for pixel,
// without the font; a text that differs in any part of what it is drawn with is made afresh.
TEST(TextCacheRasters, ANextRunTakesItsTextsFromTheRasterCache) {
  std::random_device rd;
  // A random folder name keeps rasters of earlier runs out, since the first cache must find
  // nothing and use the font.
  const auto folder = std::filesystem::temp_directory_path() / ("fw-text-rasters-" + std::to_string(rd()));
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 320, 80, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  // The text as drawn over black.
  auto drawn = [&](TextCache& cache, const TextRequest& r) {
    const auto t = cache.get(r);
    // EXPECT, because the fatal ASSERT macros cannot be used in a function that returns a value;
    // the copy below is therefore guarded separately.
    EXPECT_TRUE(t);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (t) {
      const SDL_Rect dst{0, 0, t->width, t->height};
      SDL_RenderCopy(renderer, t->texture, nullptr, &dst);
    }
    const auto* p = static_cast<const std::uint32_t*>(target->pixels);
    // Copies the target as one unbroken run, which relies on rows without padding: 320 pixels of 4
    // bytes make 1280 bytes.
    return std::vector<std::uint32_t>(p, p + target->w * target->h);
  };
  const TextRequest greeting{"Chúc mừng bạn!", false, 28, 0, HAlign::Center, {255, 200, 0}};
  std::vector<std::uint32_t> first;
  {
    TextCache cache(renderer, engine::sdl::FontFiles::find(""));
    cache.keepRastersIn(RasterCache(folder.string()));
    // The counter covers the whole process, other tests included, so only its growth is compared.
    const auto before = TextCache::renderedInProcess();
    first = drawn(cache, greeting);
    EXPECT_EQ(TextCache::renderedInProcess(), before + 1);
  }
  {
    // A new cache holds no textures from the first one, so the folder is the only thing the two
    // share, as it would be between two runs.
    TextCache cache(renderer, engine::sdl::FontFiles::find(""));
    cache.keepRastersIn(RasterCache(folder.string()));
    const auto before = TextCache::renderedInProcess();
    EXPECT_EQ(drawn(cache, greeting), first);
    EXPECT_EQ(TextCache::renderedInProcess(), before) << "made with the font again";

    const struct {
      const char* what;
      void (*change)(TextRequest&);
    } others[] = {
        {"another text", [](TextRequest& r) { r.text = "Chúc mừng bạn?"; }},
        {"bold", [](TextRequest& r) { r.bold = true; }},
        {"another size", [](TextRequest& r) { r.pixelSize = 30; }},
        {"wrapped", [](TextRequest& r) { r.wrapWidth = 100; }},
        {"aligned left", [](TextRequest& r) { r.align = HAlign::Left; }},
        {"another colour", [](TextRequest& r) { r.color.b = 1; }},
    };
    for (const auto& o : others) {
      // Starts from the greeting again each time, so that a request differs from it in one field
      // only and a failure names the field that was ignored.
      TextRequest r = greeting;
      o.change(r);
      const auto made = TextCache::renderedInProcess();
      drawn(cache, r);
      EXPECT_EQ(TextCache::renderedInProcess(), made + 1) << o.what << " was taken from the raster cache";
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  // Removed last, when both caches that used the folder are gone.
  std::filesystem::remove_all(folder);
}

}  // namespace kept
