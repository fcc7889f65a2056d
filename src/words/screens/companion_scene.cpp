// SPDX-License-Identifier: GPL-3.0-or-later
// The "my words" screen: the way to the companion dictionary, how many own words the player has,
// and, on the desktop, where there is no companion app, the panel that adds and removes them.

#include "kit/kit.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"
#include "words/screens/companion_link.h"
#include "words/screens/own_words_panel.h"

namespace words {

using namespace kit;

namespace {

// Puts the whole screen together in code and registers the builder under scenes::aa. The scripts
// sit on one Manager object, except BtnDict, which sits on its own button, and the visible parts
// hang below the canvas. References set here join the two sides: the editor gets the counter it
// refreshes after a change, the counter gets its label, and BtnDict gets the panel it opens. The
// order follows these links, since a widget can only be bound to a script that already exists.
void buildAa(engine::Engine& e) {
  auto& manager = e.createObject("Manager");
  auto& db = manager.addComponent<init_db>();
  auto& menu = manager.addComponent<MenuManager>();
  auto& links = manager.addComponent<MenuLink>();
  auto& count = manager.addComponent<OwnWordCount>();
  auto& editor = manager.addComponent<OwnWordsEditor>();
  editor.count = &count;

  auto& ui = canvas(e);
  background(e, ui, "images/bg_plain.svg");
  label(e, &ui,
        {.name = "Title",
         .text = "Từ của tôi",
         .position = {0, 800, 0},
         .size = {1000, 130},
         .fontSize = 86,
         .bold = true});
  image(e, &ui,
        {.name = "DictIcon",
         .sprite = "images/icon_dict.svg",
         .position = {0, 610, 0},
         .size = {190, 190},
         .tint = palette::ink});

  auto& card =
      image(e, &ui,
            {.name = "Card", .sprite = "images/panel.svg", .position = {0, 170, 0}, .size = {960, 560}})
          .gameObject();
  label(e, &card,
        {.name = "About",
         .text = "Các trò chơi hỏi từ của bạn trước, rồi mới đến từ có sẵn. Bấm \"Thêm, xoá từ\" để thêm "
                 "từ mới, xoá từ hay nhập từ một tệp CSV.",
         .position = {0, 80, 0},
         .size = {840, 260},
         .fontSize = 42});
  // Left without text here; OwnWordCount::refresh fills it when the scene starts and after each
  // reload of the editor's list.
  count.countLabel =
      &label(e, &card, {.name = "countLabel", .position = {0, -150, 0}, .size = {840, 90}, .bold = true});

  boundButton(e, &ui,
              {.name = "checkZuvovOvez",
               .text = "Mở từ điển",
               .position = {0, -260, 0},
               .size = {640, 170},
               .fontSize = 56,
               .icon = "images/icon_book.svg"},
              db, &init_db::checkZuvovOvez);
  // Created without a handler, unlike the button above: its script is a component of the button's
  // own object, so it can be added and bound only once the button exists.
  auto& dictButton = button(e, &ui,
                            {.name = "BtnDict",
                             .sprite = "images/button_purple.svg",
                             .text = "Thêm, xoá từ",
                             .position = {0, -470, 0},
                             .size = {640, 170},
                             .fontSize = 56,
                             .icon = "images/icon_guide.svg"});
  auto& dict = dictButton.gameObject().addComponent<BtnDict>();
  dictButton.bind(dict, &BtnDict::checkZuvovOvez);

  shell::menuAndHomeButtons(e, ui, links, menu);

  // Comes after the BtnDict component, because the panel's closing button is bound to it. The same
  // call fills the editor's widget references, which its start() needs.
  dict.panelInfo = &buildOwnWordsPanel(e, ui, dict, editor);
}

}  // namespace

void registerCompanionScenes(engine::SceneRegistry& registry) { registry.add(scenes::aa, buildAa); }

}  // namespace words
