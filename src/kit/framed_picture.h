// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures drawn as nine slices, so that a card, a panel or a button face of any width keeps
// its corners and rounded ends at one scale: each picture's view box and the width of its frame
// (its corner, rounded end included), in the picture's units.

#include <string>
#include <string_view>

#include "engine/ui.h"

namespace kit {

struct FramedPicture {
  std::string_view sprite;
  float width, height, border;
};

// Cards and panels, then the plain button faces: pills of 600 x 200 whose rounded ends reach 99
// units in, framed by half their height so that they slice across only (see engine/nine_slice.h).
// Icons and the round button are drawn whole.
inline constexpr FramedPicture framedPictures[] = {
    {"images/panel.svg", 800, 1000, 100},        {"images/card.svg", 400, 200, 60},
    {"images/toast.svg", 980, 270, 70},          {"images/button_blue.svg", 600, 200, 100},
    {"images/button_green.svg", 600, 200, 100},  {"images/button_orange.svg", 600, 200, 100},
    {"images/button_purple.svg", 600, 200, 100}, {"images/button_red.svg", 600, 200, 100},
    {"images/button_yellow.svg", 600, 200, 100},
};

// The frame of a picture, or nullptr for one drawn whole.
const FramedPicture* framedPicture(std::string_view sprite);

// Shows `sprite` on the image, with its frame when it has one (and none when it has not).
void setPicture(engine::Image& img, const std::string& sprite);

}  // namespace kit
