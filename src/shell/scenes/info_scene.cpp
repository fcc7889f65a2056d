// SPDX-License-Identifier: GPL-3.0-or-later
// The home screen: the way into the games, the shop, the story, the guide and the profile.

#include "progress/screens/level_display.h"
#include "progress/screens/shop_panel.h"
#include "shell/loading.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"
#include "shell/scenes/scenes.h"

namespace shell {

using namespace kit;

// Puts the four scripts on Manager first, since the buttons and panels below bind to them, then
// lays out the screen from back to front. The shop, settings, exit and quit panels come after the
// ordinary buttons so that they cover them when shown, and the loading panel comes last.
void buildInfo(engine::Engine& e) {
  // The manager is kept because the settings panel's volume slider is bound to it further down.
  auto& audio = addAudioManager(e, "AudioManager", "sounds/music_loop.wav");
  auto& manager = e.createObject("Manager");
  auto& info = manager.addComponent<ButtonInfo>();
  auto& settings = manager.addComponent<PanelSetting>();
  auto& exit = manager.addComponent<PanelExit>();
  auto& quit = manager.addComponent<xulythoatgame>();

  auto& ui = canvas(e);
  background(e, ui, "images/bg_home.svg");
  image(e, &ui, {.name = "Logo", .sprite = "images/logo.svg", .position = {0, 590, 0}, .size = {620, 310}});
  label(e, &ui,
        {.name = "Title",
         .text = "Vui học từ vựng",
         .position = {0, 380, 0},
         .size = {1000, 130},
         .fontSize = 92,
         .bold = true});
  label(e, &ui,
        {.name = "Subtitle",
         .text = "Tiếng Anh cho người Việt",
         .position = {0, 280, 0},
         .size = {1000, 80},
         .fontSize = 50});

  addProgressBadges(e, ui);

  struct Entry {
    const char* method;
    const char* text;
    const char* sprite;
    const char* icon;
  };
  // The method string serves twice, as the button's object name and as the operation looked up on
  // ButtonInfo. The compiler does not check its spelling, so renaming an operation means changing
  // it here as well.
  const Entry entries[] = {
      {"MenuGame", "Chơi ngay", "images/button_green.svg", "images/icon_play.svg"},
      {"ActiveShop", "Cửa hàng", "images/button_orange.svg", "images/icon_shop.svg"},
      {"LoadSceneStory", "Câu chuyện", "images/button_blue.svg", "images/icon_book.svg"},
      {"LoadSceneGuide", "Hướng dẫn", "images/button_purple.svg", "images/icon_guide.svg"},
  };
  // The rows fall at 80, -135, -350 and -565. Buttons 190 high at steps of 215 leave 25 between
  // them, and y ends at -780, where the shared last row goes.
  float y = 80;
  for (auto& en : entries) {
    boundButton(e, &ui,
                {.name = en.method,
                 .sprite = en.sprite,
                 .text = en.text,
                 .position = {0, y, 0},
                 .size = {640, 190},
                 .fontSize = 62,
                 .icon = en.icon},
                info, en.method);
    y -= 215;
  }
  // The profile and the learning statistics share the last row: no room for icons beside the text,
  // and one font size that fits the longer of the two, so that the pair matches.
  boundButton(e, &ui,
              {.name = "LoadSceneStartMain",
               .sprite = "images/button_yellow.svg",
               .text = "Hồ sơ",
               .position = {-165, y, 0},
               .size = {310, 190},
               .fontSize = 42},
              info, &ButtonInfo::LoadSceneStartMain);
  boundButton(e, &ui,
              {.name = "LoadSceneThongKe",
               .sprite = "images/button_blue.svg",
               .text = "Thống kê",
               .position = {165, y, 0},
               .size = {310, 190},
               .fontSize = 42},
              info, &ButtonInfo::LoadSceneThongKe);

  cornerButton(e, ui, "ActivePanel", "images/icon_settings.svg", {-440, 840, 0}, settings, "ActivePanel");
  cornerButton(e, ui, "ActivePanelExit", "images/icon_exit.svg", {440, 840, 0}, exit, "ActivePanelExit");

  auto& shop = buildShopPanel(e, ui, info, "OffShop");
  // The link runs both ways: the panel was given info for its close control, and info needs the
  // panel to be able to show it.
  info.shop = &shop;
  buildSettingsPanel(e, ui, settings, audio);
  // The first string of a choice must name an operation of PanelExit, as it is bound by that name.
  buildExitPanel(e, ui, exit, "Bạn muốn đi đâu?",
                 {{"Exit", "Thoát game", "images/button_red.svg"},
                  {"StartMain", "Hồ sơ", "images/button_yellow.svg"},
                  {"Cancel", "Ở lại", "images/button_green.svg"}});
  buildQuitConfirm(e, ui, quit);
  info.ProgressBar = &buildLoadingPanel(e, ui);
}

}  // namespace shell
