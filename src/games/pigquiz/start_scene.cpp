// SPDX-License-Identifier: GPL-3.0-or-later
// The pig quiz start screen: how to play, the number of questions, the item choice and the way
// back to the menu.

#include "games/pigquiz/scenes.h"
#include "games/pigquiz/start_g1.h"
#include "kit/kit.h"
#include "learning/few_words_notice.h"
#include "learning/source_choice.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"
#include "shell/start_screen.h"

namespace pigquiz {

using namespace kit;

void buildStart(engine::Engine& e) {
  shell::StartScreen screen(e, {.background = "images/bg_pig.svg", .badges = false});
  auto& start = screen.manager().addComponent<Start_G1>();
  auto& back = screen.manager().addComponent<MenuLink>();
  auto& ui = screen.ui();
  shell::cornerButton(e, ui, "ButtonMenu", "images/icon_back.svg", {-440, 860, 0}, back, "ButtonMenu");
  screen.title("Chú heo", {0, 840, 0});

  screen.rulesCard("HowToPlay",
                   "Nghe từ tiếng Anh rồi dẫn bạn nhỏ chạm vào chú heo mang từ đó, hoặc bấm nút có từ đó.",
                   "images/pig.svg", {0, 560, 0}, {980, 360});

  label(e, &ui,
        {.name = "ChooseCaption",
         .text = "Chọn số câu hỏi",
         .position = {0, 320, 0},
         .size = {900, 90},
         .fontSize = 56,
         .bold = true});
  const auto counts =
      screen.countChoice(ui, {"socau_5cau", "socau_10cau", "socau_15cau"}, "câu", {0, 180, 0});
  counts[0]->bind(start, &Start_G1::socau_5cau);
  counts[1]->bind(start, &Start_G1::socau_10cau);
  counts[2]->bind(start, &Start_G1::socau_15cau);

  screen.itemChoice({0, -320, 0});

  learning::addSourceChoice(e, ui, {0, -830, 0}, {620, 140});  // where the words come from; under the notices

  // Shown instead of starting when the word database has fewer than two different words.
  const auto notice =
      screen.notice("thongbaotu", "Chưa đủ từ",
                    "Trò chơi cần ít nhất hai từ khác nhau. Hãy thêm từ trong “Từ của tôi” rồi quay lại nhé!",
                    "ButtonMenu", "Về menu");
  notice.button->bind(back, &MenuLink::ButtonMenu);
  learning::nameSourceOn(*notice.panel);
  start.thongbaotu = notice.panel;

  start.ProgressBar = &screen.loadingPanel();
}

}  // namespace pigquiz
