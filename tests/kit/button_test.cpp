// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a kit button stays inside the button: off its rounded ends and its icon, at the
// asked size when it fits, else on one line with a smaller font, or on two lines when one would
// need too small a font.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "kit/kit.h"
#include "kit/text_fit.h"
#include "kit_engine.h"

namespace {

struct ButtonCase {
  const char* label;
  const char* text;
  const char* icon;
  float width;
  bool keepsSize;
  int lines;
};

class KitButtonText : public ::testing::TestWithParam<ButtonCase>, protected KitEngine {};

TEST_P(KitButtonText, FitsOnOneLineInsideTheButton) {
  const ButtonCase c = GetParam();
  auto& b = kit::button(e, nullptr, {.name = "b", .text = c.text, .size = {c.width, 170}, .icon = c.icon});
  engine::GameObject* text = b.gameObject().child("Text");
  ASSERT_NE(text, nullptr);
  auto* t = text->getComponent<engine::Text>();
  ASSERT_NE(t, nullptr);
  const float centre = text->transform().localPosition().x, half = text->transform().size().x / 2;
  const float left = -c.width / 2, right = c.width / 2;
  // The rounded ends stay clear.
  EXPECT_GE(centre - half, left + 0.2f * 170);
  EXPECT_LE(centre + half, right - 0.2f * 170);
  if (*c.icon) {
    const engine::GameObject* icon = b.gameObject().child("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_GE(centre - half, icon->transform().localPosition().x + icon->transform().size().x / 2);
  }
  const kit::TextFit fit = kit::fitText(c.text, text->transform().size(), t->fontSize, t->fontSize);
  EXPECT_TRUE(fit.fits);
  EXPECT_EQ(fit.lines, c.lines);
  if (c.keepsSize)
    EXPECT_FLOAT_EQ(t->fontSize, 54);
  else
    EXPECT_LT(t->fontSize, 54);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, KitButtonText,
    ::testing::Values(ButtonCase{"Short", "Menu", "", 320, true, 1},
                      ButtonCase{"ShortWithIcon", "Chơi", "images/icon_play.svg", 520, true, 1},
                      ButtonCase{"LongWithIcon", "Trang chủ", "images/icon_home.svg", 400, false, 1},
                      ButtonCase{"NarrowWithIcon", "Trang chủ", "images/icon_home.svg", 310, false, 2},
                      ButtonCase{"LongPlain", "Trang chủ", "", 310, false, 1},
                      ButtonCase{"WideEnough", "Chơi ngay", "images/icon_play.svg", 700, true, 1}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
