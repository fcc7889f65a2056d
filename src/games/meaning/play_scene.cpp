// SPDX-License-Identifier: GPL-3.0-or-later
// The round of the meaning quiz: the speaker, five answer buttons floating on their track, the
// countdown, the progress, the effects of an answer and the pause.

#include "effects/tweens.h"
#include "games/meaning/btn_controller.h"
#include "games/meaning/look.h"
#include "games/meaning/pause_button_spdd.h"
#include "games/meaning/play_g.h"
#include "games/meaning/scenes.h"
#include "kit/pause.h"
#include "shell/scenes/common.h"

namespace meaning {

using namespace kit;

namespace {

// The track's local units: x keeps the far ends of the track on the screen, y spreads the five
// lanes over the lower half of it. Each button undoes the track's scale, so it is drawn at its
// own size in panel units.
constexpr Vec3 kTrackAt{0, 290, 0};
constexpr float kTrackScaleX = 0.78f;
constexpr float kTrackScaleY = 2.6f;

// A pill at the top of the screen: an icon and a label (returned).
engine::Text& topPill(Engine& e, GameObject& ui, const char* name, const char* icon, const char* labelName,
                      float x) {
  auto& pill =
      image(e, &ui,
            {.name = name, .sprite = "", .position = {x, 860, 0}, .size = {300, 110}, .tint = look::pill})
          .gameObject();
  image(e, &pill, {.name = "Icon", .sprite = icon, .position = {-95, 0, 0}, .size = {84, 84}});
  return label(e, &pill,
               {.name = labelName,
                .text = "",
                .position = {45, 0, 0},
                .size = {190, 100},
                .fontSize = 60,
                .color = palette::ink,
                .bold = true,
                .halign = engine::HAlign::Left});
}

GameObject& effectTemplate(Engine& e, GameObject& ui, const char* name, const char* sprite) {
  auto& fx = image(e, &ui, {.name = name, .sprite = sprite, .position = {}, .size = {150, 150}}).gameObject();
  fx.addComponent<FlyScale>();  // rises, fades and removes itself
  fx.setActive(false);
  return fx;
}

}  // namespace

void buildPlaySpdd(Engine& e) {
  auto& manager = e.createObject("Manager");
  auto& audio = manager.addComponent<engine::AudioSource>();
  auto& play = manager.addComponent<Play_G>();
  // Space says the word again; the keys 1 to 5 answer (the keyboard focus keeps off them).
  manager.addComponent<engine::GameKeys>().keys = {"space", "1", "2", "3", "4", "5"};
  manager.addComponent<btn_controller>();
  auto& pause = manager.addComponent<PauseButtonSPDD>();
  play.audio = &audio;
  play.audung = "sounds/correct.wav";
  play.ausai = "sounds/wrong.wav";

  auto& ui = canvas(e);
  background(e, ui, "images/bg_meaning.svg");
  shell::cornerButton(e, ui, "OnPauseButton", "images/icon_pause.svg", {-452, 860, 0}, pause,
                      "OnPauseButton");
  play.dangtraloi = &topPill(e, ui, "Progress", "images/tick.svg", "dangtraloi", 20);
  play.timedown = &topPill(e, ui, "Countdown", "images/clock.svg", "timedown", 360);

  // The speaker, with the listen messages below it.
  auto& speaker = boundButton(e, &ui,
                              {.name = "btnchinh",
                               .sprite = "images/button_round.svg",
                               .text = "",
                               .position = {0, 620, 0},
                               .size = {260, 260},
                               .fontSize = 40,
                               .icon = "images/icon_speaker.svg"},
                              play, &Play_G::clickBtnPhatAm);
  label(e, &speaker.gameObject(),
        {.name = "Text",
         .text = "",
         .position = {0, -210, 0},
         .size = {960, 140},
         .fontSize = 44,
         .color = look::onSky,
         .bold = true});
  play.btnchinh = &speaker;

  // Where the effects of an answer appear: a row across the screen, drawn under the buttons so that
  // the next question's meanings stay readable.
  engine::Ref<engine::GameObject>* markers[] = {&play.pos1, &play.pos2, &play.pos3, &play.pos4, &play.pos5};
  for (int i = 0; i < 5; ++i) {
    auto& m = e.createObject("pos" + std::to_string(i + 1), &ui);
    m.transform().setLocalPosition({-400.0f + 200 * i, 60, 0});
    *markers[i] = &m;
  }
  // The copies go beside their template, so in this layer, under the track.
  auto& effects = e.createObject("Effects", &ui);
  play.anidung = &effectTemplate(e, effects, "anidung", "images/effect_right.svg");
  play.anisai = &effectTemplate(e, effects, "anisai", "images/effect_wrong.svg");

  // The answer buttons on their track.
  auto& track = e.createObject("AnswerTrack", &ui);
  track.transform().setLocalPosition(kTrackAt);
  track.transform().setLocalScale({kTrackScaleX, kTrackScaleY, 1});
  const char* sprites[] = {"images/button_blue.svg", "images/button_green.svg", "images/button_orange.svg",
                           "images/button_purple.svg", "images/button_red.svg"};
  void (Play_G::*clicks[])() = {&Play_G::clickbtn1, &Play_G::clickbtn2, &Play_G::clickbtn3,
                                &Play_G::clickbtn4, &Play_G::clickbtn5};
  engine::Ref<engine::Button>* fields[] = {&play.btn1, &play.btn2, &play.btn3, &play.btn4, &play.btn5};
  engine::Ref<engine::GameObject>* paused[] = {&pause.btn1, &pause.btn2, &pause.btn3, &pause.btn4,
                                               &pause.btn5};
  for (int i = 0; i < 5; ++i) {
    auto& b = boundButton(e, &track,
                          {.name = "button" + std::to_string(i + 1),
                           .sprite = sprites[i],
                           .text = " ",
                           .position = {433, -126, 0},
                           .size = {400, 112},
                           .fontSize = 48},
                          play, clicks[i]);
    b.transform().setLocalScale({1 / kTrackScaleX, 1 / kTrackScaleY, 1});
    *fields[i] = &b;
    *paused[i] = &b.gameObject();
  }

  label(e, &ui,
        {.name = "KeyHint",
         .text = "Phím 1–5: chọn từ trên xuống · Phím cách: nghe",
         .position = {0, -880, 0},
         .size = {1000, 70},
         .fontSize = 34,
         .color = look::softOnSky});

  // Paused: a card over the track, so the speaker and the pause control stay in reach.
  auto pauseCard = pausePanel(
      e, ui,
      {.message = "Đồng hồ đã dừng. Bạn vẫn có thể nghe lại từ.", .cardY = -250, .shadesScreen = false});
  pauseCard.resume->bind(pause, &PauseButtonSPDD::OnPauseButton);
  pause.pausePanel = pauseCard.panel;
}

}  // namespace meaning
