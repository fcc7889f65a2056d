// The pig quiz start screen: how to play, the number of questions, the item choice and the way
// back to the menu.

#include "games/pigquiz/scenes.h"
#include "games/pigquiz/start_g1.h"
#include "kit/kit.h"
#include "learning/source_choice.h"
#include "progress/screens/item_choice_panel.h"
#include "shell/loading.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"

namespace pigquiz {

using namespace kit;

void buildStart(engine::Engine& e) {
  shell::addAudioManager(e, "AudioManager", "sounds/music_loop.wav");
  auto& manager = e.createObject("Manager");
  auto& start = manager.addComponent<Start_G1>();
  auto& back = manager.addComponent<MenuLink>();

  auto& ui = canvas(e);
  background(e, ui, "images/bg_pig.svg");
  shell::cornerButton(e, ui, "ButtonMenu", "images/icon_back.svg", {-440, 860, 0}, back, "ButtonMenu");
  label(e, &ui,
        {.name = "Title",
         .text = "Chú heo",
         .position = {0, 840, 0},
         .size = {700, 130},
         .fontSize = 92,
         .bold = true});

  // How to play, on a card with the pig and the character.
  auto& how =
      image(e, &ui,
            {.name = "HowToPlay", .sprite = "images/panel.svg", .position = {0, 560, 0}, .size = {980, 360}});
  image(e, &how.gameObject(),
        {.name = "Player", .sprite = "images/player.svg", .position = {-370, 20, 0}, .size = {170, 187}});
  image(e, &how.gameObject(),
        {.name = "Pig", .sprite = "images/pig.svg", .position = {370, 20, 0}, .size = {200, 167}});
  label(e, &how.gameObject(),
        {.name = "HowText",
         .text = "Nghe từ tiếng Anh rồi dẫn bạn nhỏ chạm vào chú heo mang từ đó, hoặc bấm nút có từ đó.",
         .position = {0, 10, 0},
         .size = {540, 300},
         .fontSize = 40});

  label(e, &ui,
        {.name = "ChooseCaption",
         .text = "Chọn số câu hỏi",
         .position = {0, 320, 0},
         .size = {900, 90},
         .fontSize = 56,
         .bold = true});
  boundButton(e, &ui,
              {.name = "socau_5cau",
               .sprite = "images/button_green.svg",
               .text = "5 câu",
               .position = {-335, 180, 0},
               .size = {300, 160},
               .fontSize = 52},
              start, &Start_G1::socau_5cau);
  boundButton(e, &ui,
              {.name = "socau_10cau",
               .sprite = "images/button_orange.svg",
               .text = "10 câu",
               .position = {0, 180, 0},
               .size = {300, 160},
               .fontSize = 52},
              start, &Start_G1::socau_10cau);
  boundButton(e, &ui,
              {.name = "socau_15cau",
               .sprite = "images/button_purple.svg",
               .text = "15 câu",
               .position = {335, 180, 0},
               .size = {300, 160},
               .fontSize = 52},
              start, &Start_G1::socau_15cau);

  buildItemChoicePanel(e, ui, {0, -320, 0});

  // Shown instead of starting when the word database has fewer than two different words.
  auto& notice =
      modal(e, ui, {.name = "thongbaotu", .title = "Chưa đủ từ", .cardSize = {900, 640}, .cardY = 60});
  auto& card = cardOf(notice);
  label(e, &card,
        {.name = "Text",
         .text = "Trò chơi cần ít nhất hai từ khác nhau. Hãy thêm từ trong “Từ của tôi” rồi quay lại nhé!",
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

  learning::addSourceChoice(e, ui, {0, -830, 0}, {620, 140});  // where the words come from
  start.ProgressBar = &buildLoadingPanel(e, ui);
}

}  // namespace pigquiz
