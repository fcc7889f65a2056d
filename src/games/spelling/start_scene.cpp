// The start screen: how many words to play, the item choice, and the loading panel.

#include "games/spelling/scenes.h"
#include "games/spelling/vhht_start.h"
#include "progress/screens/item_choice_panel.h"
#include "progress/screens/level_display.h"
#include "shell/loading.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"

namespace spelling {

using namespace kit;

void buildStart(engine::Engine& e) {
  shell::addAudioManager(e, "AudioManager", "sounds/music_loop.wav");
  auto& manager = e.createObject("Manager");
  auto& start = manager.addComponent<vhht_start>();
  auto& menu = manager.addComponent<MenuLink>();
  auto& quit = manager.addComponent<xulythoatgame>();

  auto& ui = canvas(e);
  background(e, ui, "images/bg_spelling.svg");
  addProgressBadges(e, ui);
  shell::cornerButton(e, ui, "ButtonMenu", "images/icon_back.svg", {-440, 840, 0}, menu, "ButtonMenu");

  // A letter flower as the game's sign, its letter in the middle as on the flowers of the play.
  auto& flower =
      image(e, &ui,
            {.name = "Flower", .sprite = "images/flower.svg", .position = {0, 670, 0}, .size = {190, 190}})
          .gameObject();
  label(e, &flower,
        {.name = "Letter",
         .text = "A",
         .position = {0, 0, 0},
         .size = {110, 110},
         .fontSize = 84,
         .color = palette::ink,
         .bold = true});
  label(e, &ui,
        {.name = "Title",
         .text = "Hoa chữ cái",
         .position = {0, 525, 0},
         .size = {1000, 120},
         .fontSize = 92,
         .color = palette::ink,
         .bold = true});
  label(e, &ui,
        {.name = "Subtitle",
         .text = "Chạm hoa theo đúng thứ tự chữ cái của từ",
         .position = {0, 432, 0},
         .size = {980, 80},
         .fontSize = 42,
         .color = palette::ink});

  auto& choices =
      image(e, &ui,
            {.name = "WordChoice", .sprite = "images/panel.svg", .position = {0, 215, 0}, .size = {980, 340}})
          .gameObject();
  label(e, &choices,
        {.name = "Caption",
         .text = "Chọn số từ",
         .position = {0, 100, 0},
         .size = {880, 80},
         .fontSize = 52,
         .color = palette::ink,
         .bold = true});
  const ButtonDef five{.name = "btn5",
                       .sprite = "images/button_green.svg",
                       .text = "5 từ",
                       .position = {-300, -40, 0},
                       .size = {270, 160},
                       .fontSize = 60};
  ButtonDef ten = five, fifteen = five;
  ten.name = "btn10";
  ten.sprite = "images/button_blue.svg";
  ten.text = "10 từ";
  ten.position = {0, -40, 0};
  fifteen.name = "btn15";
  fifteen.sprite = "images/button_orange.svg";
  fifteen.text = "15 từ";
  fifteen.position = {300, -40, 0};
  boundButton(e, &choices, five, start, &vhht_start::btn5);
  boundButton(e, &choices, ten, start, &vhht_start::btn10);
  boundButton(e, &choices, fifteen, start, &vhht_start::btn15);

  buildItemChoicePanel(e, ui, {0, -345, 0});

  boundButton(e, &ui,
              {.name = "loadNextLevel",
               .sprite = "images/button_purple.svg",
               .text = "Chơi ngay",
               .position = {0, -810, 0},
               .size = {520, 160},
               .fontSize = 58,
               .icon = "images/icon_play.svg"},
              start, &vhht_start::loadNextLevel);

  // Said instead of starting when there is no word at all.
  auto& none =
      modal(e, ui, {.name = "panelkhongcotu", .title = "Chưa có từ", .cardSize = {900, 640}, .cardY = 0});
  auto& card = cardOf(none);
  label(e, &card,
        {.name = "Message",
         .text = "Chưa có từ nào để chơi. Hãy thêm từ của bạn rồi quay lại nhé!",
         .position = {0, 30, 0},
         .size = {780, 220},
         .fontSize = 48,
         .color = palette::ink});
  boundButton(e, &card,
              {.name = "tatthongbao",
               .sprite = "images/button_green.svg",
               .text = "Đã hiểu",
               .position = {0, -200, 0},
               .size = {380, 150},
               .fontSize = 54},
              start, &vhht_start::tatthongbao);
  start.panelkhongcotu = &none;

  auto& loading = buildLoadingPanel(e, ui);
  start.ProgressBar = &loading;
  shell::buildQuitConfirm(e, ui, quit);
  loading.setAsLastSibling();
}

}  // namespace spelling
