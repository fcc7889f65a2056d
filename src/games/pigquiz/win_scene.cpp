// The pig quiz results (scene win_CHRR): the verdict with its pictures, the play's right answers,
// points and coins, the new totals, the board of questions, the three ways on and the share
// control.

#include "games/pigquiz/scenes.h"
#include "games/pigquiz/scoreboard_phatam.h"
#include "kit/kit.h"
#include "kit/layout.h"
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

// A caption whose value the board appends after a tab; the board fits its font to the width.
engine::Text& caption(engine::Engine& e, GameObject& card, const std::string& name, const std::string& text,
                      Vec3 at, float width) {
  return label(e, &card,
               {.name = name,
                .text = text,
                .position = at,
                .size = {width, 60},
                .fontSize = ScoreboardPhatam::kCaptionFont,
                .halign = engine::HAlign::Left});
}

// A total: a small caption over a value.
engine::Text& total(engine::Engine& e, GameObject& card, const std::string& name, const std::string& text,
                    float x) {
  label(e, &card,
        {.name = name + "Caption", .text = text, .position = {x, 24, 0}, .size = {260, 44}, .fontSize = 32});
  return label(
      e, &card,
      {.name = name, .text = "0", .position = {x, -22, 0}, .size = {260, 56}, .fontSize = 46, .bold = true});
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
  script.dung = &caption(e, figures, "dung", "Câu đúng:", {-kInner / 2 - 5, 548, 0}, kInner - 10);
  script.diem = &caption(e, figures, "diem", "Điểm:", {kInner / 2 + 15, 548, 0}, kInner - 30);
  script.tien = &caption(e, figures, "tien", "Xu:", {-kInner / 2 - 5, 484, 0}, kInner - 10);
  script.tienbonus = &caption(e, figures, "tienbonus", "Xu thưởng:", {kInner / 2 + 15, 484, 0}, kInner - 30);
  auto& totals = image(e, &figures,
                       {.name = "tongket",
                        .position = {0, 384, 0},
                        .size = {2 * kInner, 100},
                        .tint = {0.94f, 0.91f, 1.0f, 1}});
  script.tongket = &totals.gameObject();
  script.cap = &total(e, totals.gameObject(), "cap", "Cấp", -290);
  script.tongdiem = &total(e, totals.gameObject(), "tongdiem", "Tổng điểm", 0);
  script.tongtien = &total(e, totals.gameObject(), "tongtien", "Tổng xu", 290);
  // In the totals' place when the play could not be credited.
  auto& notice = image(e, &figures,
                       {.name = "thongbaoloi",
                        .position = {0, 384, 0},
                        .size = {2 * kInner, 100},
                        .tint = engine::Color::rgba8(0xff, 0xe1, 0xdc)});
  label(e, &notice.gameObject(),
        {.name = "Text",
         .text = kNotCredited,
         .position = {0, 0, 0},
         .size = {2 * kInner - 30, 96},
         .fontSize = 32,
         .color = engine::Color::rgba8(0xa3, 0x21, 0x1a),
         .bold = true});
  notice.gameObject().setActive(false);
  script.thongbaoloi = &notice.gameObject();

  // The columns of the rows: the question, the right answer (coloured by the result), the meaning.
  struct Column {
    const char* name;
    const char* heading;
    float x, width;
    engine::HAlign align;
  };
  const Column columns[] = {{"Tu he thong", "Câu hỏi", -270, 300, engine::HAlign::Left},
                            {"Tra loi", "Đáp án", 0, 240, engine::HAlign::Center},
                            {"Nghia tieng viet", "Nghĩa", 275, 310, engine::HAlign::Right}};
  const Color muted{0.23f, 0.18f, 0.29f, 0.6f};
  for (const Column& c : columns)
    label(e, &figures,
          {.name = std::string(c.name) + "Heading",
           .text = c.heading,
           .position = {c.x, 304, 0},
           .size = {c.width, 44},
           .fontSize = 30,
           .color = muted,
           .bold = true,
           .halign = c.align});
  script.rows = {.top = 278, .bottom = -576, .rowHeight = 84, .minRowHeight = ScoreboardPhatam::kRowHeight};
  auto& row = e.createObject("row", &figures);
  row.transform().setSize({2 * kInner, ScoreboardPhatam::kRowHeight});
  for (const Column& c : columns)
    label(e, &row,
          {.name = c.name,
           .position = {c.x, 0, 0},
           .size = {c.width, ScoreboardPhatam::kRowHeight},
           .fontSize = ScoreboardPhatam::kRowFont,
           .bold = c.align == engine::HAlign::Center,
           .halign = c.align});
  row.setActive(false);
  script.row = &row;

  // The ways on, in the order of the other games' results.
  auto& go = e.createObject("Buttons").addComponent<SetButtonCHRR>();
  boundButton(e, &ui,
              {.name = "PlayAgain",
               .sprite = "images/button_green.svg",
               .text = "Chơi lại",
               .position = {-350, -860, 0},
               .size = {320, 140},
               .fontSize = 42},
              go, &SetButtonCHRR::PlayAgain);
  boundButton(e, &ui,
              {.name = "Menu",
               .sprite = "images/button_blue.svg",
               .text = "Menu",
               .position = {0, -860, 0},
               .size = {320, 140},
               .fontSize = 42},
              go, &SetButtonCHRR::Menu);
  boundButton(e, &ui,
              {.name = "Home",
               .sprite = "images/button_orange.svg",
               .text = "Trang chủ",
               .position = {350, -860, 0},
               .size = {320, 140},
               .fontSize = 42},
              go, &SetButtonCHRR::Home);

  // The share control, in the top corner beside the title and above the verdict's pig.
  shell::addShareButton(e, ui, {440, 868, 0});
  // Said once when the answers of the play could not go into the learning record.
  learning::addRecordNotice(e, ui);
}

}  // namespace pigquiz
