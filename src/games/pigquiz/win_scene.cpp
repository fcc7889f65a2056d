// The pig quiz results (scene win_CHRR): the verdict with its pictures, the play's right answers,
// points and coins, the new totals, the board of questions, the three ways on and the share
// control.

#include "games/pigquiz/scenes.h"
#include "games/pigquiz/scoreboard_phatam.h"
#include "kit/kit.h"
#include "kit/layout.h"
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

// A caption whose value the board appends after a tab.
engine::Text& caption(engine::Engine& e, GameObject& card, const std::string& name, const std::string& text,
                      Vec3 at) {
  return label(e, &card,
               {.name = name,
                .text = text,
                .position = at,
                .size = {430, 70},
                .fontSize = 42,
                .halign = engine::HAlign::Left});
}

// A total: a small caption over a value.
engine::Text& total(engine::Engine& e, GameObject& card, const std::string& name, const std::string& text,
                    float x) {
  label(e, &card,
        {.name = name + "Caption", .text = text, .position = {x, 26, 0}, .size = {300, 50}, .fontSize = 34});
  return label(
      e, &card,
      {.name = name, .text = "0", .position = {x, -28, 0}, .size = {300, 64}, .fontSize = 50, .bold = true});
}

}  // namespace

void buildWin(engine::Engine& e) {
  shell::addAudioManager(e, "AudioManager", "");
  auto& ui = canvas(e);
  background(e, ui, "images/bg_results.svg");
  label(e, &ui,
        {.name = "Title",
         .text = "Kết quả",
         .position = {0, 865, 0},
         .size = {600, 120},
         .fontSize = 84,
         .bold = true});

  auto& board =
      image(e, &ui,
            {.name = "Board", .sprite = "images/panel.svg", .position = {0, -120, 0}, .size = {1020, 1320}});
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
  auto& figures = board.gameObject();
  script.dung = &caption(e, figures, "dung", "Số câu đúng:", {-250, 590, 0});
  script.diem = &caption(e, figures, "diem", "Điểm:", {250, 590, 0});
  script.tien = &caption(e, figures, "tien", "Xu:", {-250, 520, 0});
  script.tienbonus = &caption(e, figures, "tienbonus", "Xu thưởng:", {250, 520, 0});
  auto& totals = image(
      e, &figures,
      {.name = "tongket", .position = {0, 415, 0}, .size = {940, 120}, .tint = {0.94f, 0.91f, 1.0f, 1}});
  script.tongket = &totals.gameObject();
  script.cap = &total(e, totals.gameObject(), "cap", "Cấp", -310);
  script.tongdiem = &total(e, totals.gameObject(), "tongdiem", "Tổng điểm", 0);
  script.tongtien = &total(e, totals.gameObject(), "tongtien", "Tổng xu", 310);
  // In the totals' place when the play could not be credited.
  auto& notice = image(e, &figures,
                       {.name = "thongbaoloi",
                        .position = {0, 415, 0},
                        .size = {940, 120},
                        .tint = engine::Color::rgba8(0xff, 0xe1, 0xdc)});
  label(e, &notice.gameObject(),
        {.name = "Text",
         .text = kNotCredited,
         .position = {0, 0, 0},
         .size = {900, 110},
         .fontSize = 34,
         .color = engine::Color::rgba8(0xa3, 0x21, 0x1a),
         .bold = true});
  notice.gameObject().setActive(false);
  script.thongbaoloi = &notice.gameObject();

  // The row template: the question, the right answer (coloured by the result), the meaning.
  script.rows = {.top = 335, .bottom = -630, .rowHeight = 84, .minRowHeight = 56};
  auto& row = e.createObject("row", &figures);
  row.transform().setSize({940, 60});
  label(e, &row,
        {.name = "Tu he thong",
         .position = {-320, 0, 0},
         .size = {300, 60},
         .fontSize = 36,
         .halign = engine::HAlign::Left});
  label(e, &row,
        {.name = "Tra loi", .position = {-20, 0, 0}, .size = {280, 60}, .fontSize = 36, .bold = true});
  label(e, &row,
        {.name = "Nghia tieng viet",
         .position = {310, 0, 0},
         .size = {320, 60},
         .fontSize = 34,
         .halign = engine::HAlign::Right});
  row.setActive(false);
  script.row = &row;

  auto& buttons = e.createObject("Buttons");
  auto& go = buttons.addComponent<SetButtonCHRR>();
  boundButton(e, &ui,
              {.name = "Home",
               .sprite = "images/button_orange.svg",
               .text = "Trang chủ",
               .position = {-345, -860, 0},
               .size = {320, 140},
               .fontSize = 44,
               .icon = "images/icon_home.svg"},
              go, &SetButtonCHRR::Home);
  boundButton(e, &ui,
              {.name = "Menu",
               .sprite = "images/button_blue.svg",
               .text = "Menu",
               .position = {0, -860, 0},
               .size = {320, 140},
               .fontSize = 44,
               .icon = "images/icon_menu.svg"},
              go, &SetButtonCHRR::Menu);
  boundButton(e, &ui,
              {.name = "PlayAgain",
               .sprite = "images/button_green.svg",
               .text = "Chơi lại",
               .position = {345, -860, 0},
               .size = {320, 140},
               .fontSize = 44,
               .icon = "images/icon_replay.svg"},
              go, &SetButtonCHRR::PlayAgain);

  // The share control, in the top corner beside the title and above the verdict's pig.
  shell::addShareButton(e, ui, {440, 868, 0});
}

}  // namespace pigquiz
