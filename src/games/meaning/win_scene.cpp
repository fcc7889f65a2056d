// The results of the meaning quiz: the outcome, the board of words and answers, the totals and
// the ways out.

#include "games/meaning/look.h"
#include "games/meaning/scenes.h"
#include "games/meaning/score_board_spdd.h"
#include "shell/scenes/common.h"

namespace meaning {

using namespace kit;

namespace {

constexpr Color kCaption{0.45f, 0.4f, 0.55f, 1};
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

// A caption and a value label side by side on a pill; returns the value label.
engine::Text& total(Engine& e, GameObject& parent, const char* name, const char* icon, const char* caption,
                    float captionWidth, Vec3 at, float width) {
  auto& box = image(e, &parent,
                    {.name = std::string(name) + "Box",
                     .sprite = "",
                     .position = at,
                     .size = {width, 96},
                     .tint = look::pill})
                  .gameObject();
  float x = -width / 2 + 20;
  if (icon) {
    image(e, &box, {.name = "Icon", .sprite = icon, .position = {x + 36, 0, 0}, .size = {72, 72}});
    x += 84;
  }
  label(e, &box,
        {.name = "Caption",
         .text = caption,
         .position = {x + captionWidth / 2, 0, 0},
         .size = {captionWidth, 90},
         .fontSize = 34,
         .color = kCaption,
         .bold = true,
         .halign = engine::HAlign::Left});
  const float valueLeft = x + captionWidth + 12;
  const float valueWidth = width / 2 - 16 - valueLeft;
  return label(e, &box,
               {.name = name,
                .text = "",
                .position = {valueLeft + valueWidth / 2, 0, 0},
                .size = {valueWidth, 90},
                .fontSize = 50,
                .color = palette::ink,
                .bold = true,
                .halign = engine::HAlign::Left});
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
  const float columns[] = {-295, 30, 320};
  const float widths[] = {320, 290, 260};
  const char* headers[] = {"Từ đã nghe", "Bạn chọn", "Nghĩa đúng"};
  for (int i = 0; i < 3; ++i)
    label(e, &card,
          {.name = std::string("Header") + std::to_string(i + 1),
           .text = headers[i],
           .position = {columns[i], top - 35, 0},
           .size = {widths[i], 70},
           .fontSize = 38,
           .color = kCaption,
           .bold = true,
           .halign = engine::HAlign::Left});
  auto& row = image(e, &card,
                    {.name = "row",
                     .sprite = "",
                     .position = {0, top - 70 - kRowHeight / 2, 0},
                     .size = {910, kRowHeight},
                     .tint = {0.42f, 0.36f, 0.79f, 0.1f}})
                  .gameObject();
  const char* names[] = {ScoreBoardSPDD::kWordLabel, ScoreBoardSPDD::kAnswerLabel,
                         ScoreBoardSPDD::kMeaningLabel};
  for (int i = 0; i < 3; ++i)
    label(e, &row,
          {.name = names[i],
           .text = "",
           .position = {columns[i], 0, 0},
           .size = {widths[i], kRowHeight - 6},
           .fontSize = 34,
           .color = palette::ink,
           .bold = i == 0,
           .halign = engine::HAlign::Left});
  row.setActive(false);
  board.row = &row;
  board.thongbao = &label(e, &card,
                          {.name = "thongbao",
                           .text = "",
                           .position = {0, 0, 0},
                           .size = {880, 200},
                           .fontSize = 48,
                           .color = palette::ink,
                           .bold = true});

  // The totals after the settlement.
  board.dung = &total(e, ui, "dung", "images/tick.svg", "Câu đúng", 214, {-258, -600, 0}, 500);
  board.tien = &total(e, ui, "tien", "images/coin.svg", "Xu cược", 170, {258, -600, 0}, 500);
  board.cap = &total(e, ui, "cap", "images/star.svg", "Cấp", 76, {-344, -715, 0}, 328);
  board.tongdiem = &total(e, ui, "tongdiem", nullptr, "Điểm", 104, {0, -715, 0}, 328);
  board.tongtien = &total(e, ui, "tongtien", "images/coin.svg", "Xu", 50, {344, -715, 0}, 328);

  struct Way {
    const char* name;
    const char* text;
    const char* sprite;
    void (SetButtonSPDD::*go)();
  };
  const Way ways[] = {{"PlayAgain", "Chơi lại", "images/button_green.svg", &SetButtonSPDD::PlayAgain},
                      {"Menu", "Menu", "images/button_blue.svg", &SetButtonSPDD::Menu},
                      {"Home", "Trang chủ", "images/button_orange.svg", &SetButtonSPDD::Home}};
  float x = -345;
  for (const Way& w : ways) {
    boundButton(e, &ui,
                {.name = w.name,
                 .sprite = w.sprite,
                 .text = w.text,
                 .position = {x, -850, 0},
                 .size = {330, 140},
                 .fontSize = 46},
                buttons, w.go);
    x += 345;
  }
}

}  // namespace meaning
