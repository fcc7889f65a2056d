// SPDX-License-Identifier: GPL-3.0-or-later
// The setup screen of the meaning quiz: the stake, the question count and the refusal panels.

#include "games/meaning/look.h"
#include "games/meaning/scenes.h"
#include "games/meaning/start_g.h"
#include "learning/few_words_notice.h"
#include "learning/source_choice.h"
#include "progress/coin_texts.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"
#include "shell/start_screen.h"

namespace meaning {

using namespace kit;

namespace {

// Returns the box, not the field: Start_G keeps the box in its gameObject and searches it for the
// InputField, so the field must stay on this object or below it.
GameObject& stakeInput(Engine& e, GameObject& card) {
  auto& box = image(e, &card,
                    {.name = "gameObject",
                     .sprite = "images/card.svg",
                     .position = {0, 130, 0},
                     .size = {720, 150},
                     .tint = look::inputBox,
                     .takesPresses = true})
                  .gameObject();
  image(e, &box,
        {.name = "CoinIcon", .sprite = "images/coin.svg", .position = {-290, 0, 0}, .size = {96, 96}});
  auto& text = label(e, &box,
                     {.name = "Text",
                      .text = "",
                      .position = {40, 0, 0},
                      .size = {520, 120},
                      .fontSize = 64,
                      .color = palette::ink,
                      .bold = true});
  auto& hint = label(e, &box,
                     {.name = "Placeholder",
                      .text = "Nhập số xu cược",
                      .position = {40, 0, 0},
                      .size = {520, 120},
                      .fontSize = 48,
                      .color = palette::muted});
  auto& field = box.addComponent<engine::InputField>();
  field.textLabel = &text;
  field.placeholderLabel = &hint;
  field.digitsOnly = true;
  // Nine digits reach 999999999 at most, below the 2147483647 that Start_G::parseStake can return;
  // a tenth digit could pass that limit and make it return none.
  field.characterLimit = 9;  // any stake the record file can hold
  field.setFocused(true);
  return box;
}

}  // namespace

// Builds the screen and hands its parts to Start_G. The confirm buttons and the no-coins panel
// must be set before Start_G::start runs, because that call attaches the buttons' listeners and
// may open the panel.
void buildStartSpdd(Engine& e) {
  shell::StartScreen screen(e, {.background = "images/bg_meaning.svg"});
  auto& start = screen.manager().addComponent<Start_G>();
  // Start_G::update reads this key: if one of the refusal panels is open the key closes it, and
  // otherwise it tries the stake.
  screen.manager().addComponent<engine::GameKeys>().keys = {"return"};  // Enter starts the play
  auto& menu = screen.manager().addComponent<MenuLink>();
  auto& ui = screen.ui();
  shell::cornerButton(e, ui, "ButtonMenu", "images/icon_back.svg", {-452, 870, 0}, menu, "ButtonMenu");
  image(
      e, &ui,
      {.name = "Picture", .sprite = "images/menu_meaning.svg", .position = {0, 620, 0}, .size = {260, 260}});
  screen.title("Nghe chọn nghĩa", {0, 430, 0}, 88, look::onSky);

  // Children are placed relative to the card, so the input at y 130 lands at -180 + 130 = -50 on
  // the screen. Moving the card moves all its labels and buttons with it.
  auto& card =
      image(
          e, &ui,
          {.name = "StakeCard", .sprite = "images/panel.svg", .position = {0, -180, 0}, .size = {960, 1020}})
          .gameObject();
  label(e, &card,
        {.name = "StakeCaption",
         .text = "Đặt cược",
         .position = {0, 400, 0},
         .size = {860, 100},
         .fontSize = 64,
         .color = palette::ink,
         .bold = true});
  // This promise matches ScoreBoardSPDD::start, where a single question not answered right loses
  // the stake; change both together.
  label(e, &card,
        {.name = "Rules",
         .text = "Đúng hết thì thắng số xu cược,\nsai một câu là mất số xu đó.",
         .position = {0, 290, 0},
         .size = {860, 110},
         .fontSize = 40,
         .color = palette::ink});
  start.gameObject = &stakeInput(e, card);
  // Why a stake starts nothing, right under the input it speaks of.
  start.lydo = &label(e, &card,
                      {.name = "lydo",
                       .text = "",
                       .position = {0, 25, 0},
                       .size = {900, 80},
                       .fontSize = 34,
                       .color = look::warning});
  start.lydo->gameObject().setActive(false);
  label(e, &card,
        {.name = "CountCaption",
         .text = "Chọn số câu hỏi để bắt đầu",
         .position = {0, -50, 0},
         .size = {860, 90},
         .fontSize = 48,
         .color = palette::ink,
         .bold = true});
  const auto counts =
      screen.countChoice(card, {"socau_5cau", "socau_10cau", "socau_15cau"}, "câu", {0, -190, 0}, 54);
  // A press both sets the count and tries to start, so there is no separate start button. The
  // order of the names above must match these indexes, or a button would start another count than
  // its name says.
  counts[0]->bind(start, &Start_G::socau_5cau);
  counts[1]->bind(start, &Start_G::socau_10cau);
  counts[2]->bind(start, &Start_G::socau_15cau);
  // The numbers repeat Play_G::kSecondsPerQuestion and Play_G::kListens by hand, so a change there
  // must be made here too.
  label(e, &card,
        {.name = "Seconds",
         .text = "Mỗi câu có 10 giây, mỗi từ được nghe 3 lần.",
         .position = {0, -330, 0},
         .size = {860, 80},
         .fontSize = 38,
         .color = palette::ink});
  // Left empty here because Start_G::update fills it from the current count, for example "Enter:
  // chơi 5 câu" when socauhoi is 5.
  start.phimtat = &label(e, &card,
                         {.name = "phimtat",
                          .text = "",
                          .position = {0, -415, 0},
                          .size = {860, 70},
                          .fontSize = 34,
                          .color = palette::muted});

  learning::addSourceChoice(e, ui, {0, -830, 0}, {620, 140});  // where the words come from; under the notices

  // The confirm buttons of this notice and the next two are not bound here: Start_G::setButton
  // clears their listeners and attaches closePanel, so a listener added here would be lost.
  const auto noStake = screen.notice("modalPanel", "Chưa nhập số xu",
                                     "Hãy nhập số xu muốn cược rồi chọn số câu hỏi.", "XacNhanBnt", "Đồng ý");
  start.modalPanel = noStake.panel;
  start.XacNhanBnt = noStake.button;
  // Opens for a stake above the coins owned or below 0: with 50 coins, 60 or -5. A stake of 0 gets
  // the line under the input instead.
  const auto badStake = screen.notice("modalPanel_tongtien", "Số xu không hợp lệ",
                                      "Số xu cược phải lớn hơn 0 và không quá số xu bạn đang có.",
                                      "XacNhanBnt_checktien", "Đồng ý");
  start.modalPanel_tongtien = badStake.panel;
  start.XacNhanBnt_checktien = badStake.button;
  const auto fewWords =
      screen.notice("modalPanel_thieutu", "Chưa đủ từ",
                    "Chưa có đủ từ để chơi. Hãy thêm từ ở mục \"Từ của tôi\" trong menu rồi thử lại.",
                    "XacNhanBnt_thieutu", "Đã hiểu");
  learning::nameSourceOn(*fewWords.panel);
  start.modalPanel_thieutu = fewWords.panel;
  start.XacNhanBnt_thieutu = fewWords.button;
  const auto noCoins =
      screen.notice("hetxu", "Chưa có xu", std::string(Start_G::kNoCoins) + " " + progress::kHowToEarnCoins,
                    "ButtonMenu", "Chơi trò khác");
  // Start_G::setButton does not handle this button, so it is bound here. It leads to the menu
  // because a player without coins has no stake to make on this screen.
  noCoins.button->bind(menu, &MenuLink::ButtonMenu);
  start.hetxu = noCoins.panel;
  // A damaged record: what is wrong, and the way to the check that repairs it.
  auto& damaged = modal(
      e, ui, {.name = "modalPanel_hoso", .title = "Hồ sơ bị hỏng", .cardSize = {900, 640}, .cardY = 40});
  auto& damagedCard = cardOf(damaged);
  label(e, &damagedCard,
        {.name = "Message",
         .text = Start_G::kRecordDamaged,
         .position = {0, 40, 0},
         .size = {780, 230},
         .fontSize = 46});
  // Spans x -400 to -100, and the next button -70 to 410: a gap of 30, with both inside the card's
  // half width of 450. Its closing action comes from Start_G::setButton.
  start.XacNhanBnt_hoso = &button(e, &damagedCard,
                                  {.name = "XacNhanBnt_hoso",
                                   .sprite = "images/button_green.svg",
                                   .text = "Đóng",
                                   .position = {-250, -200, 0},
                                   .size = {300, 140},
                                   .fontSize = 52});
  boundButton(e, &damagedCard,
              {.name = "moKiemTraMay",
               .sprite = "images/button_orange.svg",
               .text = "Kiểm tra máy",
               .position = {170, -200, 0},
               .size = {480, 140},
               .fontSize = 52},
              start, &Start_G::moKiemTraMay);
  start.modalPanel_hoso = &damaged;

  // While this panel is active Start_G::update ignores Enter, so a second press cannot start
  // another load. It must be inactive on arrival, or the key would do nothing.
  auto& loading = screen.loadingPanel();
  start.ProgressBar = &loading;
}

}  // namespace meaning
