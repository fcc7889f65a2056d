// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/screens/level_display.h"

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/log.h"
#include "kit/kit.h"
#include "progress/record_files.h"
#include "progress/screens/level_compare.h"
#include "progress/screens/timed_removal.h"

using namespace kit;

namespace {
// The value of a record line as shown, or a dash when the record cannot be read: a damaged file
// must not pass for a new player's 0.
std::string shown(ThongTinDau which) {
  try {
    return std::to_string(ThongTin::layra(which));
  } catch (const std::exception& e) {
    engine::log(std::string("Badges: ") + e.what());
    return "–";
  }
}
}  // namespace

void SetTien::hienTien() {
  if (textien) textien->text = shown(ThongTinDau::TongTien);
}

void SetCapDo::start() {
  if (textcap) textcap->text = "Cấp " + shown(ThongTinDau::CapDo);
}

namespace {

constexpr const char* kBadge = "images/badge.svg";
// Where the burst sits, and its ribbon (the band across the picture, below its middle).
constexpr float kBurstY = 200;
constexpr float kRibbonY = kBurstY - 84;

// The burst pops in, settles, glows a moment and fades; RemoveAfter takes it away after 2.5 s.
engine::AnimState burstState() {
  using P = engine::AnimTrack::Property;
  engine::AnimState s;
  s.name = "lencap";
  s.tracks.push_back({P::Scale,
                      "",
                      {{0, {0.2f, 0.2f, 1}},
                       {0.35f, {1.15f, 1.15f, 1}},
                       {0.6f, {1, 1, 1}},
                       {1.6f, {1.05f, 1.05f, 1}},
                       {2.4f, {1.2f, 1.2f, 1}}}});
  s.tracks.push_back({P::Rotation, "", {{0, {0, 0, -12}}, {0.35f, {0, 0, 4}}, {0.6f, {0, 0, 0}}}});
  s.tracks.push_back(
      {P::Alpha, "", {{0, {0, 0, 0}}, {0.2f, {1, 0, 0}}, {1.8f, {1, 0, 0}}, {2.4f, {0, 0, 0}}}});
  return s;
}

// The text grows in, drifts up over the ribbon and fades out with the burst.
engine::AnimState textState() {
  using P = engine::AnimTrack::Property;
  engine::AnimState s;
  s.name = "lencapchu";
  // It waits for the ribbon to open under it: white on the bare screen would not read.
  s.tracks.push_back({P::Scale, "", {{0.15f, {0.4f, 0.4f, 1}}, {0.4f, {1.2f, 1.2f, 1}}, {0.55f, {1, 1, 1}}}});
  s.tracks.push_back({P::Position, "", {{0, {0, kRibbonY, 0}}, {2.4f, {0, kRibbonY + 70, 0}}}});
  s.tracks.push_back(
      {P::Alpha, "", {{0.15f, {0, 0, 0}}, {0.35f, {1, 0, 0}}, {1.8f, {1, 0, 0}}, {2.4f, {0, 0, 0}}}});
  return s;
}

void addLevelUpCelebration(Engine& e) {
  // A canvas of its own, drawn over the whole screen; nothing on it takes presses.
  auto& layer = kit::canvas(e, 20, "LevelUpCanvas");
  auto& compare = layer.addComponent<LevelCompare>();

  auto& burst = image(e, &layer,
                      {.name = "anilencap",
                       .sprite = "images/levelup.svg",
                       .position = {0, kBurstY, 0},
                       .size = {900, 600}})
                    .gameObject();
  auto& anim = burst.addComponent<engine::Animator>();
  anim.addState(burstState());
  anim.defaultState = "lencap";
  auto& sound = burst.addComponent<engine::AudioSource>();
  sound.clip = "sounds/levelup.wav";
  sound.playOnAwake = true;
  burst.addComponent<RemoveAfter>().seconds = 2.5f;
  burst.setActive(false);
  compare.anilencap = &burst;

  // The text sits on the burst's ribbon, drifts up a little and fades; it goes with the burst.
  auto& text = label(e, &layer,
                     {.name = "textcapdo",
                      .text = "Lên cấp!",
                      .position = {0, kRibbonY, 0},
                      .size = {800, 140},
                      .fontSize = 96,
                      .color = engine::colors::white,
                      .bold = true})
                   .gameObject();
  auto& textAnim = text.addComponent<engine::Animator>();
  textAnim.addState(textState());
  textAnim.defaultState = "lencapchu";
  text.addComponent<RemoveAfter>().seconds = 2.4f;
  text.setActive(false);
  compare.textcapdo = &text;
}

}  // namespace

void addProgressBadges(engine::Engine& e, engine::GameObject& canvas) {
  auto& level =
      image(e, &canvas,
            {.name = "LevelBadge", .sprite = kBadge, .position = {-165, 870, 0}, .size = {300, 100}})
          .gameObject();
  image(e, &level,
        {.name = "StarIcon", .sprite = "images/star.svg", .position = {-100, 0, 0}, .size = {80, 80}});
  auto& levelText = label(e, &level,
                          {.name = "textcap",
                           .text = "Cấp 0",
                           .position = {52, 0, 0},
                           .size = {196, 90},
                           .bold = true,
                           .halign = engine::HAlign::Left});
  level.addComponent<SetCapDo>().textcap = &levelText;

  auto& pill = image(e, &canvas,
                     {.name = "CoinBadge", .sprite = kBadge, .position = {165, 870, 0}, .size = {300, 100}})
                   .gameObject();
  image(e, &pill,
        {.name = "CoinIcon", .sprite = "images/coin.svg", .position = {-100, 0, 0}, .size = {80, 80}});
  auto& coins = label(e, &pill,
                      {.name = "textien",
                       .text = "0",
                       .position = {52, 0, 0},
                       .size = {196, 90},
                       .fontSize = 52,
                       .bold = true,
                       .halign = engine::HAlign::Left});
  pill.addComponent<SetTien>().textien = &coins;

  addLevelUpCelebration(e);
}
