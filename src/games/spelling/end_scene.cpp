// The results: the win or lose pictures, the play's earnings, the new totals, the board of
// words with the player's answers, and the ways out.

#include "games/spelling/scenes.h"
#include "games/spelling/score_board.h"
#include "kit/text_fit.h"
#include "shell/scenes/common.h"

namespace spelling {

using namespace kit;

namespace {

constexpr Color kPillTint{1, 1, 1, 0.85f};
constexpr Color kRowTint{1, 1, 1, 0.55f};
constexpr float kBoardWidth = 1020;

engine::Text& caption(Engine& e, GameObject& parent, const char* name, const char* text, Vec3 at) {
  return label(e, &parent,
               {.name = name,
                .text = text,
                .position = at,
                .size = {440, 70},
                .fontSize = 44,
                .color = palette::ink,
                .bold = true,
                .halign = engine::HAlign::Left});
}

// A total after the play: a small caption over the number.
engine::Text& total(Engine& e, GameObject& ui, const char* name, const char* title, const char* icon,
                    float x) {
  auto& pill = image(e, &ui,
                     {.name = std::string(name) + "Pill",
                      .sprite = "",
                      .position = {x, 395, 0},
                      .size = {320, 130},
                      .tint = kPillTint})
                   .gameObject();
  label(e, &pill,
        {.name = "Caption",
         .text = title,
         .position = {0, 38, 0},
         .size = {300, 50},
         .fontSize = 34,
         .color = palette::ink});
  image(e, &pill, {.name = "Icon", .sprite = icon, .position = {-105, -20, 0}, .size = {66, 66}});
  return label(e, &pill,
               {.name = name,
                .text = "0",
                .position = {35, -20, 0},
                .size = {210, 70},
                .fontSize = 50,
                .color = palette::ink,
                .bold = true,
                .halign = engine::HAlign::Left});
}

}  // namespace

void buildEnd(engine::Engine& e) {
  shell::addAudioManager(e, "AudioManager", "");
  auto& manager = e.createObject("Manager");
  auto& exit = manager.addComponent<PanelExit>();

  auto& ui = canvas(e);
  background(e, ui, "images/bg_results.svg");
  label(e, &ui,
        {.name = "Title",
         .text = "Kết quả",
         .position = {0, 830, 0},
         .size = {440, 120},
         .fontSize = 84,
         .color = palette::ink,
         .bold = true});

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
         .color = {0.13f, 0.55f, 0.25f, 1},
         .bold = true});
  label(e, &lose,
        {.name = "Caption",
         .text = "Cố lên lần sau nhé!",
         .position = {290, -130, 0},
         .size = {700, 60},
         .fontSize = 44,
         .color = {0.8f, 0.2f, 0.2f, 1},
         .bold = true});
  for (auto* o : {&win, &dauwin, &lose, &daulose}) o->setActive(false);

  // The play's earnings: the board appends each value to its caption.
  auto& earnings =
      image(e, &ui,
            {.name = "Earnings", .sprite = "images/panel.svg", .position = {0, 565, 0}, .size = {1020, 180}})
          .gameObject();
  auto& soTu = caption(e, earnings, "txtSoTu", "Từ đúng:", {-255, 38, 0});
  auto& diem = caption(e, earnings, "txtDiem", "Điểm:", {255, 38, 0});
  auto& tien = caption(e, earnings, "txtTien", "Xu:", {-255, -38, 0});
  auto& bonus = caption(e, earnings, "txtTienBonus", "Xu thưởng: +", {255, -38, 0});

  auto& level = total(e, ui, "txtLevel", "Cấp độ", "images/star.svg", -345);
  auto& points = total(e, ui, "txtTongDiem", "Tổng điểm", "images/star.svg", 0);
  auto& coins = total(e, ui, "txtTongTien", "Tổng xu", "images/coin.svg", 345);

  // The board of words: a header, then one row per word (15 rows fit).
  image(e, &ui,
        {.name = "BoardCard",
         .sprite = "images/panel.svg",
         .position = {0, -230, 0},
         .size = {kBoardWidth + 20, 1000}});
  const float columnX[] = {-320, 10, 330};
  const float columnW = 330;
  const char* headers[] = {"Từ", "Bạn trả lời", "Nghĩa"};
  for (int i = 0; i < 3; ++i)
    label(e, &ui,
          {.name = std::string("Header") + std::to_string(i),
           .text = headers[i],
           .position = {columnX[i], 220, 0},
           .size = {columnW, 60},
           .fontSize = 38,
           .color = palette::ink,
           .bold = true});

  auto& boardObject = e.createObject("ScoreBoard", &ui);
  auto& board = boardObject.addComponent<ScoreBoard>();
  board.rows = {.top = 185, .bottom = -670, .rowHeight = 80, .minRowHeight = 56, .x = 0};
  auto& row =
      image(e, &boardObject,
            {.name = "row", .sprite = "", .position = {}, .size = {kBoardWidth - 40, 72}, .tint = kRowTint})
          .gameObject();
  const char* cells[] = {"Tu he thong", "Tra loi", "Nghia tieng viet"};
  for (int i = 0; i < 3; ++i)
    label(e, &row,
          {.name = cells[i],
           .text = "",
           .position = {columnX[i], 0, 0},
           .size = {columnW, 60},
           .fontSize = 37,
           .color = palette::ink,
           .bold = i != 2});
  row.setActive(false);

  board.row = &row;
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
  boundButton(e, &ui,
              {.name = "playAgain",
               .sprite = "images/button_green.svg",
               .text = "Chơi lại",
               .position = {-345, -830, 0},
               .size = {320, 150},
               .fontSize = 42},
              exit, &PanelExit::playAgain);
  boundButton(e, &ui,
              {.name = "Menu",
               .sprite = "images/button_blue.svg",
               .text = "Menu",
               .position = {0, -830, 0},
               .size = {320, 150},
               .fontSize = 42},
              exit, &PanelExit::Menu);
  boundButton(e, &ui,
              {.name = "Home",
               .sprite = "images/button_orange.svg",
               .text = "Trang chủ",
               .position = {345, -830, 0},
               .size = {320, 150},
               .fontSize = 42},
              exit, &PanelExit::Home);
  shell::cornerButton(e, ui, "ActivePanelExit", "images/icon_exit.svg", {-460, 860, 0}, exit,
                      "ActivePanelExit");
  // A picture of the results to show a friend: the corner opposite the exit control.
  shell::addShareButton(e, ui, {460, 860, 0});
  shell::buildExitPanel(
      e, ui, exit, "Bạn muốn đi đâu?",
      {{"Exit", "Thoát game", "images/button_red.svg"}, {"Cancel", "Ở lại", "images/button_green.svg"}});

  // Said when the play could not be credited.
  auto& notCredited =
      modal(e, ui, {.name = "thongbaoloi", .title = "Chưa lưu được", .cardSize = {900, 700}, .cardY = 0});
  auto& card = cardOf(notCredited);
  fitLabel(label(e, &card,
                 {.name = "Message",
                  .text = ScoreBoard::kNotCredited,
                  .position = {0, 40, 0},
                  .size = {780, 300},
                  .fontSize = 46,
                  .color = palette::ink}),
           46, 30);
  boundButton(e, &card,
              {.name = "tatthongbao",
               .sprite = "images/button_green.svg",
               .text = "Đã hiểu",
               .position = {0, -225, 0},
               .size = {380, 150},
               .fontSize = 54},
              board, &ScoreBoard::tatthongbao);
  board.thongbaoloi = &notCredited;
}

}  // namespace spelling
