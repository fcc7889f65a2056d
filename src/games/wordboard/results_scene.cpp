// SPDX-License-Identifier: GPL-3.0-or-later
// The results scene KQ: the win or lose picture, the play's earnings beside the new totals, and
// the way on (play again, another game, home).

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/wordboard/diem.h"
#include "games/wordboard/kq.h"
#include "games/wordboard/scenes.h"
#include "kit/layout.h"
#include "kit/results.h"
#include "kit/save_line.h"
#include "kit/text_fit.h"
#include "learning/record_notice.h"
#include "shell/scenes/common.h"

namespace wordboard {

using namespace kit;

namespace {

// The outcome's animation plays for a few seconds and then rests: a still screen is not drawn
// again, so the results screen costs next to nothing while the player reads it.
constexpr float kCelebrationSeconds = 4;

// A state that repeats `cycle` (its keys from 0 to `seconds`) for about kCelebrationSeconds and
// then holds its last key, the rest pose.
engine::AnimState repeated(const char* name, engine::AnimTrack::Property property, float seconds,
                           const std::vector<engine::AnimKey>& cycle) {
  engine::AnimState s;
  s.name = name;
  engine::AnimTrack track{property, "", {}};
  const int cycles = std::max(1, static_cast<int>(std::ceil(kCelebrationSeconds / seconds)));
  for (int c = 0; c < cycles; ++c)
    for (const engine::AnimKey& k : cycle)
      if (c == 0 || k.time > 0) track.keys.push_back({c * seconds + k.time, k.value});
  s.tracks.push_back(std::move(track));
  return s;
}

// A state that swells and settles, or rocks from side to side.
engine::AnimState pulse(const char* name, float peak, float seconds) {
  return repeated(name, engine::AnimTrack::Property::Scale, seconds,
                  {{0, {1, 1, 1}}, {seconds / 2, {peak, peak, 1}}, {seconds, {1, 1, 1}}});
}
engine::AnimState rock(const char* name, float degrees, float seconds) {
  return repeated(name, engine::AnimTrack::Property::Rotation, seconds,
                  {{0, {0, 0, 0}},
                   {seconds / 4, {0, 0, degrees}},
                   {seconds * 3 / 4, {0, 0, -degrees}},
                   {seconds, {0, 0, 0}}});
}

// The picture and caption of an outcome, and its animation with its sound; both hidden.
struct Outcome {
  GameObject* picture;
  GameObject* animation;
};
Outcome outcome(Engine& e, GameObject& ui, const char* name, const char* sprite, const char* caption,
                const char* animName, engine::AnimState state, const char* sound, const char* sparkle) {
  auto& picture = image(e, &ui, {.name = name, .sprite = sprite, .position = {0, 500, 0}, .size = {340, 340}})
                      .gameObject();
  fitLabel(label(e, &picture,
                 {.name = "Caption",
                  .text = caption,
                  .position = {0, -235, 0},
                  .size = {1000, 100},
                  .fontSize = 58,
                  .color = palette::ink,
                  .bold = true}),
           58, 36);
  auto& anim = e.createObject(animName, &ui);
  anim.transform().setLocalPosition({0, 500, 0});
  for (float x : {-330.0f, 330.0f})
    image(e, &anim, {.name = "Sparkle", .sprite = sparkle, .position = {x, 40, 0}, .size = {150, 150}});
  auto& animator = anim.addComponent<engine::Animator>();
  animator.defaultState = state.name;
  animator.addState(std::move(state));
  auto& source = anim.addComponent<engine::AudioSource>();
  source.clip = sound;
  source.playOnAwake = true;
  picture.setActive(false);
  anim.setActive(false);
  return {&picture, &anim};
}

}  // namespace

void buildResultsScene(engine::Engine& e) {
  auto& manager = e.createObject("Manager");
  auto& kq = manager.addComponent<KQ>();
  auto& earnings = manager.addComponent<diem>();

  auto& ui = resultsCanvas(e);
  shell::addShareButton(e, ui, {440, 820, 0});

  const auto won = outcome(e, ui, "win", "images/trophy.svg", "Tuyệt vời! Đủ 10 cặp rồi!", "aniwin",
                           pulse("aniwin", 1.25f, 0.9f), "sounds/win.wav", "images/star.svg");
  const auto lost = outcome(e, ui, "lose", "images/sad_face.svg", "Hết giờ rồi! Cố lên nhé!", "anilose",
                            rock("anilose", 10, 1.4f), "sounds/lose.wav", "images/clock.svg");
  kq.win = won.picture;
  kq.aniwin = won.animation;
  kq.lose = lost.picture;
  kq.anilose = lost.animation;

  auto& card =
      image(e, &ui,
            {.name = "Earnings", .sprite = "images/panel.svg", .position = {0, -170, 0}, .size = {960, 660}})
          .gameObject();
  struct Row {
    const char* caption;
    const char* icon;
    engine::Ref<engine::Text>* field;
    const char* name;
  };
  const Row rows[] = {
      {"Điểm lượt này", "images/star.svg", &earnings.diemchoi, "diemchoi"},
      {"Xu lượt này", "images/coin.svg", &earnings.tienchoi, "tienchoi"},
      {"Xu thưởng vật phẩm", "images/item_x2.svg", &earnings.tienbonus, "tienbonus"},
      {"Tổng điểm", "images/tick.svg", &earnings.tongdiem, "tongdiem"},
      {"Tổng xu", "images/coin.svg", &earnings.tongtien, "tongtien"},
      {"Cấp độ", "images/star.svg", &earnings.cap, "cap"},
  };
  const RowsDef layout{.top = 290, .bottom = -290, .rowHeight = 96, .minRowHeight = 56, .x = 0};
  const int count = static_cast<int>(std::size(rows));
  for (int i = 0; i < count; ++i) {
    const Vec3 at = rowAt(layout, i, count);
    const float h = rowHeightFor(layout, count) - 12;
    auto& back = image(e, &card,
                       {.name = std::string(rows[i].name) + "Row",
                        .sprite = "",
                        .position = at,
                        .size = {860, h},
                        .tint = palette::rowTint})
                     .gameObject();
    image(e, &back,
          {.name = "Icon", .sprite = rows[i].icon, .position = {-380, 0, 0}, .size = {h - 14, h - 14}});
    label(e, &back,
          {.name = "Caption",
           .text = rows[i].caption,
           .position = {-60, 0, 0},
           .size = {560, h},
           .fontSize = 44,
           .color = palette::ink,
           .bold = false,
           .halign = engine::HAlign::Left});
    *rows[i].field = &label(e, &back,
                            {.name = rows[i].name,
                             .text = "0",
                             .position = {300, 0, 0},
                             .size = {220, h},
                             .fontSize = 52,
                             .color = palette::ink,
                             .bold = true,
                             .halign = engine::HAlign::Right});
  }

  // Between the outcome's caption and the card: how many of the credited pairs were found on
  // earlier boards.
  earnings.luottruoc = &label(e, &ui,
                              {.name = "luottruoc",
                               .text = "",
                               .position = {0, 196, 0},
                               .size = {900, 56},
                               .fontSize = 36,
                               .color = palette::ink});
  earnings.luottruoc->gameObject().setActive(false);

  // Started after KQ, so that the outcome's sound, shown by KQ, gets the player's volume too.
  shell::addAudioManager(e, "AudioManager", "");

  // Told under the card when the play could not be credited (the record is as it was).
  earnings.thongbaoloi = &notCreditedNotice(e, ui, {0, -600, 0}, {960, 130});

  // Above the ways on: whether the play's credit has been saved.
  saveLine(e, ui, {0, -700, 0});

  const ResultsButtons ways = resultsButtons(e, ui, {.playAgain = "ChoiLai", .menu = "ThoatGame"});
  ways.playAgain->bind(kq, &KQ::ChoiLai);
  ways.menu->bind(kq, &KQ::ThoatGame);
  ways.home->bind(kq, &KQ::Home);
  // Said once when the answers of the play could not go into the learning record.
  learning::addRecordNotice(e, ui);
}

}  // namespace wordboard
