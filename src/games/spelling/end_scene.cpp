// SPDX-License-Identifier: GPL-3.0-or-later
// The results: the win or lose pictures, the play's earnings, the new totals, the board of
// words with the player's answers, and the ways out.

#include "games/spelling/scenes.h"
#include "games/spelling/score_board.h"
#include "kit/results.h"
#include "kit/save_line.h"
#include "learning/record_notice.h"
#include "shell/scenes/common.h"

namespace spelling {

using namespace kit;

namespace {
constexpr float kBoardWidth = 1020;
}  // namespace

void buildEnd(engine::Engine& e) {
  shell::addAudioManager(e, "AudioManager", "");
  auto& manager = e.createObject("Manager");
  auto& exit = manager.addComponent<PanelExit>();

  auto& ui = resultsCanvas(e);

  // Pictures: a trophy and a happy face for a perfect round, a sad face and a cross otherwise,
  // between the title and the corner controls (exit on the left, share on the right).
  auto& win =
      image(e, &ui,
            {.name = "win", .sprite = "images/trophy.svg", .position = {-290, 825, 0}, .size = {150, 150}})
          .gameObject();
  auto& dauwin = image(e, &ui,
                       {.name = "dauwin",
                        .sprite = "images/effect_happy.svg",
                        .position = {290, 825, 0},
                        .size = {150, 150}})
                     .gameObject();
  auto& lose =
      image(e, &ui,
            {.name = "lose", .sprite = "images/sad_face.svg", .position = {-290, 825, 0}, .size = {140, 140}})
          .gameObject();
  auto& daulose = image(e, &ui,
                        {.name = "daulose",
                         .sprite = "images/effect_sad.svg",
                         .position = {290, 825, 0},
                         .size = {140, 140}})
                      .gameObject();
  label(e, &win,
        {.name = "Caption",
         .text = "Tuyệt vời! Đúng hết rồi!",
         .position = {290, -130, 0},
         .size = {700, 60},
         .fontSize = 44,
         .color = palette::right,
         .bold = true});
  label(e, &lose,
        {.name = "Caption",
         .text = "Cố lên lần sau nhé!",
         .position = {290, -130, 0},
         .size = {700, 60},
         .fontSize = 44,
         .color = palette::wrong,
         .bold = true});
  for (auto* o : {&win, &dauwin, &lose, &daulose}) o->setActive(false);

  // The play's earnings: the board appends each value to its caption.
  auto& earnings =
      image(e, &ui,
            {.name = "Earnings", .sprite = "images/panel.svg", .position = {0, 570, 0}, .size = {1020, 210}})
          .gameObject();
  auto& soTu = valueCaption(e, earnings, "txtSoTu", "Từ đúng:", {-240, 30, 0}, 400, 40);
  auto& diem = valueCaption(e, earnings, "txtDiem", "Điểm:", {250, 30, 0}, 400, 40);
  auto& tien = valueCaption(e, earnings, "txtTien", "Xu:", {-240, -30, 0}, 400, 40);
  auto& bonus = valueCaption(e, earnings, "txtTienBonus", "Xu thưởng: +", {250, -30, 0}, 400, 40);

  // The totals after the credit, or in their place the notice that the play was not credited.
  auto& totals = e.createObject("tongket", &ui);
  totals.transform().setLocalPosition({0, 395, 0});
  auto& level = totalPill(
      e, totals,
      {.name = "txtLevel", .caption = "Cấp độ", .icon = "images/star.svg", .position = {-345, 0, 0}});
  auto& points =
      totalPill(e, totals, {.name = "txtTongDiem", .caption = "Tổng điểm", .icon = "images/tick.svg"});
  auto& coins = totalPill(
      e, totals,
      {.name = "txtTongTien", .caption = "Tổng xu", .icon = "images/coin.svg", .position = {345, 0, 0}});
  auto& notCredited = notCreditedNotice(e, ui, {0, 395, 0}, {kBoardWidth, 130});

  // The board of words: a header, then one row per word (15 rows fit).
  image(e, &ui,
        {.name = "BoardCard",
         .sprite = "images/panel.svg",
         .position = {0, -230, 0},
         .size = {kBoardWidth + 20, 1000}});
  auto& boardObject = e.createObject("ScoreBoard", &ui);
  auto& board = boardObject.addComponent<ScoreBoard>();
  board.rows = {.top = 185, .bottom = -670, .rowHeight = 80, .minRowHeight = 56, .x = 0};
  const BoardDef boardDef{.columns = {{.name = "Tu he thong",
                                       .heading = "Từ",
                                       .x = -310,
                                       .width = 290,
                                       .align = engine::HAlign::Center,
                                       .bold = true},
                                      {.name = "Tra loi",
                                       .heading = "Bạn trả lời",
                                       .x = 0,
                                       .width = 290,
                                       .align = engine::HAlign::Center,
                                       .bold = true},
                                      {.name = "Nghia tieng viet",
                                       .heading = "Nghĩa",
                                       .x = 310,
                                       .width = 290,
                                       .align = engine::HAlign::Center}},
                          .headingY = 220,
                          .rowWidth = kBoardWidth - 100,
                          .rowHeight = 72,
                          .fontSize = 37};
  boardHeadings(e, ui, boardDef);
  board.row = &boardRowTemplate(e, boardObject, boardDef);
  board.win = &win;
  board.dauwin = &dauwin;
  board.lose = &lose;
  board.daulose = &daulose;
  board.txtSoTu = &soTu;
  board.txtDiem = &diem;
  board.txtTien = &tien;
  board.txtTienBonus = &bonus;
  board.txtLevel = &level;
  board.txtTongDiem = &points;
  board.txtTongTien = &coins;

  // Ways out.
  const ResultsButtons ways = resultsButtons(e, ui, {.playAgain = "playAgain"});
  ways.playAgain->bind(exit, &PanelExit::playAgain);
  ways.menu->bind(exit, &PanelExit::Menu);
  ways.home->bind(exit, &PanelExit::Home);
  shell::cornerButton(e, ui, "ActivePanelExit", "images/icon_exit.svg", {-460, 860, 0}, exit,
                      "ActivePanelExit");
  // A picture of the results to show a friend: the corner opposite the exit control.
  shell::addShareButton(e, ui, {460, 860, 0});
  shell::buildExitPanel(
      e, ui, exit, "Bạn muốn đi đâu?",
      {{"Exit", "Thoát game", "images/button_red.svg"}, {"Cancel", "Ở lại", "images/button_green.svg"}});

  // Between the totals and the board: whether the play's credit has been saved.
  saveLine(e, ui, {0, 300, 0}, kBoardWidth);

  board.tongket = &totals;
  board.thongbaoloi = &notCredited;
  // Said once when the answers of the play could not go into the learning record.
  learning::addRecordNotice(e, ui);
}

}  // namespace spelling
