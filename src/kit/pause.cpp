// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/pause.h"

namespace kit {

namespace {
// Switches the game between running and paused, and builds the panel that goes with it. The time
// scale itself holds the paused state, so nothing is stored here. The panel's builder first sums
// the heights of its parts into the card, then lays them out downwards with one running y; it
// returns the buttons for the caller to bind.
constexpr float kCardWidth = 860;
constexpr Vec2 kButton{620, 150};
constexpr float kButtonGap = 30;
constexpr float kTitleHeight = 200;    // the title's band at the card's top
constexpr float kMessageHeight = 150;  // the message's band under it
constexpr float kBottomPad = 60;
}  // namespace

PauseChange togglePause(Engine& e, GameObject* panel, engine::AudioSource* audio) {
  // Exact comparison works because this function itself writes exactly 0 and 1. A scale such as
  // 0.5 matches neither branch and leaves audio and panel untouched.
  if (e.timeScale() == 1.0f) {
    e.setTimeScale(0);
    if (audio) audio->pause();
    if (panel) panel->setActive(true);
    return PauseChange::Paused;
  }
  if (e.timeScale() == 0.0f) {
    e.setTimeScale(1);
    if (audio) audio->unPause();
    if (panel) panel->setActive(false);
    return PauseChange::Resumed;
  }
  return PauseChange::None;
}

PausePanel pausePanel(Engine& e, GameObject& canvas, const PausePanelDef& def) {
  const int buttons = 1 + static_cast<int>(def.choices.size());
  const float messageHeight = def.message.empty() ? 0 : kMessageHeight;
  // One gap fewer than buttons: two choices give 3 * 150 + 2 * 30 = 510, and with a message the
  // card is 200 + 150 + 510 + 60 = 920 high.
  const float buttonsHeight = buttons * kButton.y + (buttons - 1) * kButtonGap;
  const Vec2 cardSize{kCardWidth, kTitleHeight + messageHeight + buttonsHeight + kBottomPad};

  PausePanel out;
  GameObject* card = nullptr;
  if (def.shadesScreen) {
    out.panel = &modal(e, canvas,
                       {.name = "pausePanel", .title = "Tạm dừng", .cardSize = cardSize, .cardY = def.cardY});
    card = &cardOf(*out.panel);
  } else {
    out.panel = &image(e, &canvas,
                       {.name = "pausePanel",
                        .sprite = "images/panel.svg",
                        .position = {0, def.cardY, 0},
                        .size = cardSize,
                        .takesPresses = true})
                     .gameObject();
    card = out.panel;
    label(e, card,
          {.name = "Title",
           .text = "Tạm dừng",
           .position = {0, cardSize.y / 2 - 110, 0},
           .size = {cardSize.x - 80, 120},
           .fontSize = 64,
           .bold = true});
    // A plain image has no startHidden, which hides the panel in the modal branch, so it is done
    // here.
    out.panel->setActive(false);
  }
  // y is the lower edge of what has been placed: in the 920 card, 460 - 200 = 260, then 110 after
  // the message.
  float y = cardSize.y / 2 - kTitleHeight;
  if (!def.message.empty()) {
    label(e, card,
          {.name = "Message",
           .text = def.message,
           .position = {0, y - messageHeight / 2 + 10, 0},
           .size = {kCardWidth - 160, messageHeight - 10},
           .fontSize = 44});
    y -= messageHeight;
  }
  // Half a button down turns the edge into a centre: 110 - 75 = 35 in that card. The choices
  // follow 180 apart, at -145 and -325, leaving 60 under the last.
  y -= kButton.y / 2;
  out.resume = &button(e, card,
                       {.name = "OnPauseButton",
                        .sprite = "images/button_green.svg",
                        .text = "Chơi tiếp",
                        .position = {0, y, 0},
                        .size = kButton,
                        .fontSize = 54,
                        .icon = "images/icon_play.svg"});
  for (const PauseChoice& c : def.choices) {
    y -= kButton.y + kButtonGap;
    out.choices.push_back(&button(e, card,
                                  {.name = c.name,
                                   .sprite = c.sprite,
                                   .text = c.text,
                                   .position = {0, y, 0},
                                   .size = kButton,
                                   .fontSize = 54,
                                   .icon = c.icon}));
  }
  return out;
}

}  // namespace kit
