// The start screen KNTT: how the board is played, the item choice, and the start.

#include "games/wordboard/scenes.h"
#include "games/wordboard/start_game.h"
#include "progress/screens/item_choice_panel.h"
#include "progress/screens/level_display.h"
#include "shell/loading.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"

namespace wordboard {

using namespace kit;

void buildStartScene(engine::Engine& e) {
  shell::addAudioManager(e, "AudioManager", "sounds/music_loop.wav");
  auto& manager = e.createObject("Manager");
  auto& start = manager.addComponent<StartGame>();
  auto& back = manager.addComponent<MenuLink>();

  auto& ui = canvas(e);
  background(e, ui, "images/bg_board.svg");
  addProgressBadges(e, ui);
  label(e, &ui,
        {.name = "Title",
         .text = "Tìm cặp từ",
         .position = {0, 720, 0},
         .size = {1000, 130},
         .fontSize = 96,
         .color = palette::ink,
         .bold = true});

  auto& rules =
      image(e, &ui,
            {.name = "Rules", .sprite = "images/panel.svg", .position = {0, 440, 0}, .size = {980, 330}})
          .gameObject();
  image(e, &rules,
        {.name = "RulesIcon", .sprite = "images/heart.svg", .position = {-370, 0, 0}, .size = {150, 150}});
  label(e, &rules,
        {.name = "RulesText",
         .text = "Chạm một từ tiếng Anh rồi chạm nghĩa của nó. Tìm đủ 10 cặp trước khi hết giờ!",
         .position = {80, 0, 0},
         .size = {720, 260},
         .fontSize = 46,
         .color = palette::ink,
         .bold = false,
         .halign = engine::HAlign::Left});

  buildItemChoicePanel(e, ui, {0, -110, 0});

  boundButton(e, &ui,
              {.name = "StartGameKNTT",
               .sprite = "images/button_green.svg",
               .text = "Bắt đầu",
               .position = {0, -590, 0},
               .size = {620, 170},
               .fontSize = 62,
               .icon = "images/icon_play.svg"},
              start, &StartGame::StartGameKNTT);
  boundButton(e, &ui,
              {.name = "ButtonMenu",
               .sprite = "images/button_orange.svg",
               .text = "Chọn trò khác",
               .position = {0, -790, 0},
               .size = {620, 150},
               .fontSize = 50,
               .icon = "images/icon_back.svg"},
              back, &MenuLink::ButtonMenu);

  // Shown instead of starting when the built-in words cannot fill a board.
  auto& notice =
      modal(e, ui, {.name = "thongbaotu", .title = "Chưa đủ từ", .cardSize = {900, 640}, .cardY = 60});
  auto& card = cardOf(notice);
  label(e, &card,
        {.name = "Text",
         .text = "Trò chơi cần 10 từ có sẵn nhưng chưa đọc được đủ. Hãy dùng “Kiểm tra máy” ở menu rồi thử "
                 "lại nhé!",
         .position = {0, 20, 0},
         .size = {780, 260},
         .fontSize = 46});
  boundButton(e, &card,
              {.name = "ButtonMenu",
               .sprite = "images/button_blue.svg",
               .text = "Về menu",
               .position = {0, -215, 0},
               .size = {440, 150},
               .fontSize = 54},
              back, &MenuLink::ButtonMenu);
  start.thongbaotu = &notice;

  start.ProgressBar = &buildLoadingPanel(e, ui);
}

}  // namespace wordboard
