// SPDX-License-Identifier: GPL-3.0-or-later
// The start screen: how many words to play, the item choice, and the loading panel.

#include "games/spelling/scenes.h"
#include "games/spelling/vhht_start.h"
#include "learning/few_words_notice.h"
#include "learning/source_choice.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"
#include "shell/start_screen.h"

namespace spelling {

using namespace kit;

// Builds the start screen and wires its buttons to the components that do the work behind them.
// The three components go on the manager object first, because the buttons below bind to their
// methods. The word counts, the play button and the notice's button call methods of vhht_start,
// which in turn receives the notice and loading panels it has to show.
void buildStart(engine::Engine& e) {
  shell::StartScreen screen(e, {.background = "images/bg_spelling.svg"});
  auto& start = screen.manager().addComponent<vhht_start>();
  auto& menu = screen.manager().addComponent<MenuLink>();
  auto& quit = screen.manager().addComponent<xulythoatgame>();
  auto& ui = screen.ui();
  shell::cornerButton(e, ui, "ButtonMenu", "images/icon_back.svg", {-440, 840, 0}, menu, "ButtonMenu");

  // A letter flower as the game's sign, its letter in the middle as on the flowers of the play.
  auto& flower =
      image(e, &ui,
            {.name = "Flower", .sprite = "images/flower.svg", .position = {0, 700, 0}, .size = {170, 170}})
          .gameObject();
  label(e, &flower,
        {.name = "Letter",
         .text = "A",
         .position = {0, 0, 0},
         .size = {110, 110},
         .fontSize = 84,
         .color = palette::ink,
         .bold = true});
  screen.title("Hoa chữ cái", {0, 555, 0});
  label(e, &ui,
        {.name = "Subtitle",
         .text = "Chạm hoa theo đúng thứ tự chữ cái của từ",
         .position = {0, 470, 0},
         .size = {980, 80},
         .fontSize = 42,
         .color = palette::ink});

  auto& choices =
      image(e, &ui,
            {.name = "WordChoice", .sprite = "images/panel.svg", .position = {0, 260, 0}, .size = {980, 300}})
          .gameObject();
  label(e, &choices,
        {.name = "Caption",
         .text = "Chọn số từ",
         .position = {0, 85, 0},
         .size = {880, 80},
         .fontSize = 52,
         .color = palette::ink,
         .bold = true});
  const auto counts = screen.countChoice(choices, {"btn5", "btn10", "btn15"}, "từ", {0, -40, 0}, 60);
  // The indexes rely on counts keeping the order of the names passed above, so that each button
  // gets its own method.
  counts[0]->bind(start, &vhht_start::btn5);
  counts[1]->bind(start, &vhht_start::btn10);
  counts[2]->bind(start, &vhht_start::btn15);

  screen.itemChoice({0, -265, 0});

  // Plays with the count vhht_start already holds; the button passes none itself.
  boundButton(e, &ui,
              {.name = "loadNextLevel",
               .sprite = "images/button_purple.svg",
               .text = "Chơi ngay",
               .position = {0, -855, 0},
               .size = {520, 150},
               .fontSize = 58,
               .icon = "images/icon_play.svg"},
              start, &vhht_start::loadNextLevel);

  learning::addSourceChoice(e, ui, {0, -700, 0}, {620, 120});  // where the words come from; under the notices

  // Said instead of starting when there is no word at all.
  const auto none = screen.notice("panelkhongcotu", "Chưa có từ",
                                  "Chưa có từ nào để chơi. Hãy thêm từ của bạn rồi quay lại nhé!",
                                  "tatthongbao", "Đã hiểu");
  // Closing only hides the panel; the learner stays on this screen.
  none.button->bind(start, &vhht_start::tatthongbao);
  learning::nameSourceOn(*none.panel);
  // LevelCoroutine shows this panel and returns when the word source gives nothing; left unset,
  // the tap would only be logged.
  start.panelkhongcotu = none.panel;

  auto& loading = screen.loadingPanel();
  // Handed to startLoading once a word has been found.
  start.ProgressBar = &loading;
  shell::buildQuitConfirm(e, ui, quit);
  // Last among its siblings, the panel is drawn over the quit dialog, which was built after it;
  // without this the dialog would lie on top.
  loading.setAsLastSibling();
}

}  // namespace spelling
