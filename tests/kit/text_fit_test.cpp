// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a label to its box: wrap at spaces first, shrink only when the lines still do not fit.

#include <gtest/gtest.h>

#include "kit/text_fit.h"

#include <string>

namespace {

// In the units of the font size: at size 22 a line holds 286 / 22 = 13 em.
const engine::Vec2 kBox{286, 110};

}  // namespace

TEST(TextFit, ShortTextKeepsTheLargestSizeOnOneLine) {
  const auto fit = kit::fitText("cat", kBox, 50, 22);
  EXPECT_TRUE(fit.fits);
  EXPECT_EQ(fit.fontSize, 50);
  EXPECT_EQ(fit.lines, 1);
}

TEST(TextFit, WrapsBeforeItShrinksAndShrinksWhenTheLinesStillDoNotFit) {
  struct Case {
    const char* text;
    int lines;
  };
  const Case cases[] = {
      {"washing machine", 2},       // wraps at the largest size that holds two lines
      {"bánh mì kẹp xúc xích", 2},  // shrinks until two lines hold it
      {"sự hiểu biết, sự thông cảm lẫn nhau", 3},
  };
  // Starts one above the largest size, 50, so the first case may keep 50. Each later case must
  // come out strictly smaller, so the cases have to stay in order of falling size.
  float previous = 51;
  for (const Case& c : cases) {
    const auto fit = kit::fitText(c.text, kBox, 50, 22);
    EXPECT_TRUE(fit.fits) << c.text;
    EXPECT_EQ(fit.lines, c.lines) << c.text;
    EXPECT_LT(fit.fontSize, previous) << c.text << ": a longer text is never drawn larger";
    previous = fit.fontSize;
  }
}

TEST(TextFit, ALongWordShrinksToStayWholeOnItsLine) {
  const auto fit = kit::fitText("congratulations", kBox, 50, 22);
  EXPECT_TRUE(fit.fits);
  EXPECT_EQ(fit.lines, 1);
  // The width in em times the font size gives the width in box units.
  EXPECT_LE(kit::textWidthEm("congratulations") * fit.fontSize, kBox.x);
  EXPECT_LT(fit.fontSize, 40);
}

TEST(TextFit, TextThatCannotFitReportsItAtTheFloor) {
  // At the floor of 20 a line holds only 200 / 20 = 10 em, too little for this word, which has no
  // space to wrap at. The result still carries a usable size, the floor.
  const auto fit = kit::fitText("antidisestablishmentarianism", {200, 40}, 40, 20);
  EXPECT_FALSE(fit.fits);
  EXPECT_EQ(fit.fontSize, 20);
}

TEST(TextFit, AccentsAddNoWidthInEitherUnicodeForm) {
  // The first form is a letter followed by a combining accent, which must add nothing. The second
  // is one precomposed letter, which may measure up to 0.05 em wider than the plain one but not
  // narrower.
  EXPECT_FLOAT_EQ(kit::textWidthEm("Chu\u0301"), kit::textWidthEm("Chu"));
  EXPECT_LE(kit::textWidthEm("ph\u1EA9m"), kit::textWidthEm("pham") + 0.05f);
  EXPECT_GE(kit::textWidthEm("ph\u1EA9m"), kit::textWidthEm("pham"));
}

TEST(TextFit, LineBreaksInTheTextStartNewLines) {
  const auto fit = kit::fitText("a\nb", kBox, 40, 20);
  EXPECT_EQ(fit.lines, 2);
}

TEST(TextFit, OneLineShrinksTheFontRatherThanWrap) {
  const auto fit = kit::fitOneLine("Trang chủ", 200, 54, 20);
  EXPECT_TRUE(fit.fits);
  EXPECT_EQ(fit.lines, 1);
  EXPECT_LT(fit.fontSize, 54);
  // With the largest and smallest size equal, fitText cannot shrink, so this checks that it agrees
  // with fitOneLine about what fits on one line at that size.
  EXPECT_EQ(kit::fitText("Trang chủ", {200, 40}, fit.fontSize, fit.fontSize).lines, 1);
  // Too narrow even at the smallest size: told so, at that size.
  const auto tooLong = kit::fitOneLine("antidisestablishmentarianism", 100, 40, 20);
  EXPECT_FALSE(tooLong.fits);
  EXPECT_FLOAT_EQ(tooLong.fontSize, 20);
}

TEST(TextFit, MaxLinesShrinksTheFontRatherThanTakeAThirdLine) {
  const char* text = "sự hiểu biết, sự thông cảm lẫn nhau";
  EXPECT_EQ(kit::fitText(text, kBox, 50, 10).lines, 3);
  // The last argument caps the lines at two; the price is a smaller font than the three lines get.
  const auto two = kit::fitText(text, kBox, 50, 10, 2);
  EXPECT_TRUE(two.fits);
  EXPECT_EQ(two.lines, 2);
  EXPECT_LT(two.fontSize, kit::fitText(text, kBox, 50, 10).fontSize);
}

TEST(TextFit, ShortenKeepsWhatFitsAndEndsWithAnEllipsis) {
  struct Case {
    std::string text;
    bool cut;
  };
  const Case cases[] = {
      {"cat", false},
      {"washing machine", false},
      {"antidisestablishmentarianism antidisestablishmentarianism", true},
      {"Chu\u0301 he\u0302\u0301o con la\u0300 con heo nho\u0309 nha\u0301t trong ca\u0309 trang tra\u0323i",
       true},
  };
  for (const Case& c : cases) {
    // fitOrShorten edits its argument in place, so it gets a copy and c.text stays whole for the
    // comparisons below.
    std::string text = c.text;
    const auto fit = kit::fitOrShorten(text, kBox, 50, 30);
    // A cut text reports that it does not fit, even though what is left of it does, as the last
    // check of the loop shows.
    EXPECT_EQ(fit.fits, !c.cut) << c.text;
    EXPECT_LE(fit.lines, 2) << c.text;
    if (!c.cut) {
      EXPECT_EQ(text, c.text);
      continue;
    }
    // Something must be left before the ellipsis, which takes three bytes in UTF-8, or head would
    // be empty and head.back() undefined.
    ASSERT_GT(text.size(), std::string("…").size()) << c.text;
    EXPECT_EQ(text.substr(text.size() - 3), "…");
    // The byte of c.text at head.size() is the first one dropped. The combining accents used here
    // start with 0xCC in UTF-8 (U+0301 is 0xCC 0x81), so finding that byte there would mean a
    // letter had lost its accent.
    const std::string head = text.substr(0, text.size() - 3);
    EXPECT_EQ(c.text.compare(0, head.size(), head), 0) << "the head of the text is kept: " << text;
    EXPECT_NE(head.back(), ' ');
    // An accent is never parted from its letter.
    EXPECT_NE(static_cast<unsigned char>(c.text[head.size()]), 0xCC) << text;
    EXPECT_TRUE(kit::fitText(text, kBox, fit.fontSize, fit.fontSize, 2).fits) << text;
  }
}

TEST(TextFit, AHundredThousandLetterWordIsCutAtOnce) {
  // Measured by bisection: a handful of measures of the text, not one per letter.
  std::string word(100000, 'w');
  const auto fit = kit::fitOrShorten(word, kBox, 50, 22);
  EXPECT_FALSE(fit.fits);
  EXPECT_EQ(fit.fontSize, 22);
  // Counts bytes, three of them the ellipsis.
  EXPECT_LT(word.size(), 40u);
  EXPECT_EQ(word.substr(word.size() - 3), "…");
  std::string tooSmall = "word";
  // A box of 5 by 5 has no room even for the ellipsis at size 22, so the text ends up empty.
  EXPECT_FALSE(kit::fitOrShorten(tooSmall, {5, 5}, 50, 22).fits);
  EXPECT_EQ(tooSmall, "");
}
