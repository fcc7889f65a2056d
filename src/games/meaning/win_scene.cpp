// SPDX-License-Identifier: GPL-3.0-or-later
// The results of the meaning quiz: the outcome, the board of words and answers, the totals and
// the ways out.

#include "games/meaning/look.h"
#include "games/meaning/scenes.h"
#include "games/meaning/score_board_spdd.h"
#include "kit/results.h"
#include "kit/save_line.h"
#include "learning/record_notice.h"
#include "shell/scenes/common.h"

namespace meaning {

using namespace kit;

namespace {

constexpr float kBoardHeight = 1160;
constexpr float kRowHeight = 72;

// A banner with a picture and a line of text, hidden until the board shows it; its sound plays
// when it is shown.
GameObject& outcome(Engine& e, GameObject& ui, const char* name, const char* text, const char* clip) {
  auto& banner = label(e, &ui,
                       {.name = name,
                        .text = text,
                        .position = {-10, 800, 0},
                        .size = {640, 140},
                        .fontSize = 68,
                        .color = look::onSky,
                        .bold = true})
                     .gameObject();
  auto& sound = banner.addComponent<engine::AudioSource>();
  sound.clip = clip;
  sound.playOnAwake = true;
  banner.setActive(false);
  return banner;
}

GameObject& picture(Engine& e, GameObject& ui, const char* name, const char* sprite) {
  auto& p = image(e, &ui, {.name = name, .sprite = sprite, .position = {-430, 800, 0}, .size = {160, 160}})
                .gameObject();
  p.setActive(false);
  return p;
}

}  // namespace

void buildWinSpdd(Engine& e) {
  auto& manager = e.createObject("Manager");
  auto& board = manager.addComponent<ScoreBoardSPDD>();
  auto& buttons = manager.addComponent<SetButtonSPDD>();

  auto& ui = canvas(e);
  background(e, ui, "images/bg_meaning.svg");
  board.win = &outcome(e, ui, "win", "Thắng cược rồi!", "sounds/win.wav");
  board.lose = &outcome(e, ui, "lose", "Thua cược rồi!", "sounds/lose.wav");
  board.dauwin = &picture(e, ui, "dauwin", "images/trophy.svg");
  board.daulose = &picture(e, ui, "daulose", "images/sad_face.svg");
  // The outcome's line: its picture on the left, the share control on the right.
  shell::addShareButton(e, ui, {445, 800, 0});

  // The board: a header, then one row per word (15 rows fit).
  auto& card = image(e, &ui,
                     {.name = "Board",
                      .sprite = "images/panel.svg",
                      .position = {0, 60, 0},
                      .size = {1040, kBoardHeight}})
                   .gameObject();
  const float top = kBoardHeight / 2 - 30;
  // Inside the card's inner frame (about 920 wide).
  const BoardDef boardDef{
      .columns = {{.name = ScoreBoardSPDD::kWordLabel,
                   .heading = "Từ đã nghe",
                   .x = -295,
                   .width = 320,
                   .bold = true},
                  {.name = ScoreBoardSPDD::kAnswerLabel, .heading = "Bạn chọn", .x = 30, .width = 290},
                  {.name = ScoreBoardSPDD::kMeaningLabel, .heading = "Nghĩa đúng", .x = 320, .width = 260}},
      .headingY = top - 35,
      .rowWidth = 910,
      .rowHeight = kRowHeight,
      .fontSize = 34};
  boardHeadings(e, card, boardDef);
  auto& row = boardRowTemplate(e, card, boardDef);
  row.transform().setLocalPosition({0, top - 70 - kRowHeight / 2, 0});
  board.row = &row;
  board.thongbao = &label(e, &card,
                          {.name = "thongbao",
                           .text = "",
                           .position = {0, 0, 0},
                           .size = {880, 200},
                           .fontSize = 48,
                           .color = palette::ink,
                           .bold = true});

  // The totals after the settlement, or in their place the notice that it could not be saved.
  auto& totals = e.createObject("tongket", &ui);
  board.dung = &totalPill(e, totals,
                          {.name = "dung",
                           .caption = "Câu đúng",
                           .icon = "images/tick.svg",
                           .position = {-258, -585, 0},
                           .size = {500, 120}});
  board.tien = &totalPill(e, totals,
                          {.name = "tien",
                           .caption = "Xu cược",
                           .icon = "images/coin.svg",
                           .position = {258, -585, 0},
                           .size = {500, 120}});
  board.cap = &totalPill(e, totals,
                         {.name = "cap",
                          .caption = "Cấp",
                          .icon = "images/star.svg",
                          .position = {-345, -712, 0},
                          .size = {320, 120}});
  board.tongdiem = &totalPill(e, totals,
                              {.name = "tongdiem",
                               .caption = "Điểm",
                               .icon = "images/tick.svg",
                               .position = {0, -712, 0},
                               .size = {320, 120}});
  board.tongtien = &totalPill(e, totals,
                              {.name = "tongtien",
                               .caption = "Xu",
                               .icon = "images/coin.svg",
                               .position = {345, -712, 0},
                               .size = {320, 120}});
  board.thongbaoloi = &notCreditedNotice(e, ui, {0, -650, 0}, {1010, 250});
  board.tongket = &totals;

  // Between the outcome's line and the board: whether the settled stake has been saved.
  saveLine(e, ui, {0, 682, 0});

  const ResultsButtons ways = resultsButtons(e, ui);
  ways.playAgain->bind(buttons, &SetButtonSPDD::PlayAgain);
  ways.menu->bind(buttons, &SetButtonSPDD::Menu);
  ways.home->bind(buttons, &SetButtonSPDD::Home);
  // Said once when the answers of the play could not go into the learning record.
  learning::addRecordNotice(e, ui);
}

}  // namespace meaning
