// The results scene KQ: the win or lose picture, the play's earnings beside the new totals, and
// the way on (play again, another game, home).

#include "games/wordboard/diem.h"
#include "games/wordboard/kq.h"
#include "games/wordboard/scenes.h"
#include "kit/layout.h"
#include "kit/text_fit.h"
#include "learning/record_notice.h"
#include "shell/scenes/common.h"

namespace wordboard {

using namespace kit;

namespace {

constexpr Color kRowTint{0.94f, 0.91f, 1.0f, 1};

// A looping state that swells and settles, or rocks from side to side.
engine::AnimState pulse(const char* name, float peak, float seconds) {
  engine::AnimState s;
  s.name = name;
  s.loop = true;
  s.tracks.push_back({engine::AnimTrack::Property::Scale,
                      "",
                      {{0, {1, 1, 1}}, {seconds / 2, {peak, peak, 1}}, {seconds, {1, 1, 1}}}});
  return s;
}
engine::AnimState rock(const char* name, float degrees, float seconds) {
  engine::AnimState s;
  s.name = name;
  s.loop = true;
  s.tracks.push_back({engine::AnimTrack::Property::Rotation,
                      "",
                      {{0, {0, 0, 0}},
                       {seconds / 4, {0, 0, degrees}},
                       {seconds * 3 / 4, {0, 0, -degrees}},
                       {seconds, {0, 0, 0}}}});
  return s;
}

// The picture and caption of an outcome, and its animation with its sound; both hidden.
struct Outcome {
  GameObject* picture;
  GameObject* animation;
};
Outcome outcome(Engine& e, GameObject& ui, const char* name, const char* sprite, const char* caption,
                const char* animName, engine::AnimState state, const char* sound, const char* sparkle) {
  auto& picture = image(e, &ui, {name, sprite, {0, 500, 0}, {340, 340}}).gameObject();
  fitLabel(label(e, &picture, {"Caption", caption, {0, -235, 0}, {1000, 100}, 58, palette::ink, true}), 58,
           36);
  auto& anim = e.createObject(animName, &ui);
  anim.transform().setLocalPosition({0, 500, 0});
  for (float x : {-330.0f, 330.0f}) image(e, &anim, {"Sparkle", sparkle, {x, 40, 0}, {150, 150}});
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

  auto& ui = canvas(e);
  background(e, ui, "images/bg_results.svg");
  label(e, &ui, {"Title", "Kết quả", {0, 820, 0}, {640, 130}, 92, palette::ink, true});
  shell::addShareButton(e, ui, {440, 820, 0});

  const auto won = outcome(e, ui, "win", "images/trophy.svg", "Tuyệt vời! Đủ 10 cặp rồi!", "aniwin",
                           pulse("aniwin", 1.25f, 0.9f), "sounds/win.wav", "images/star.svg");
  const auto lost = outcome(e, ui, "lose", "images/sad_face.svg", "Hết giờ rồi! Cố lên nhé!", "anilose",
                            rock("anilose", 10, 1.4f), "sounds/lose.wav", "images/clock.svg");
  kq.win = won.picture;
  kq.aniwin = won.animation;
  kq.lose = lost.picture;
  kq.anilose = lost.animation;

  auto& card = image(e, &ui, {"Earnings", "images/panel.svg", {0, -170, 0}, {960, 660}}).gameObject();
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
  const RowsDef layout{290, -290, 96, 56, 0};
  const int count = static_cast<int>(std::size(rows));
  for (int i = 0; i < count; ++i) {
    const Vec3 at = rowAt(layout, i, count);
    const float h = rowHeightFor(layout, count) - 12;
    auto& back =
        image(e, &card, {std::string(rows[i].name) + "Row", "", at, {860, h}, kRowTint}).gameObject();
    image(e, &back, {"Icon", rows[i].icon, {-380, 0, 0}, {h - 14, h - 14}});
    label(e, &back,
          {"Caption", rows[i].caption, {-60, 0, 0}, {560, h}, 44, palette::ink, false, engine::HAlign::Left});
    *rows[i].field = &label(
        e, &back, {rows[i].name, "0", {300, 0, 0}, {220, h}, 52, palette::ink, true, engine::HAlign::Right});
  }

  // Started after KQ, so that the outcome's sound, shown by KQ, gets the player's volume too.
  shell::addAudioManager(e, "AudioManager", "");

  boundButton(e, &ui,
              {"ChoiLai",
               "images/button_green.svg",
               "Chơi lại",
               {0, -620, 0},
               {640, 160},
               60,
               engine::colors::white,
               "images/icon_replay.svg"},
              kq, &KQ::ChoiLai);
  boundButton(e, &ui,
              {"ThoatGame",
               "images/button_blue.svg",
               "Trò khác",
               {-255, -810, 0},
               {470, 150},
               50,
               engine::colors::white,
               "images/icon_menu.svg"},
              kq, &KQ::ThoatGame);
  boundButton(e, &ui,
              {"Home",
               "images/button_orange.svg",
               "Trang chủ",
               {255, -810, 0},
               {470, 150},
               50,
               engine::colors::white,
               "images/icon_home.svg"},
              kq, &KQ::Home);
  // Said once when the answers of the play could not go into the learning record.
  learning::addRecordNotice(e, ui);
}

}  // namespace wordboard
