// SPDX-License-Identifier: GPL-3.0-or-later
// The board scene PlayKNTT: the countdown and the points above, the board of twenty buttons, the
// hearts of the pairs found below, and the pause and exit panels.

#include "games/wordboard/add_data.h"
#include "games/wordboard/board_grid.h"
#include "games/wordboard/countdown_warning.h"
#include "games/wordboard/heart_rise.h"
#include "games/wordboard/scenes.h"
#include "games/wordboard/time2.h"
#include "kit/pause.h"
#include "shell/panels.h"
#include "shell/scenes/common.h"

namespace wordboard {

using namespace kit;

namespace {

constexpr Color kChipTint{1, 1, 1, 0.82f};
// Three columns leave each button wide enough for the longest single word at a readable size.
const GridDef kBoardGrid{.columns = 3, .cell = {320, 160}, .gap = {22, 22}, .centre = {}};
constexpr Vec3 kBoardCentre{0, -20, 0};

// A counter chip: icon, caption and the number; returns the number's label.
engine::Text& chip(Engine& e, GameObject& ui, const std::string& name, const char* icon, const char* caption,
                   float x) {
  auto& back = image(e, &ui,
                     {.name = name + "Chip",
                      .sprite = "images/card.svg",
                      .position = {x, 712, 0},
                      .size = {330, 110},
                      .tint = kChipTint})
                   .gameObject();
  image(e, &back, {.name = name + "Icon", .sprite = icon, .position = {-118, 2, 0}, .size = {72, 72}});
  label(e, &back,
        {.name = name + "Caption",
         .text = caption,
         .position = {-10, 2, 0},
         .size = {130, 80},
         .fontSize = 36,
         .color = palette::ink,
         .bold = false,
         .halign = engine::HAlign::Left});
  return label(e, &back,
               {.name = name,
                .text = "0",
                .position = {95, 2, 0},
                .size = {100, 90},
                .fontSize = 54,
                .color = palette::ink,
                .bold = true,
                .halign = engine::HAlign::Right});
}

}  // namespace

void registerHeartTemplate(engine::Engine& e) {
  e.registerTemplate(kHeartTemplate, [](engine::GameObject& heart) {
    // A panel tree of its own, over the board, so that it can be copied at any point of the screen.
    heart.addComponent<engine::Canvas>().sortingOrder = 5;
    heart.transform().setSize({130, 130});
    heart.addComponent<engine::Image>().sprite = "images/heart.svg";
    heart.getComponent<engine::Image>()->raycastTarget = false;
    heart.addComponent<HeartRise>();
  });
}

void buildBoardScene(engine::Engine& e) {
  shell::addAudioManager(e, "AudioManager", "");  // the player's volume for every sound here
  auto& manager = e.createObject("Manager");
  auto& countdown = manager.addComponent<Time2>();
  auto& exit = manager.addComponent<PanelExit>();

  auto& boardObject = e.createObject("addData");
  boardObject.addComponent<engine::AudioSource>();
  auto& board = boardObject.addComponent<addData>();

  auto& ui = canvas(e);
  background(e, ui, "images/bg_board.svg");

  // Top bar: pause, the seconds left, exit.
  auto& pauseButton = button(e, &ui,
                             {.name = "OnPauseButton",
                              .sprite = "images/button_round.svg",
                              .text = "",
                              .position = {-440, 850, 0},
                              .size = {140, 140},
                              .fontSize = 40,
                              .icon = "images/icon_pause.svg"});
  // The board's music plays on the pause button's own source, so the pause silences it.
  auto& pauseSource = pauseButton.gameObject().addComponent<engine::AudioSource>();
  pauseSource.clip = "sounds/music_loop.wav";
  pauseSource.loop = true;
  pauseSource.playOnAwake = true;
  auto& pause = pauseButton.gameObject().addComponent<PauseButton>();
  pause.audio = &pauseSource;
  pauseButton.bind(pause, &PauseButton::OnPauseButton);
  shell::cornerButton(e, ui, "ActivePanelExit", "images/icon_exit.svg", {440, 850, 0}, exit,
                      "ActivePanelExit");

  auto& clock = image(e, &ui,
                      {.name = "Clock",
                       .sprite = "images/card.svg",
                       .position = {0, 850, 0},
                       .size = {400, 130},
                       .tint = kChipTint})
                    .gameObject();
  image(e, &clock,
        {.name = "ClockIcon", .sprite = "images/clock.svg", .position = {-130, 2, 0}, .size = {96, 96}});
  countdown.countdownText = &label(e, &clock,
                                   {.name = "countdownText",
                                    .text = "0",
                                    .position = {45, 2, 0},
                                    .size = {260, 110},
                                    .fontSize = 72,
                                    .color = palette::ink,
                                    .bold = true});
  auto& warning = clock.addComponent<CountdownWarning>();
  warning.countdownText = countdown.countdownText.get();
  warning.calm = palette::ink;

  board.text = &chip(e, ui, "text", "images/star.svg", "Điểm", -350);
  board.textTien = &chip(e, ui, "textTien", "images/coin.svg", "Xu", 0);
  board.textSoCau = &chip(e, ui, "textSoCau", "images/tick.svg", "Cặp", 350);

  // The board. The template stands where the centre cell is, under the copies, until it goes.
  // The panel is only the board's rectangle: a tinted backing would be blended over a third of
  // the screen on every frame, and the cards mark the board well enough on their own.
  auto& panel = e.createObject("panel", &ui);
  panel.transform().setLocalPosition(kBoardCentre);
  panel.transform().setSize({1050, 1300});
  auto& grid = panel.addComponent<BoardGrid>();
  grid.grid = kBoardGrid;
  grid.cells = kButtons;
  auto& prefab = button(e, &ui,
                        {.name = "prefabButton",
                         .sprite = "images/card.svg",
                         .text = " ",
                         .position = kBoardCentre,
                         .size = kBoardGrid.cell,
                         .fontSize = 44,
                         .textColor = palette::ink});
  // The label keeps clear of the card's coloured top strip.
  prefab.gameObject().child("Text")->transform().setLocalPosition({0, -14, 0});
  prefab.gameObject().child("Text")->transform().setSize({kBoardGrid.cell.x - 34, kBoardGrid.cell.y - 50});
  prefab.gameObject().setAsLastSibling();
  panel.setAsLastSibling();
  board.prefabButton = &prefab.gameObject();
  board.panel = &panel;

  label(e, &ui,
        {.name = "Hint",
         .text = "Chạm một từ, rồi chạm nghĩa của nó",
         .position = {40, -815, 0},
         .size = {800, 80},
         .fontSize = 38,
         .color = palette::ink});
  // Hearts rise beside the hint, below the board's last row, where they hide no button.
  board.vitri = &e.createObject("vitri", &ui);
  board.vitri->transform().setLocalPosition({-455, -815, 0});
  board.aniheart = e.loadResource(kHeartTemplate);

  auto paused = pausePanel(e, ui, {});
  paused.resume->bind(pause, &PauseButton::OnPauseButton);
  pause.pausePanel = paused.panel;

  shell::buildExitPanel(e, ui, exit, "Rời bàn chơi?",
                        {{"Cancel", "Chơi tiếp", "images/button_green.svg"},
                         {"Menu", "Chọn trò khác", "images/button_blue.svg"},
                         {"Home", "Trang chủ", "images/button_orange.svg"}});
}

}  // namespace wordboard
