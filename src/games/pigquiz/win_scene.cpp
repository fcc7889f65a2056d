// SPDX-License-Identifier: GPL-3.0-or-later
// The pig quiz results (scene win_CHRR): the verdict with its pictures, the play's right answers,
// points and coins, the new totals, the board of questions, the three ways on and the share
// control.

#include "games/pigquiz/scenes.h"
#include "games/pigquiz/scoreboard_phatam.h"
#include "kit/kit.h"
#include "kit/layout.h"
#include "kit/results.h"
#include "kit/save_line.h"
#include "learning/record_notice.h"
#include "shell/scenes/common.h"

namespace pigquiz {

using namespace kit;

namespace {

// A verdict: a picture, the pig, a line of text, and the sound that plays when it shows.
void verdict(engine::Engine& e, GameObject& ui, const char* name, const char* pigName, const char* picture,
             const char* pigPicture, const char* text, const char* sound, GameObject*& shown,
             GameObject*& pig) {
  auto& v = image(e, &ui, {.name = name, .sprite = picture, .position = {-330, 690, 0}, .size = {200, 200}});
  label(e, &v.gameObject(),
        {.name = "Verdict",
         .text = text,
         .position = {330, 0, 0},
         .size = {400, 160},
         .fontSize = 52,
         .bold = true});
  soundObject(e, &v.gameObject(), "Sound", sound);
  auto& p =
      image(e, &ui, {.name = pigName, .sprite = pigPicture, .position = {350, 690, 0}, .size = {230, 192}});
  v.gameObject().setActive(false);
  p.gameObject().setActive(false);
  shown = &v.gameObject();
  pig = &p.gameObject();
}

}  // namespace

void buildWin(engine::Engine& e) {
  shell::addAudioManager(e, "AudioManager", "");
  auto& ui = resultsCanvas(e);

  // The board's picture has a frame: everything on it stays inside kInner (half width) and
  // between its top and bottom edges below.
  auto& board =
      image(e, &ui,
            {.name = "Board", .sprite = "images/panel.svg", .position = {0, -110, 0}, .size = {1020, 1340}});
  auto& script = board.gameObject().addComponent<ScoreboardPhatam>();
  GameObject *win, *heowin, *lose, *heolose;
  verdict(e, ui, "win", "heowin", "images/trophy.svg", "images/pig.svg", "Tuyệt vời!\nĐúng hết rồi!",
          "sounds/win.wav", win, heowin);
  verdict(e, ui, "lose", "heolose", "images/sad_face.svg", "images/pig.svg", "Cố lên nhé!", "sounds/lose.wav",
          lose, heolose);
  script.win = win;
  script.heowin = heowin;
  script.lose = lose;
  script.heolose = heolose;

  // The play's figures, two by two, and the totals after the credit.
  constexpr float kInner = 430;
  auto& figures = board.gameObject();
  script.dung = &valueCaption(e, figures, "dung", "Câu đúng:", {-kInner / 2 - 5, 548, 0}, kInner - 10,
                              ScoreboardPhatam::kCaptionFont);
  script.diem = &valueCaption(e, figures, "diem", "Điểm:", {kInner / 2 + 15, 548, 0}, kInner - 30,
                              ScoreboardPhatam::kCaptionFont);
  script.tien = &valueCaption(e, figures, "tien", "Xu:", {-kInner / 2 - 5, 484, 0}, kInner - 10,
                              ScoreboardPhatam::kCaptionFont);
  script.tienbonus = &valueCaption(e, figures, "tienbonus", "Xu thưởng:", {kInner / 2 + 15, 484, 0},
                                   kInner - 30, ScoreboardPhatam::kCaptionFont);
  auto& totals = e.createObject("tongket", &figures);
  totals.transform().setLocalPosition({0, 384, 0});
  totals.transform().setSize({2 * kInner, 110});
  script.tongket = &totals;
  script.cap = &totalPill(e, totals,
                          {.name = "cap",
                           .caption = "Cấp",
                           .icon = "images/star.svg",
                           .position = {-290, 0, 0},
                           .size = {270, 110}});
  script.tongdiem = &totalPill(
      e, totals, {.name = "tongdiem", .caption = "Tổng điểm", .icon = "images/tick.svg", .size = {270, 110}});
  script.tongtien = &totalPill(e, totals,
                               {.name = "tongtien",
                                .caption = "Tổng xu",
                                .icon = "images/coin.svg",
                                .position = {290, 0, 0},
                                .size = {270, 110}});
  // In the totals' place when the play could not be credited.
  script.thongbaoloi = &notCreditedNotice(e, figures, {0, 384, 0}, {2 * kInner, 110});

  // The columns of the rows: the question, the right answer (coloured by the result), the meaning.
  const BoardDef boardDef{.columns = {{.name = "Tu he thong", .heading = "Câu hỏi", .x = -270, .width = 300},
                                      {.name = "Tra loi",
                                       .heading = "Đáp án",
                                       .x = 0,
                                       .width = 240,
                                       .align = engine::HAlign::Center,
                                       .bold = true},
                                      {.name = "Nghia tieng viet",
                                       .heading = "Nghĩa",
                                       .x = 265,
                                       .width = 310,
                                       .align = engine::HAlign::Right}},
                          .headingY = 304,
                          .rowWidth = 2 * kInner,
                          .rowHeight = ScoreboardPhatam::kRowHeight,
                          .fontSize = ScoreboardPhatam::kRowFont};
  boardHeadings(e, figures, boardDef);
  script.row = &boardRowTemplate(e, figures, boardDef);
  script.rows = {.top = 278, .bottom = -530, .rowHeight = 84, .minRowHeight = ScoreboardPhatam::kRowHeight};
  // Under the rows, inside the board's frame: whether the play's credit has been saved.
  saveLine(e, figures, {0, -565, 0}, 2 * kInner);

  // The ways on, as on the other games' results.
  auto& go = e.createObject("Buttons").addComponent<SetButtonCHRR>();
  const ResultsButtons ways = resultsButtons(e, ui);
  ways.playAgain->bind(go, &SetButtonCHRR::PlayAgain);
  ways.menu->bind(go, &SetButtonCHRR::Menu);
  ways.home->bind(go, &SetButtonCHRR::Home);

  // The share control, in the top corner beside the title and above the verdict's pig.
  shell::addShareButton(e, ui, {440, 868, 0});
  // Said once when the answers of the play could not go into the learning record.
  learning::addRecordNotice(e, ui);
}

}  // namespace pigquiz
