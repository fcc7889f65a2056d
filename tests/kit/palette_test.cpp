// SPDX-License-Identifier: GPL-3.0-or-later
// Every button text stands out from its button by at least 3:1 (WCAG's floor for large text),
// and the palette's face colours are those of the pictures.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "kit/palette.h"

namespace {

using kit::palette::Color;

// The darkest stop colour of the picture's first gradient (its face): where a button's text sits.
Color darkestStop(const std::string& sprite) {
  std::ifstream in(std::string(FERNWICK_SOURCE_DIR) + "/assets/" + sprite);
  std::stringstream svg;
  svg << in.rdbuf();
  const std::string whole = svg.str();
  const auto end = whole.find("Gradient>");
  const std::string text = whole.substr(0, end);
  static const std::regex stop(R"(<stop [^>]*stop-color="#([0-9a-fA-F]{6})\")");
  Color darkest{};
  float darkestSum = 4;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), stop); it != std::sregex_iterator(); ++it) {
    const unsigned v = std::stoul((*it)[1].str(), nullptr, 16);
    const Color c = Color::rgba8(v >> 16, (v >> 8) & 0xff, v & 0xff);
    if (c.r + c.g + c.b < darkestSum) darkestSum = c.r + c.g + c.b, darkest = c;
  }
  EXPECT_LT(darkestSum, 4) << sprite << " has no gradient stop";
  return darkest;
}

}  // namespace

TEST(Palette, ContrastFollowsWcag) {
  EXPECT_NEAR(kit::palette::contrast(engine::colors::white, engine::colors::black), 21, 0.01);
  EXPECT_NEAR(kit::palette::contrast(engine::colors::white, Color::rgba8(0xff, 0xd8, 0x4d)), 1.38, 0.01);
  EXPECT_NEAR(kit::palette::contrast(Color::rgba8(0x6c, 0xc9, 0x4a), engine::colors::white), 2.08, 0.01);
}

TEST(Palette, EveryButtonTextStandsOutFromItsButton) {
  for (const auto& b : kit::palette::buttons) {
    const Color face = darkestStop(std::string(b.sprite));
    EXPECT_NEAR(face.r, b.face.r, 0.003) << b.sprite;
    EXPECT_NEAR(face.g, b.face.g, 0.003) << b.sprite;
    EXPECT_NEAR(face.b, b.face.b, 0.003) << b.sprite;
    EXPECT_GE(kit::palette::contrast(b.face, b.text), 3.0f) << b.sprite;
    EXPECT_EQ(kit::palette::buttonText(b.sprite), b.text);
  }
}

TEST(Palette, RightAndWrongReadOnTheBoardsRows) {
  for (const Color c : {kit::palette::right, kit::palette::wrong}) {
    EXPECT_GE(kit::palette::contrast(c, kit::palette::rowTint), 4.5f);
    EXPECT_GE(kit::palette::contrast(c, kit::palette::paper), 4.5f);
  }
}
