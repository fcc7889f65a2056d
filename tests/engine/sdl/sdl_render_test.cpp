// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing through the SDL back-end on the dummy video driver, checked on captures.

#include <limits>
#include <utility>
#include <vector>

#include "sdl_fixture.h"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::DrawList;
using namespace sdltest;

const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

class SdlRenderTest : public SdlTest {};

// A width of 100 about 270 covers columns 220 to 319, a height of 50 about 480 rows 455 to 504.
// The probes stand a few pixels to either side of those edges.
TEST_F(SdlRenderTest, RedRectLandsOnItsLogicalPixels) {
  open();
  const auto img = draw({rect(270, 480, 100, 50, engine::colors::red)});
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 960);
  // Exactly three bytes for each pixel, the layout that the pixel helper counts on.
  ASSERT_EQ(img.rgb.size(), 540u * 960u * 3u);
  EXPECT_TRUE(near(pixel(img, 270, 480), kRed));
  EXPECT_TRUE(near(pixel(img, 222, 457), kRed));  // just inside the corners
  EXPECT_TRUE(near(pixel(img, 317, 503), kRed));
  EXPECT_TRUE(near(pixel(img, 217, 480), kBlack));  // just outside each side
  EXPECT_TRUE(near(pixel(img, 323, 480), kBlack));
  EXPECT_TRUE(near(pixel(img, 270, 452), kBlack));
  EXPECT_TRUE(near(pixel(img, 270, 508), kBlack));
}

TEST_F(SdlRenderTest, TheFocusRingGoesAroundItsControlAndLeavesItsInsideAlone) {
  open();
  // The ring is given the control's own rectangle, and the backend draws it outside of that. The
  // control's top row is 455, so row 450 lies in the band and row 448 in the outer edge.
  DrawItem ring = rect(270, 480, 100, 50, Color{0, 0, 1, 1});
  ring.kind = DrawItem::Kind::Focus;
  const auto img = draw({rect(270, 480, 100, 50, engine::colors::red), ring});
  EXPECT_TRUE(near(pixel(img, 270, 480), kRed));  // the control itself
  EXPECT_TRUE(near(pixel(img, 222, 457), kRed));
  EXPECT_TRUE(near(pixel(img, 270, 450), kBlue));  // the band, 2 to 6 pixels out from each side
  EXPECT_TRUE(near(pixel(img, 270, 510), kBlue));
  EXPECT_TRUE(near(pixel(img, 215, 480), kBlue));
  EXPECT_TRUE(near(pixel(img, 325, 480), kBlue));
  EXPECT_TRUE(near(pixel(img, 270, 448), Rgb{255, 255, 255}));  // its white outer edge
  EXPECT_TRUE(near(pixel(img, 270, 440), kBlack));              // and nothing beyond
}

struct WindowCase {
  int width, height;
  Box expected;  // where a full-screen rect lands in window pixels
};

class SdlLetterboxTest : public SdlTest, public ::testing::WithParamInterface<WindowCase> {};

// The scale is the smaller of width / 540 and height / 960, and what is left over is split evenly
// between two bars.
TEST_P(SdlLetterboxTest, LogicalScreenIsScaledAndCentred) {
  const WindowCase c = GetParam();
  auto& backend = open(c.width, c.height);
  EXPECT_EQ(backend.screenWidth(), c.width);
  EXPECT_EQ(backend.screenHeight(), c.height);
  const auto img = draw({rect(270, 480, 540, 960, engine::colors::red)});
  ASSERT_EQ(img.width, c.width);
  ASSERT_EQ(img.height, c.height);
  const Box ink = inkBox(img);
  EXPECT_EQ(ink.left, c.expected.left);
  EXPECT_EQ(ink.top, c.expected.top);
  EXPECT_EQ(ink.right, c.expected.right);
  EXPECT_EQ(ink.bottom, c.expected.bottom);
}

// For 1920 by 1080 the scale is 1080 / 960 = 1.125, so the screen is 607.5 wide and starts at
// (1920 - 607.5) / 2 = 656.25. On whole pixels that is column 656 to 1263.
INSTANTIATE_TEST_SUITE_P(Windows, SdlLetterboxTest,
                         ::testing::Values(WindowCase{540, 960, {0, 0, 539, 959}},
                                           WindowCase{1080, 960, {270, 0, 809, 959}},   // bars left and right
                                           WindowCase{540, 1160, {0, 100, 539, 1059}},  // bars top and bottom
                                           WindowCase{1080, 1920, {0, 0, 1079, 1919}},  // twice the size
                                           WindowCase{1920, 1080, {656, 0, 1263, 1079}}),  // landscape screen
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(SdlRenderTest, ItemsOutsideTheLogicalScreenStayOutOfTheBars) {
  open(1080, 960);
  // Centred on the screen's left edge, the rect reaches 200 pixels out and would start at window
  // column 70. It must be cut at 270, which leaves the probe at 200 black.
  const auto img = draw({rect(0, 480, 400, 100, engine::colors::red)});
  EXPECT_EQ(inkBox(img).left, 270);
  EXPECT_TRUE(near(pixel(img, 200, 480), kBlack));
}

struct FillCase {
  const char* name;
  bool sprite;
  bool flipX;
  float fill;
  // A value of -1 means that nothing at all is drawn.
  int lastColouredX;  // in a 200 px wide item from x = 170 to 369
};

class SdlFillTest : public SdlTest, public ::testing::WithParamInterface<FillCase> {};

// The item spans 200 pixels from x = 170, so a share of 0.5 ends at 170 + 100 - 1 = 269. The rest
// is cut off, not squeezed in.
TEST_P(SdlFillTest, FillShareKeepsTheLeftPart) {
  const FillCase c = GetParam();
  // Left half red, right half blue: a crop that takes the wrong side shows the wrong colour.
  assets_.write("images/halves.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
                "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>"
                "<rect x='100' y='0' width='100' height='100' fill='#0000ff'/></svg>");
  open();
  DrawItem item = c.sprite ? sprite("images/halves.svg", 270, 480, 200, 100)
                           : rect(270, 480, 200, 100, engine::colors::red);
  item.fill = c.fill;
  item.flipX = c.flipX;
  const auto img = draw({item});
  const Box ink = inkBox(img);
  // A share of zero must leave no ink, so there are no edges to check.
  if (c.lastColouredX < 0) {
    EXPECT_TRUE(ink.empty());
    return;
  }
  // The left edge stays where it is for every share, so the cut is made on the right.
  EXPECT_EQ(ink.left, 170);
  EXPECT_NEAR(ink.right, c.lastColouredX, 1);
  if (c.sprite) {
    // The kept part shows the picture's left side, or its right side when mirrored.
    EXPECT_TRUE(near(pixel(img, 175, 480), c.flipX ? kBlue : kRed, 8));
  }
}

// A share above one is held to the full width: 1.5 ends at 369, as 1.0 does. When mirrored, the
// cut still falls on the item's right while the picture is turned over.
INSTANTIATE_TEST_SUITE_P(Shares, SdlFillTest,
                         ::testing::Values(FillCase{"RectHalf", false, false, 0.5f, 269},
                                           FillCase{"RectQuarter", false, false, 0.25f, 219},
                                           FillCase{"RectEmpty", false, false, 0.0f, -1},
                                           FillCase{"RectOverfull", false, false, 1.5f, 369},
                                           FillCase{"SpriteHalf", true, false, 0.5f, 269},
                                           FillCase{"SpriteHalfMirrored", true, true, 0.5f, 269},
                                           FillCase{"SpriteFull", true, false, 1.0f, 369}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlRenderTest, AlphaBlendsOverWhatIsBelow) {
  open();
  const auto img =
      draw({rect(270, 480, 100, 100, engine::colors::white), rect(270, 480, 100, 100, {1, 0, 0, 0.5f})});
  // Half of the white below remains in green and blue, 255 / 2, about 127, while red is full in
  // both layers.
  EXPECT_TRUE(near(pixel(img, 270, 480), {255, 127, 127}, 3));
}

TEST_F(SdlRenderTest, LargeSeeThroughRectBlendsEverywhere) {
  open();
  // Bigger than any tile the renderer may copy it from, on odd edges.
  const auto img = draw(
      {rect(270, 480, 540, 960, engine::colors::white), rect(271.5f, 480.5f, 521, 701, {0, 0, 1, 0.25f})});
  // A quarter of blue over white leaves 0.75 * 255 = 191 in red and green.
  const Rgb tinted{191, 191, 255};
  // The rect covers about 11 to 532 across and 130 to 831 down, so four points sit in its corners.
  // The point (267, 386) is 256 pixels in from the corner both ways, where tiles of that size
  // would meet; a seam would show there as a second blend or a gap.
  for (auto [x, y] :
       std::vector<std::pair<int, int>>{{11, 130}, {531, 130}, {11, 830}, {531, 830}, {270, 480}, {267, 386}})
    EXPECT_TRUE(near(pixel(img, x, y), tinted, 3)) << x << "," << y;
  // Points just past each side must keep the pure white, so the half-pixel edges do not spread.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{9, 480}, {534, 480}, {270, 128}, {270, 832}})
    EXPECT_TRUE(near(pixel(img, x, y), {255, 255, 255})) << x << "," << y;
}

TEST_F(SdlRenderTest, EachFrameStartsFromBlackUnlessAnOpaqueBackgroundHidesAll) {
  assets_.write("images/veil.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='54' height='96'>"
                "<rect width='54' height='96' fill='#ffffff' fill-opacity='0.5'/></svg>");
  assets_.write("images/wall.svg", solidSvg("#0000ff", 54, 96));
  auto& backend = open(1080, 960);
  // Red fills the buffer first, so a frame that was not cleared would tint the veil drawn next.
  backend.render({rect(270, 480, 540, 960, engine::colors::red)});
  // A see-through picture over the whole screen: what was drawn before must not shine through.
  const auto veiled = draw({sprite("images/veil.svg", 270, 480, 540, 960)});
  // Half white over black is 128 in each channel; leftover red would raise the first one.
  EXPECT_TRUE(near(pixel(veiled, 540, 480), {128, 128, 128}, 4));
  // An opaque one covers everything; the bars show it dimmed (see the test below).
  const auto walled = draw({sprite("images/wall.svg", 270, 480, 540, 960)});
  EXPECT_TRUE(near(pixel(walled, 540, 480), kBlue));
  // Column 270 is the first of the screen in this window and 809 the last, so the wall must reach
  // both edges.
  EXPECT_TRUE(near(pixel(walled, 270, 5), kBlue));
  EXPECT_TRUE(near(pixel(walled, 809, 955), kBlue));
  // The bars show the blue at 150 of 255, the dimming that the bar tests below expect too.
  EXPECT_TRUE(near(pixel(walled, 100, 480), {0, 0, 150}));
  EXPECT_TRUE(near(pixel(walled, 980, 480), {0, 0, 150}));
  // An opaque rect smaller than the screen does not count as a background.
  const auto partial = draw({rect(270, 480, 540, 900, engine::colors::green)});
  // The rect covers rows 30 to 929 only. Row 10 must be cleared to black, or the blue wall of the
  // frame before would still be there.
  EXPECT_TRUE(near(pixel(partial, 540, 10), kBlack));
}

// The bars of a wider or taller window go on with the background, mirrored at the screen's edges
// and dimmed, darker still in a thin shadow next to the screen; without a background picture
// they stay black.
struct BarCase {
  int width, height;
  // Two colours, so a bar filled from the wrong edge or not mirrored gives the wrong one.
  const char* svg;  // two colours: red on the left or top, blue on the right or bottom
  int x, y;         // a point in a bar
  Rgb expected;
};

class SdlBarsTest : public SdlTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(SdlBarsTest, BackgroundGoesOnMirroredIntoTheBars) {
  const BarCase c = GetParam();
  assets_.write("images/two.svg", c.svg);
  open(c.width, c.height);
  // The small green rect lies on top of the background at the centre, so it proves that later
  // items are drawn over it and changes nothing in the bars.
  const auto img =
      draw({sprite("images/two.svg", 270, 480, 540, 960), rect(270, 480, 20, 20, engine::colors::green)});
  EXPECT_TRUE(near(pixel(img, c.x, c.y), c.expected, 4))
      << pixel(img, c.x, c.y)[0] << "," << pixel(img, c.x, c.y)[1] << "," << pixel(img, c.x, c.y)[2];
  // The screen itself is drawn as always.
  EXPECT_TRUE(near(pixel(img, c.width / 2, c.height / 2), kGreen));
  // Drawn again (the mirrored copies are kept), the bars look the same.
  EXPECT_EQ(draw({sprite("images/two.svg", 270, 480, 540, 960)}).rgb[(c.y * c.width + c.x) * 3 + 2],
            img.rgb[(c.y * c.width + c.x) * 3 + 2]);
}

// The picture is a tenth of the screen's size with the same shape, so it fills the screen without
// distortion.
const char* const kLeftRight =
    "<svg xmlns='http://www.w3.org/2000/svg' width='54' height='96'>"
    "<rect width='27' height='96' fill='#ff0000'/><rect x='27' width='27' height='96' fill='#0000ff'/></svg>";
const char* const kTopBottom =
    "<svg xmlns='http://www.w3.org/2000/svg' width='54' height='96'>"
    "<rect width='54' height='48' fill='#ff0000'/><rect y='48' width='54' height='48' fill='#0000ff'/></svg>";

// In the 2400-wide window the screen starts at (2400 - 540) / 2 = 930. The mirrored copy covers
// 390 to 929, and the next one, turned back, starts at -150, so column 300 shows picture column
// 450: the blue half. Column 268 is two pixels from the screen and lies in the shadow, which takes
// red from 150 down to 105.
INSTANTIATE_TEST_SUITE_P(
    Windows, SdlBarsTest,
    ::testing::Values(BarCase{1080, 960, kLeftRight, 200, 480, {150, 0, 0}},  // left bar: the left edge's red
                      BarCase{
                          1080, 960, kLeftRight, 880, 480, {0, 0, 150}},  // right bar: the right edge's blue
                      BarCase{1080, 960, kLeftRight, 268, 480, {105, 0, 0}},   // in the shadow
                      BarCase{540, 1160, kTopBottom, 270, 40, {150, 0, 0}},    // top bar: the top edge's red
                      BarCase{540, 1160, kTopBottom, 270, 1120, {0, 0, 150}},  // bottom bar: blue
                      BarCase{2400, 960, kLeftRight, 300, 480, {0, 0, 150}}),  // two tiles out: unmirrored
    [](const auto& info) {
      // Several cases share a window size, so the probe point is needed to keep the names apart.
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_at_" +
             std::to_string(info.param.x) + "_" + std::to_string(info.param.y);
    });

// The see-through blue gives 128 on the screen, and the same dimming as for opaque pictures gives
// 128 * 150 / 255 = 75 in the bars. A higher value would mean that something other than black was
// below.
TEST_F(SdlRenderTest, SeeThroughBackgroundGoesOnIntoTheBarsOverBlack) {
  assets_.write("images/soft.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='54' height='96'>"
                "<rect width='54' height='96' fill='#0000ff' fill-opacity='0.5'/></svg>");
  open(1080, 960);
  const auto img = draw({sprite("images/soft.svg", 270, 480, 540, 960)});
  EXPECT_TRUE(near(pixel(img, 540, 480), {0, 0, 128}, 4));
  EXPECT_TRUE(near(pixel(img, 100, 480), {0, 0, 75}, 4));  // mirrored, dimmed, over black
  EXPECT_TRUE(near(pixel(img, 980, 480), {0, 0, 75}, 4));
}

TEST_F(SdlRenderTest, RotatedRectTurnsAboutItsCentre) {
  open();
  DrawItem bar = rect(270, 480, 200, 20, engine::colors::red);
  // Angles are in degrees: a quarter turn swaps the 200 by 20 extents and leaves the centre in
  // place. The box is the same for either direction, so this does not tell which way items turn.
  bar.angle = 90;
  const Box ink = inkBox(draw({bar}));
  EXPECT_NEAR(ink.right - ink.left + 1, 20, 2);
  EXPECT_NEAR(ink.bottom - ink.top + 1, 200, 2);
  EXPECT_NEAR(ink.centreX(), 270, 1.5);
  EXPECT_NEAR(ink.centreY(), 480, 1.5);
}

TEST_F(SdlRenderTest, RotatedPartFillStaysOnTheItemsOwnLeft) {
  open();
  DrawItem bar = rect(270, 480, 200, 20, engine::colors::red);
  bar.angle = 180;
  // Unturned, the kept half would cover 170 to 269. The cut is made on the item before the turn,
  // which carries that half over to 270 to 369.
  bar.fill = 0.5f;
  // Turned half-way round, the item's left half is the screen's right half.
  const Box ink = inkBox(draw({bar}));
  EXPECT_NEAR(ink.left, 270, 1);
  EXPECT_NEAR(ink.right, 369, 1);
}

TEST_F(SdlRenderTest, SpriteIsRasterizedAndTinted) {
  assets_.write("images/white.svg", solidSvg("#ffffff"));
  assets_.write("images/blue.svg", solidSvg("#0000ff"));
  open();
  // The 40 by 40 picture is drawn at twice its size. White times the green tint gives pure green.
  DrawItem tinted = sprite("images/white.svg", 100, 100, 80, 80);
  tinted.color = engine::colors::green;
  const auto img = draw({tinted, sprite("images/blue.svg", 300, 300, 120, 60)});
  EXPECT_TRUE(near(pixel(img, 100, 100), kGreen));
  EXPECT_TRUE(near(pixel(img, 300, 300), kBlue));
  // The blue sprite is 60 high and ends at row 329, so row 340 must be empty.
  EXPECT_TRUE(near(pixel(img, 300, 340), kBlack));
  // Sprite trouble is logged with this word, so a count of zero means that both pictures loaded.
  EXPECT_EQ(engine::platformLog().count("Sprite"), 0u);
}

TEST_F(SdlRenderTest, FadedOpaqueSpriteStillBlends) {
  assets_.write("images/blue.svg", solidSvg("#0000ff"));
  open();
  DrawItem faded = sprite("images/blue.svg", 270, 480, 100, 100);
  // The picture itself is opaque, but the item's alpha makes it see-through. Deciding on the
  // picture alone would draw solid blue instead of the half mix with white.
  faded.color.a = 0.5f;
  const auto img = draw({rect(270, 480, 540, 960, engine::colors::white), faded});
  EXPECT_TRUE(near(pixel(img, 270, 480), {127, 127, 255}, 3));
}

// The probes lie 40 pixels above and below the centre, well inside the two halves, which must have
// changed places.
TEST_F(SdlRenderTest, MirroredSpriteShowsThePictureTurnedOver) {
  assets_.write("images/halves.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                "<rect x='0' y='0' width='100' height='50' fill='#ff0000'/>"
                "<rect x='0' y='50' width='100' height='50' fill='#0000ff'/></svg>");
  open();
  DrawItem item = sprite("images/halves.svg", 270, 480, 100, 100);
  item.flipY = true;
  const auto img = draw({item});
  EXPECT_TRUE(near(pixel(img, 270, 440), kBlue, 8));
  EXPECT_TRUE(near(pixel(img, 270, 520), kRed, 8));
}

struct BrokenSprite {
  const char* label;
  const char* sprite;
  // The tests tell a file that is missing from one that exists with unusable content.
  const char* content;  // the file's content, or nullptr for no file
};

class SdlBrokenSpriteTest : public SdlTest, public ::testing::WithParamInterface<BrokenSprite> {};

TEST_P(SdlBrokenSpriteTest, LogsOnceAndDrawsThePlaceholder) {
  const BrokenSprite c = GetParam();
  // With a null content nothing is written, so the name that leaves the asset folder creates no
  // file out there.
  if (c.content) assets_.write(c.sprite, c.content);
  auto& backend = open();
  const std::string name = c.sprite;
  DrawList list{sprite(name, 270, 480, 128, 128)};
  backend.render(list);
  // An equal list would be skipped, and then the count below would not show that a second draw of
  // the broken sprite stays silent.
  list.push_back(rect(10, 10, 4, 4, engine::colors::white));  // a changed list draws again
  backend.render(list);
  const auto img = backend.capture();

  EXPECT_EQ(engine::platformLog().count(name), 1u) << "one clear line, not one per frame";
  // A checked pattern of magenta and grey with a dark cross, inside the sprite's rectangle.
  int magenta = 0, grey = 0, outside = 0;
  // The sprite is 128 wide about (270, 480), which gives columns 206 to 333 and rows 416 to 543.
  for (int y = 416; y < 544; ++y)
    for (int x = 206; x < 334; ++x) {
      const Rgb p = pixel(img, x, y);
      if (near(p, {255, 0, 255}, 8)) ++magenta;
      if (near(p, {128, 128, 128}, 8)) ++grey;
    }
  // Row 480 left of the sprite must stay black; the small white rect near the top does not touch
  // that row.
  for (int x = 0; x < 200; ++x)
    if (!near(pixel(img, x, 480), kBlack)) ++outside;
  // The two colours share 16384 pixels with the cross, so each must fill over a quarter, 4096,
  // which leaves room for the cross and for blended edges.
  EXPECT_GT(magenta, 128 * 128 / 4);
  EXPECT_GT(grey, 128 * 128 / 4);
  EXPECT_EQ(outside, 0);
}

// Each case fails at a different point: no file, no picture in it, no bytes, an SVG without size
// or shapes, a wrong file type, and a name outside the asset folder. All of them must end in the
// same placeholder and one line.
INSTANTIATE_TEST_SUITE_P(Files, SdlBrokenSpriteTest,
                         ::testing::Values(BrokenSprite{"Missing", "images/nowhere.svg", nullptr},
                                           BrokenSprite{"Garbage", "images/garbage.svg",
                                                        "this is not a picture at all"},
                                           BrokenSprite{"Empty", "images/empty.svg", ""},
                                           BrokenSprite{"NoShapes", "images/bare.svg", "<svg></svg>"},
                                           BrokenSprite{"NotSvg", "images/photo.png", "not a png either"},
                                           BrokenSprite{"EscapingName", "../outside.svg", nullptr}),
                         [](const auto& info) { return std::string(info.param.label); });

// Four good pictures, a repeated one, a broken one and a missing one arrive in the same frame. One
// failure must not keep the others from being made, nor mix up which picture goes where.
TEST_F(SdlRenderTest, ManyNewPicturesInOneFrameAreAllMade) {
  const char* colours[] = {"#ff0000", "#00ff00", "#0000ff", "#ffff00"};
  for (int i = 0; i < 4; ++i) assets_.write("images/c" + std::to_string(i) + ".svg", solidSvg(colours[i]));
  assets_.write("images/bad.svg", "<<<");
  open();
  DrawList list;
  for (int i = 0; i < 4; ++i)
    list.push_back(sprite("images/c" + std::to_string(i) + ".svg", 60 + i * 120, 100, 40.0f + i * 10, 60));
  // Same name and size as the first item at another place, so both must show the one picture.
  list.push_back(sprite("images/c0.svg", 60, 300, 40, 60));  // the same picture again
  list.push_back(sprite("images/bad.svg", 100, 500, 64, 64));
  list.push_back(sprite("images/gone.svg", 300, 500, 64, 64));
  const auto img = draw(list);
  const Rgb expected[] = {kRed, kGreen, kBlue, {255, 255, 0}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(pixel(img, 60 + i * 120, 100), expected[i])) << i;
  EXPECT_TRUE(near(pixel(img, 60, 300), kRed));
  EXPECT_EQ(engine::platformLog().count("images/bad.svg"), 1u);
  EXPECT_EQ(engine::platformLog().count("images/gone.svg"), 1u);
  // Only the two bad names may log; a third line would mean trouble with a good picture or a
  // repeated message.
  EXPECT_EQ(engine::platformLog().count("Sprite"), 2u);
  // The placeholder is drawn in both places rather than leaving a hole.
  EXPECT_FALSE(near(pixel(img, 100, 500), kBlack));
  EXPECT_FALSE(near(pixel(img, 300, 500), kBlack));
}

TEST_F(SdlRenderTest, SpriteNameLeavingTheAssetFolderIsRefused) {
  // The file exists, and the path leads to it inside the asset root, so the sprite fails because
  // of its name and not for want of a file.
  assets_.write("secret.svg", solidSvg("#ff0000"));
  assets_.write("images/ok.svg", solidSvg("#ff0000"));
  open();
  const auto img = draw({sprite("images/../secret.svg", 270, 480, 64, 64)});
  // Red here would mean that the picture had been loaded after all.
  EXPECT_FALSE(near(pixel(img, 262, 472), kRed));
  EXPECT_TRUE(engine::platformLog().contains("images/../secret.svg"));
}

TEST_F(SdlRenderTest, BrokenNumbersAreSkipped) {
  open();
  DrawItem nan = rect(270, 480, 100, 100, engine::colors::red);
  nan.cx = std::numeric_limits<float>::quiet_NaN();
  // Finite, but far beyond what a pixel coordinate can hold. Drawn after all, it would cover the
  // whole screen in red.
  DrawItem huge = rect(270, 480, 1e30f, 1e30f, engine::colors::red);
  DrawItem inf = text("x", 270, 480, 0, 0);
  inf.fontPx = std::numeric_limits<float>::infinity();
  // The three items are left out without a trace, not even a placeholder, and the frame still
  // completes.
  EXPECT_TRUE(inkBox(draw({nan, huge, inf})).empty());
}

}  // namespace
