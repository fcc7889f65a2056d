// SPDX-License-Identifier: GPL-3.0-or-later
// The play: the meaning on top, the flowers falling through the middle, the answer line and its
// two buttons at the bottom, the counters and the countdown in the top bar.

#include "games/spelling/count_down_timer.h"
#include "games/spelling/flower_controller.h"
#include "games/spelling/flower_keyboard.h"
#include "games/spelling/flower_templates.h"
#include "games/spelling/scenes.h"
#include "games/spelling/spawn_flowers.h"
#include "games/spelling/text_manager.h"
#include "kit/pause.h"
#include "shell/scenes/common.h"

namespace spelling {

using namespace kit;

namespace {

constexpr Color kPillTint{1, 1, 1, 0.85f};

// Spawn points across the top of the flower field (world units): the flowers of neighbouring
// points never overlap and none reaches past the screen's edge.
constexpr float kSpawnXs[] = {-2.07f, -0.69f, 0.69f, 2.07f};
constexpr float kSpawnY = 1.7f;

// A counter in the top bar: an icon and a number, on a pill named NAME + "Pill" unless named.
engine::Text& counter(Engine& e, GameObject& ui, const char* name, const char* icon, const char* start,
                      Vec3 at, const std::string& pillName = "") {
  auto& pill = image(e, &ui,
                     {.name = pillName.empty() ? std::string(name) + "Pill" : pillName,
                      .sprite = "",
                      .position = at,
                      .size = {300, 96},
                      .tint = kPillTint})
                   .gameObject();
  image(e, &pill, {.name = "Icon", .sprite = icon, .position = {-105, 0, 0}, .size = {76, 76}});
  return label(e, &pill,
               {.name = name,
                .text = start,
                .position = {35, 0, 0},
                .size = {200, 90},
                .fontSize = 52,
                .color = palette::ink,
                .bold = true,
                .halign = engine::HAlign::Left});
}

// The world behind the flowers: panels draw over the world, so the play's picture is a world object.
void worldBackground(Engine& e) {
  auto& bg = e.createObject("Background");
  bg.transform().setSize({engine::kScreenWidth / engine::kPixelsPerWorldUnit, engine::kWorldUnitsHigh});
  auto& img = bg.addComponent<engine::Image>();
  img.sprite = "images/bg_spelling.svg";
  img.raycastTarget = false;
  img.sortingOrder = -100;
}

}  // namespace

void buildPlay(engine::Engine& e) {
  worldBackground(e);
  // The sound volume for every source of the play; the music sits on the pause control.
  shell::addAudioManager(e, "AudioManager", "");

  auto& roundObject = e.createObject("TextManager");
  roundObject.addComponent<engine::AudioSource>();
  auto& round = roundObject.addComponent<TextManager>();
  round.chuyenVHTT = "sounds/whoosh.wav";
  round.amthanhdung = e.loadResource(kRightSound);
  round.amthanhsai = e.loadResource(kWrongSound);
  round.anibongdung = e.loadResource(kRightEffect);
  round.anibongsai = e.loadResource(kWrongEffect);
  auto& anchor = e.createObject("toadoani");
  anchor.transform().setLocalPosition({0, 0.2f, 0});
  round.toadoani = &anchor;

  auto& manager = e.createObject("Manager");
  auto& exit = manager.addComponent<PanelExit>();
  auto& keyboard = manager.addComponent<FlowerKeyboard>();
  // Typing taps the flowers, Backspace and Tab edit the answer: the keyboard focus keeps off them.
  manager.addComponent<engine::GameKeys>().keys = {"tab", "space", "backspace"};
  keyboard.round = &round;

  for (int i = 0; i < static_cast<int>(std::size(kSpawnXs)); ++i) {
    auto& point = e.createObject("SpawnFlowers" + std::to_string(i + 1));
    point.transform().setLocalPosition({kSpawnXs[i], kSpawnY, 0});
    point.addComponent<SpawnFlowers>();
  }

  auto& ui = canvas(e);

  // Top bar: pause, the countdown and the words played; the play's points and coins below.
  auto& seconds = counter(e, ui, "cntdowntimer", "images/clock.svg", "0", {-170, 850, 0}, "CountDownTimer");
  auto& timerPill = *seconds.gameObject().parent();
  timerPill.addComponent<engine::AudioSource>();
  timerPill.addComponent<CountDownTimer>().cntdowntimer = &seconds;
  round.tudachoi = &counter(e, ui, "tudachoi", "images/icon_book.svg", "0/0", {170, 850, 0});
  round.diem = &counter(e, ui, "diem", "images/star.svg", "0", {-170, 740, 0});
  round.tien = &counter(e, ui, "tien", "images/coin.svg", "0", {170, 740, 0});

  // The pause control carries the play's music, which the pause silences.
  auto& pauseButton = button(e, &ui,
                             {.name = "PauseButton",
                              .sprite = "images/button_round.svg",
                              .position = {-440, 840, 0},
                              .size = {150, 150},
                              .icon = "images/icon_pause.svg"});
  auto& music = pauseButton.gameObject().addComponent<engine::AudioSource>();
  music.clip = "sounds/music_loop.wav";
  music.loop = true;
  music.playOnAwake = true;
  auto& pause = pauseButton.gameObject().addComponent<PauseButton>();
  pauseButton.bind(pause, &PauseButton::OnPauseButton);
  shell::cornerButton(e, ui, "ActivePanelExit", "images/icon_exit.svg", {440, 840, 0}, exit,
                      "ActivePanelExit");

  // The meaning to spell.
  auto& card =
      image(
          e, &ui,
          {.name = "MeaningCard", .sprite = "images/panel.svg", .position = {0, 545, 0}, .size = {1000, 230}})
          .gameObject();
  label(e, &card,
        {.name = "Caption",
         .text = "Viết từ tiếng Anh có nghĩa:",
         .position = {0, 65, 0},
         .size = {900, 60},
         .fontSize = 38,
         .color = palette::ink});
  round.nghiatiengviet = &label(e, &card,
                                {.name = "nghiatiengviet",
                                 .text = "",
                                 .position = {0, -25, 0},
                                 .size = {920, 120},
                                 .fontSize = 64,
                                 .color = palette::ink,
                                 .bold = true});

  // The vanishing line: flowers that reach it go away. It shows the letters still to enter.
  auto& line = image(e, &ui,
                     {.name = kVanishingLineName,
                      .sprite = "",
                      .position = {0, -420, 0},
                      .size = {kPanelWidth, 90},
                      .tint = {1, 1, 1, 0.8f}})
                   .gameObject();
  label(e, &line,
        {.name = "Caption",
         .text = "Số chữ cái còn lại:",
         .position = {-90, 0, 0},
         .size = {600, 80},
         .fontSize = 46,
         .color = palette::ink,
         .bold = false,
         .halign = engine::HAlign::Right});
  round.hienthisokytu = &label(e, &line,
                               {.name = "hienthisokytu",
                                .text = "0",
                                .position = {330, 0, 0},
                                .size = {200, 80},
                                .fontSize = 60,
                                .color = {0.85f, 0.3f, 0.2f, 1},
                                .bold = true,
                                .halign = engine::HAlign::Left});

  // The answer so far, then delete and next.
  auto& answer =
      image(
          e, &ui,
          {.name = "AnswerCard", .sprite = "images/panel.svg", .position = {0, -600, 0}, .size = {1000, 190}})
          .gameObject();
  round.nhaptienganh = &label(e, &answer,
                              {.name = "nhaptienganh",
                               .text = "",
                               .position = {0, 0, 0},
                               .size = {940, 150},
                               .fontSize = 84,
                               .color = palette::ink,
                               .bold = true});
  boundButton(e, &ui,
              {.name = "bXoaKiTu",
               .sprite = "images/button_red.svg",
               .text = "Xóa chữ",
               .position = {-255, -810, 0},
               .size = {460, 160},
               .fontSize = 54,
               .icon = "images/icon_delete.svg"},
              round, &TextManager::bXoaKiTu);
  boundButton(e, &ui,
              {.name = "bTuTiepTheo",
               .sprite = "images/button_blue.svg",
               .text = "Từ tiếp",
               .position = {255, -810, 0},
               .size = {460, 160},
               .fontSize = 54,
               .icon = "images/icon_next.svg"},
              round, &TextManager::bTuTiepTheo);

  // Pause and exit panels.
  auto paused = pausePanel(e, ui, {});
  paused.resume->bind(pause, &PauseButton::OnPauseButton);
  pause.pausePanel = paused.panel;
  keyboard.panelExit = &shell::buildExitPanel(e, ui, exit, "Dừng lượt chơi?",
                                              {{"EndVHTT", "Xem kết quả", "images/button_green.svg"},
                                               {"playAgain", "Chơi lại", "images/button_orange.svg"},
                                               {"Menu", "Về menu", "images/button_blue.svg"},
                                               {"Cancel", "Chơi tiếp", "images/button_purple.svg"}});
}

}  // namespace spelling
