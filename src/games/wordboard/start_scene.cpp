// SPDX-License-Identifier: GPL-3.0-or-later
// The start screen KNTT: how the board is played, the item choice, and the start.

#include "games/wordboard/scenes.h"
#include "games/wordboard/start_game.h"
#include "learning/few_words_notice.h"
#include "learning/source_choice.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"
#include "shell/start_screen.h"

namespace wordboard {

using namespace kit;

// Builds the start screen top to bottom and wires it: the green button calls StartGame, which
// checks the words and loads the board through the loading panel, while the menu button and the
// notice's button share one MenuLink. The two components are made first because the buttons bind
// to them. StartGame gets the notice and the loading panel at the end, once they exist.
void buildStartScene(engine::Engine& e) {
  shell::StartScreen screen(e, {.background = "images/bg_board.svg"});
  auto& start = screen.manager().addComponent<StartGame>();
  auto& back = screen.manager().addComponent<MenuLink>();
  auto& ui = screen.ui();
  screen.title("Tìm cặp từ", {0, 750, 0}, 96);

  screen.rulesCard("Rules", "Chạm một từ tiếng Anh rồi chạm nghĩa của nó. Tìm đủ 10 cặp trước khi hết giờ!",
                   "images/heart.svg", {0, 485, 0}, {980, 300});

  screen.itemChoice({0, -40, 0});

  // Spans -725 to -575 (150 tall around -650), 30 below the source choice, which ends at -545, and
  // 35 above the menu button, which begins at -760.
  boundButton(e, &ui,
              {.name = "StartGameKNTT",
               .sprite = "images/button_green.svg",
               .text = "Bắt đầu",
               .position = {0, -650, 0},
               .size = {620, 150},
               .fontSize = 62,
               .icon = "images/icon_play.svg"},
              start, &StartGame::StartGameKNTT);
  boundButton(e, &ui,
              {.name = "ButtonMenu",
               .sprite = "images/button_orange.svg",
               .text = "Chọn trò khác",
               .position = {0, -830, 0},
               .size = {620, 140},
               .fontSize = 50,
               .icon = "images/icon_back.svg"},
              back, &MenuLink::ButtonMenu);

  learning::addSourceChoice(e, ui, {0, -485, 0}, {620, 120});  // where the words come from; under the notices

  // Shown instead of starting when the built-in words cannot fill a board.
  const auto notice = screen.notice(
      "thongbaotu", "Chưa đủ từ",
      "Trò chơi cần 10 từ có sẵn nhưng chưa đọc được đủ. Hãy dùng “Kiểm tra máy” ở menu rồi thử lại nhé!",
      "ButtonMenu", "Về menu");
  notice.button->bind(back, &MenuLink::ButtonMenu);
  learning::nameSourceOn(*notice.panel);
  // StartGame tests this reference before each use; left unset, a press with too few words would
  // do nothing the player can see.
  start.thongbaotu = notice.panel;

  // loadNextLevel() hands this panel to startLoading().
  start.ProgressBar = &screen.loadingPanel();
}

}  // namespace wordboard
