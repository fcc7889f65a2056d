// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start_screen.h"

#include <algorithm>

#include "kit/text_fit.h"
#include "progress/screens/item_choice_panel.h"
#include "progress/screens/level_display.h"
#include "shell/loading.h"
#include "shell/scenes/common.h"

namespace shell {

using namespace kit;

namespace {
// Supplies the pieces from which a start screen is put together, each created under one canvas.
// The constructor makes the Manager object and that canvas, and the other methods add to it when
// the caller asks for them. Later children are drawn above earlier ones, so the order of the calls
// decides what covers what. Buttons come back unbound, for the caller to connect.
constexpr const char* kCountSprites[] = {"images/button_green.svg", "images/button_blue.svg",
                                         "images/button_orange.svg"};
constexpr Vec2 kCountButton{260, 160};
// The distance between button centres: with a width of 260 it leaves a gap of 30, and the row of
// three is 840 wide.
constexpr float kCountStep = 290;
}  // namespace

StartScreen::StartScreen(engine::Engine& e, const StartScreenDef& def) : e_(e) {
  if (def.sound) addAudioManager(e, "AudioManager", def.music);
  manager_ = &e.createObject("Manager");
  ui_ = &canvas(e);
  // Added to the canvas before the badges and everything the caller builds, so it lies behind
  // them.
  background(e, *ui_, def.background);
  if (def.badges) addProgressBadges(e, *ui_);
}

engine::Text& StartScreen::title(const std::string& text, Vec3 at, float fontSize, Color color) {
  // The box height follows the font: size 92 gives 128.8.
  return label(e_, ui_,
               {.name = "Title",
                .text = text,
                .position = at,
                .size = {1000, fontSize * 1.4f},
                .fontSize = fontSize,
                .color = color,
                .bold = true});
}

engine::GameObject& StartScreen::rulesCard(const std::string& name, const std::string& text,
                                           const std::string& icon, Vec3 at, Vec2 size) {
  auto& card =
      image(e_, ui_, {.name = name, .sprite = "images/panel.svg", .position = at, .size = size}).gameObject();
  // The icon is square and leaves at least 60 above and below: a card 260 high gets an icon of
  // 140, and from a height of 290 upward it stays at 170.
  const float iconSize = std::min(170.0f, size.y - 120);
  const float iconX = -size.x / 2 + 70 + iconSize / 2;
  image(e_, &card,
        {.name = name + "Icon", .sprite = icon, .position = {iconX, 0, 0}, .size = {iconSize, iconSize}});
  // The text starts 30 to the right of the icon and ends 70 before the card's right edge. On a
  // card of 900 by 260 the icon centre is at -310, so the text runs from -210 to 380: 590 wide,
  // centred at 85.
  const float left = iconX + iconSize / 2 + 30, right = size.x / 2 - 70;
  fitLabel(label(e_, &card,
                 {.name = name + "Text",
                  .text = text,
                  .position = {(left + right) / 2, 0, 0},
                  .size = {right - left, size.y - 90},
                  .fontSize = 46,
                  .halign = engine::HAlign::Left}),
           46, 30);
  return card;
}

std::array<engine::Button*, 3> StartScreen::countChoice(engine::GameObject& parent,
                                                        const std::array<std::string, 3>& names,
                                                        const std::string& unit, Vec3 centre,
                                                        float fontSize) {
  // The result keeps the order of `names`: index 0 is the button for 5, index 1 for 10, index 2
  // for 15. The middle one sits at centre.x and the others 290 to either side.
  std::array<engine::Button*, 3> out{};
  const int counts[] = {5, 10, 15};
  for (int i = 0; i < 3; ++i)
    out[static_cast<std::size_t>(i)] = &button(e_, &parent,
                                               {.name = names[static_cast<std::size_t>(i)],
                                                .sprite = kCountSprites[i],
                                                .text = std::to_string(counts[i]) + " " + unit,
                                                .position = {centre.x + (i - 1) * kCountStep, centre.y, 0},
                                                .size = kCountButton,
                                                .fontSize = fontSize});
  return out;
}

engine::GameObject& StartScreen::itemChoice(Vec3 at) { return buildItemChoicePanel(e_, *ui_, at); }

StartScreen::Notice StartScreen::notice(const std::string& name, const std::string& heading,
                                        const std::string& message, const std::string& buttonName,
                                        const std::string& buttonText) {
  Notice out;
  out.panel = &modal(e_, *ui_, {.name = name, .title = heading, .cardSize = {900, 640}, .cardY = 40});
  // The message and the button are children of the card, so they show and hide with the panel.
  auto& card = cardOf(*out.panel);
  fitLabel(
      label(e_, &card,
            {.name = "Message", .text = message, .position = {0, 30, 0}, .size = {760, 240}, .fontSize = 46}),
      46, 30);
  out.button = &button(e_, &card,
                       {.name = buttonName,
                        .sprite = "images/button_green.svg",
                        .text = buttonText,
                        .position = {0, -200, 0},
                        .size = {440, 150},
                        .fontSize = 54});
  return out;
}

// Call it after the other pieces, since anything added to the canvas later would be drawn above
// the panel.
engine::GameObject& StartScreen::loadingPanel() { return buildLoadingPanel(e_, *ui_); }

}  // namespace shell
