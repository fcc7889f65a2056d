// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics screen "ThongKe": totals, answers per day over two weeks, accuracy per game and
// the most-missed words with a speaker each; a friendly empty state before the first answer.

#include "kit/kit.h"
#include "kit/layout.h"
#include "learning/bang_thong_ke.h"
#include "learning/learning_record.h"
#include "learning/review_entry.h"
#include "learning/scenes.h"
#include "shell/loading.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"
#include "shell/start_screen.h"

namespace learning {

using namespace kit;

namespace {

// Builds the statistics screen as a tree of objects with placeholder contents such as zero-height
// bars and empty fills. buildThongKe creates one BangThongKe board first; each section builder
// then adds its part and stores references to the pieces that change in that board. Nothing here
// reads the learning record. The board's lists are filled in loop order, so an entry's index is
// its day, game or row.
constexpr Color kRight = palette::right;
constexpr Color kWrong = palette::wrong;
constexpr Color kTrack{0.88f, 0.85f, 0.95f, 1};
constexpr Color kCardTint{0.97f, 0.96f, 1.0f, 0.94f};
constexpr Color kMuted = palette::muted;

// Returns the new card's object so that callers can hang their parts on it; their positions are
// then relative to the card. The title sits 40 units below the top edge: a card 440 high puts it
// at y = 180.
GameObject& card(Engine& e, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                 const std::string& title) {
  auto& c = image(e, &parent, {.name = name, .position = at, .size = size, .tint = kCardTint}).gameObject();
  label(e, &c,
        {.name = "Title",
         .text = title,
         .position = {0, size.y / 2 - 40, 0},
         .size = {size.x - 40, 60},
         .fontSize = 40,
         .bold = true});
  return c;
}

void totals(Engine& e, GameObject& content, BangThongKe& board) {
  // Three cells of 320 and two gaps of 20 come to 1000, the width of the cards below, so the edges
  // line up.
  const GridDef tiles{.columns = 3, .cell = {320, 150}, .gap = {20, 0}, .centre = {0, 700, 0}};
  // Each entry carries the address of the board field its number label belongs to, which lets one
  // loop fill three different fields.
  const struct {
    const char* name;
    const char* caption;
    engine::Ref<engine::Text>* field;
  } items[] = {{"tongcau", "câu đã trả lời", &board.tongcau},
               {"tuluyen", "từ đã luyện", &board.tuluyen},
               {"tuthuoc", "từ đã thuộc", &board.tuthuoc}};
  for (int i = 0; i < 3; ++i) {
    auto& tile = image(e, &content,
                       {.name = std::string(items[i].name) + "Tile",
                        .position = gridCell(tiles, i, 3),
                        .size = tiles.cell,
                        .tint = kCardTint})
                     .gameObject();
    *items[i].field = &label(e, &tile,
                             {.name = items[i].name,
                              .text = "0",
                              .position = {0, 22, 0},
                              .size = {300, 80},
                              .fontSize = 64,
                              .bold = true});
    label(e, &tile,
          {.name = "Caption",
           .text = items[i].caption,
           .position = {0, -42, 0},
           .size = {300, 50},
           .fontSize = 32,
           .color = kMuted});
  }
}

void dayChart(Engine& e, GameObject& content, BangThongKe& board) {
  // The sections are placed by hand and leave little room: this card covers y 165 to 605, the
  // tiles above begin at 625 and the games card below ends at 155. A change of height here means
  // moving the neighbours too.
  auto& c = card(e, content, "Chart", {0, 385, 0}, {1000, 440}, "14 ngày qua");
  // The bars stand on a base line; their own units are those of the card.
  const float base = BangThongKe::kChartBase, left = -400, step = 62;
  image(e, &c, {.name = "BaseLine", .position = {0, base - 2, 0}, .size = {880, 4}, .tint = kMuted});
  image(e, &c,
        {.name = "TopLine",
         .position = {0, base + BangThongKe::kChartHeight, 0},
         .size = {880, 2},
         .tint = kTrack});
  board.truccao = &label(e, &c,
                         {.name = "truccao",
                          .text = "1",
                          .position = {-455, base + BangThongKe::kChartHeight, 0},
                          .size = {70, 40},
                          .fontSize = 28,
                          .color = kMuted});
  for (int i = 0; i < LearningStats::kDays; ++i) {
    // Columns are 62 apart and 40 wide, which leaves 22 between them: day 0 is centred on -380,
    // day 1 on -318 and day 13 on 426.
    const float x = left + i * step + 20;
    board.cotdung.push_back(&image(
        e, &c,
        {.name = "cotdung" + std::to_string(i), .position = {x, base, 0}, .size = {40, 0}, .tint = kRight}));
    board.cotsai.push_back(&image(
        e, &c,
        {.name = "cotsai" + std::to_string(i), .position = {x, base, 0}, .size = {40, 0}, .tint = kWrong}));
    // A label is 110 wide but columns are only 62 apart, so neighbours would overlap; with the
    // even ones hidden, those shown are 124 apart.
    auto& date = label(e, &c,
                       {.name = "ngay" + std::to_string(i),
                        .position = {x, base - 28, 0},
                        .size = {110, 40},
                        .fontSize = 24,
                        .color = kMuted});
    // Every other date, so that they stay readable on a phone.
    date.gameObject().setActive(i % 2 == 1);
    // Hidden labels are stored too, so that index i means the same day here as in cotdung and
    // cotsai.
    board.ngay.push_back(&date);
  }
  image(e, &c, {.name = "RightKey", .position = {-150, -190, 0}, .size = {30, 30}, .tint = kRight});
  label(e, &c,
        {.name = "RightCaption",
         .text = "đúng",
         .position = {-70, -190, 0},
         .size = {110, 44},
         .fontSize = 30,
         .halign = engine::HAlign::Left});
  image(e, &c, {.name = "WrongKey", .position = {60, -190, 0}, .size = {30, 30}, .tint = kWrong});
  label(e, &c,
        {.name = "WrongCaption",
         .text = "sai",
         .position = {140, -190, 0},
         .size = {110, 44},
         .fontSize = 30,
         .halign = engine::HAlign::Left});
}

void gameAccuracy(Engine& e, GameObject& content, BangThongKe& board) {
  auto& c = card(e, content, "Games", {0, 25, 0}, {1000, 260}, "Độ chính xác theo trò chơi");
  // This order fixes the meaning of the indexes in thanhgame and tilegame: whatever fills them has
  // to go through the games in the same order.
  const char* games[] = {kMeaningQuiz, kSpelling, kPigQuiz, kWordBoard};
  for (int i = 0; i < 4; ++i) {
    // Rows fall at 45, -5, -55 and -105. The card's lower edge is at -130, so a fifth row at -155
    // would lie outside it.
    const float y = 45 - i * 50.0f;
    label(e, &c,
          {.name = std::string("GameName") + std::to_string(i),
           .text = gameTitle(games[i]),
           .position = {-330, y, 0},
           .size = {280, 46},
           .fontSize = 32,
           .halign = engine::HAlign::Left});
    image(e, &c,
          {.name = "Track" + std::to_string(i), .position = {40, y, 0}, .size = {380, 30}, .tint = kTrack});
    // Same place and size as the track beneath, so the share is shown by fillAmount alone and the
    // track stays visible where the bar is not filled.
    auto& bar = image(
        e, &c,
        {.name = "thanhgame" + std::to_string(i), .position = {40, y, 0}, .size = {380, 30}, .tint = kRight});
    bar.fillAmount = 0;
    board.thanhgame.push_back(&bar);
    board.tilegame.push_back(&label(e, &c,
                                    {.name = "tilegame" + std::to_string(i),
                                     .text = "chưa chơi",
                                     .position = {365, y, 0},
                                     .size = {240, 46},
                                     .fontSize = 30,
                                     .color = kMuted,
                                     .halign = engine::HAlign::Right}));
  }
}

void missedWords(Engine& e, GameObject& content, BangThongKe& board) {
  auto& c = card(e, content, "Missed", {0, -455, 0}, {1000, 660}, "Các từ hay sai nhất");
  // Five rows of 104 with four gaps of 8 take 552, from 246 down to -306, which clears the title
  // above and the card's lower edge at -330.
  const GridDef rows{.columns = 2, .cell = {470, 104}, .gap = {20, 8}, .centre = {0, -30, 0}};
  // The cell formula gives 0, 2, 4, 6, 8 for the first five words and 1, 3, 5, 7, 9 for the next
  // five. It holds for ten words at most: i = 10 would give cell 2 again, which i = 1 already has.
  for (int i = 0; i < LearningStats::kMostMissed; ++i) {
    // Down the left column first, then the right one.
    const int cell = (i % 5) * 2 + i / 5;
    auto& row = image(e, &c,
                      {.name = "tusai" + std::to_string(i),
                       .position = gridCell(rows, cell, 10),
                       .size = rows.cell,
                       .tint = {1, 1, 1, 0.9f}})
                    .gameObject();
    auto& speaker = button(e, &row,
                           {.name = "doc" + std::to_string(i),
                            .sprite = "images/button_round.svg",
                            .position = {-180, 0, 0},
                            .size = {88, 88},
                            .icon = "images/icon_speaker.svg"});
    // The row number goes along with the press, so doc can tell which word is meant; it is the
    // row's index in tusai as well.
    speaker.bind(board, &BangThongKe::doc, i);
    // The board is handed only the row, not this label or the two after it. Code that fills them
    // has to reach them through the row, where the names Word, Meaning and Misses tell them apart.
    label(e, &row,
          {.name = "Word",
           .position = {-10, 20, 0},
           .size = {230, 52},  // clear of the misses on its right
           .fontSize = 38,
           .bold = true,
           .halign = engine::HAlign::Left});
    label(e, &row,
          {.name = "Meaning",
           .position = {40, -26, 0},
           .size = {330, 44},
           .fontSize = 28,
           .color = kMuted,
           .halign = engine::HAlign::Left});
    label(e, &row,
          {.name = "Misses",
           .position = {180, 20, 0},
           .size = {110, 44},
           .fontSize = 28,
           .color = kWrong,
           .bold = true,
           .halign = engine::HAlign::Right});
    board.tusai.push_back(&row);
  }
}

void emptyState(Engine& e, GameObject& ui, BangThongKe& board, ButtonInfo& info) {
  // Hangs on ui beside the content object instead of inside it, so that either can be shown
  // without the other through board.trong and board.noidung. Neither is hidden here.
  auto& box =
      image(e, &ui,
            {.name = "trong", .sprite = "images/panel.svg", .position = {0, 80, 0}, .size = {900, 900}})
          .gameObject();
  image(e, &box,
        {.name = "Picture", .sprite = "images/deco_owl.svg", .position = {0, 220, 0}, .size = {260, 260}});
  label(e, &box,
        {.name = "Heading",
         .text = "Chưa có gì để thống kê",
         .position = {0, 20, 0},
         .size = {800, 90},
         .fontSize = 54,
         .bold = true});
  label(e, &box,
        {.name = "Hint",
         .text = "Hãy chơi một trò: mỗi câu trả lời sẽ được ghi lại ở đây để bạn biết từ nào đã thuộc, từ "
                 "nào cần ôn thêm.",
         .position = {0, -140, 0},
         .size = {760, 220},
         .fontSize = 38});
  boundButton(e, &box,
              {.name = "MenuGame",
               .text = "Chơi ngay",
               .position = {0, -330, 0},
               .size = {460, 140},
               .fontSize = 48,
               .icon = "images/icon_play.svg"},
              info, &ButtonInfo::MenuGame);
  board.trong = &box;
}

}  // namespace

void buildThongKe(engine::Engine& e) {
  shell::StartScreen screen(e, {.background = "images/bg_plain.svg", .music = "", .badges = false});
  auto& info = screen.manager().addComponent<ButtonInfo>();
  // The board has to exist before the section builders run, since they write into its fields and
  // lists.
  auto& board = screen.manager().addComponent<BangThongKe>();
  auto& ui = screen.ui();
  screen.title("Thống kê học tập", {0, 865, 0}, 72);
  auto& content = e.createObject("noidung", &ui);
  board.noidung = &content;
  totals(e, content, board);
  dayChart(e, content, board);
  gameAccuracy(e, content, board);
  missedWords(e, content, board);
  emptyState(e, ui, board, info);

  boundButton(e, &ui,
              {.name = "LoadSceneInfo",
               .sprite = "images/button_orange.svg",
               .text = "Trang chủ",
               .position = {0, -860, 0},
               .size = {440, 120},
               .fontSize = 44,
               .icon = "images/icon_home.svg"},
              info, &ButtonInfo::LoadSceneInfo);
  addReviewEntry(e, ui,
                 {.name = "OnTap",
                  .sprite = "images/button_green.svg",
                  .position = {385, -860, 0},
                  .size = {290, 120},
                  .fontSize = 40});
  info.ProgressBar = &screen.loadingPanel();
}

// Registers the builder, not a finished screen: the objects come into being only when buildThongKe
// is called with an engine.
void registerScenes(engine::SceneRegistry& registry) { registry.add(scenes::ThongKe, buildThongKe); }

}  // namespace learning
