// SPDX-License-Identifier: GPL-3.0-or-later
// Framed pictures: each frame fits its picture (its view box, and a border that takes in the
// rounded ends and corners while leaving a middle to stretch), every plain button face has one,
// and an image that changes its picture takes that picture's frame or none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "kit/choice_list.h"
#include "kit/framed_picture.h"
#include "kit/kit.h"
#include "kit/palette.h"
#include "kit_engine.h"

namespace {

std::string svgOf(std::string_view sprite) {
  std::ifstream in(std::string(FERNWICK_SOURCE_DIR) + "/assets/" + std::string(sprite));
  std::stringstream svg;
  svg << in.rdbuf();
  return svg.str();
}

float attribute(const std::string& element, const std::string& name) {
  const std::regex value("\\s" + name + "=\"([-0-9.]+)\"");
  std::smatch m;
  return std::regex_search(element, m, value) ? std::stof(m[1].str()) : 0;
}

// How far the first rounded rectangle's corner (the picture's outline) bends past a frame of
// `border`: the curve that a nine-slice stretches, as a distance from a straight line.
struct Bend {
  float across, down;
};
Bend bendPast(const std::string& svg, float border) {
  std::smatch m;
  if (!std::regex_search(svg, m, std::regex("<rect [^>]*>"))) return {0, 0};
  const std::string rect = m[0].str();
  const float rx = attribute(rect, "rx");
  const float ry = attribute(rect, "ry") > 0 ? attribute(rect, "ry") : rx;
  auto bend = [border](float curveEnd, float radius) {
    const float past = std::clamp(curveEnd - border, 0.0f, radius);
    return radius - std::sqrt(radius * radius - past * past);
  };
  return {bend(attribute(rect, "x") + rx, rx), bend(attribute(rect, "y") + ry, ry)};
}

bool plainFace(std::string_view sprite) {
  return sprite.rfind("images/button_", 0) == 0 && sprite != "images/button_round.svg";
}

class KitPictures : public ::testing::Test, protected KitEngine {};

}  // namespace

TEST(FramedPicture, EachFrameFitsItsPicture) {
  for (const kit::FramedPicture& f : kit::framedPictures) {
    SCOPED_TRACE(std::string(f.sprite));
    const std::string svg = svgOf(f.sprite);
    ASSERT_FALSE(svg.empty());
    std::smatch box;
    ASSERT_TRUE(std::regex_search(svg, box, std::regex("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\"")));
    EXPECT_FLOAT_EQ(std::stof(box[1].str()), f.width);
    EXPECT_FLOAT_EQ(std::stof(box[2].str()), f.height);
    // A middle column is left to stretch, and a middle row unless the frame is half the height
    // (a pill, sliced across only), else a tall or wide rectangle shows a gap.
    EXPECT_LT(f.border, f.width / 2);
    const bool acrossOnly = 2 * f.border >= f.height;
    if (acrossOnly) {
      EXPECT_FLOAT_EQ(f.border, f.height / 2);
    }
    // The corners (a face's rounded ends) lie in the frame: what is left outside is all but
    // straight, so stretching it shows no bend.
    const Bend b = bendPast(svg, f.border);
    EXPECT_LT(b.across, 0.5f);
    if (!acrossOnly) {
      EXPECT_LT(b.down, 0.5f);
    }
  }
}

TEST(FramedPicture, EveryPlainButtonFaceIsFramedAndTheRoundButtonIsNot) {
  for (const auto& b : kit::palette::buttons) {
    if (b.sprite.rfind("images/button_", 0) != 0) continue;
    SCOPED_TRACE(std::string(b.sprite));
    EXPECT_EQ(kit::framedPicture(b.sprite) != nullptr, plainFace(b.sprite));
  }
  EXPECT_EQ(kit::framedPicture("images/icon_home.svg"), nullptr);
}

TEST_F(KitPictures, AButtonKeepsItsSizeAndDrawsItsFaceInNineSlices) {
  struct Case {
    const char* sprite;
    float border;
  };
  for (const Case c : {Case{"images/button_green.svg", 100}, Case{"images/button_round.svg", 0},
                       Case{"images/icon_home.svg", 0}}) {
    SCOPED_TRACE(c.sprite);
    auto& b = kit::button(e, nullptr, {.name = "b", .sprite = c.sprite, .text = "Menu", .size = {320, 150}});
    EXPECT_FLOAT_EQ(b.gameObject().transform().size().x, 320);
    EXPECT_FLOAT_EQ(b.gameObject().transform().size().y, 150);
    const auto* img = b.gameObject().getComponent<engine::Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->sprite, c.sprite);
    EXPECT_FLOAT_EQ(img->sliceBorder, c.border);
  }
}

TEST_F(KitPictures, AnImageThatChangesItsPictureTakesThatPicturesFrame) {
  auto& img = kit::image(e, nullptr, {.name = "i", .sprite = "images/panel.svg", .size = {400, 300}});
  kit::setPicture(img, "images/button_blue.svg");
  EXPECT_FLOAT_EQ(img.slicePictureW, 600);
  EXPECT_FLOAT_EQ(img.slicePictureH, 200);
  EXPECT_FLOAT_EQ(img.sliceBorder, 100);
  kit::setPicture(img, "images/icon_home.svg");
  EXPECT_EQ(img.sprite, "images/icon_home.svg");
  EXPECT_FLOAT_EQ(img.sliceBorder, 0);
}

TEST_F(KitPictures, TheChosenOptionOfAChoiceListKeepsItsFrame) {
  auto& canvas = kit::canvas(e);
  const kit::ChoiceList list = kit::choiceList(e, canvas, {.name = "Pick", .title = "Chọn", .options = 3});
  kit::setChoices(list, {"a", "b", "c"}, 1);
  for (const engine::Button* o : list.options) {
    const auto* img = o->gameObject().getComponent<engine::Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_FLOAT_EQ(img->sliceBorder, 100) << img->sprite;
  }
}
