// SPDX-License-Identifier: GPL-3.0-or-later
// The pig quiz field (scene play_CHRR). The world holds the field: the lawn on which the
// character walks (the field's bounds with room for its picture; the pigs' lanes are drawn on
// it), the pigs and the character. The
// panels above and below it hold the round's labels, the speaker, the answer buttons and the
// arrows, so nothing covers the lawn.

#include "effects/tweens.h"
#include "engine/animator.h"
#include "engine/trigger.h"
#include "games/pigquiz/answer_pigs.h"
#include "games/pigquiz/field.h"
#include "games/pigquiz/pause_button_chrr.h"
#include "games/pigquiz/pig_keys.h"
#include "games/pigquiz/play_g1.h"
#include "games/pigquiz/player_controller.h"
#include "games/pigquiz/scenes.h"
#include "kit/kit.h"
#include "kit/pause.h"
#include "shell/panels.h"
#include "shell/scenes/common.h"

namespace pigquiz {

using namespace kit;

namespace {

// The slots' colours: an answer button and the sign of its pig share one.
struct SlotLook {
  const char* button;
  Color sign;
};
// The index is the slot, 0 to 2, and the same index picks the pig, its tag and its answer button.
// buildPig takes the sign colour and buildPlay the button picture from one entry, so reordering
// the entries keeps each pair matched.
const SlotLook kSlots[3] = {
    {"images/button_orange.svg", Color::rgba8(0xff, 0xd9, 0xa8)},
    {"images/button_blue.svg", Color::rgba8(0xbf, 0xe4, 0xff)},
    {"images/button_purple.svg", Color::rgba8(0xe4, 0xd2, 0xff)},
};

// A picture in the world (sizes in world units).
engine::Image& worldImage(engine::Engine& e, engine::GameObject* parent, const std::string& name,
                          const std::string& sprite, Vec3 position, Vec2 size, int order) {
  // The position is local to the parent, so a picture given a parent travels with it. With a null
  // parent the picture stands in the world by itself, as the ground and the lawn do.
  auto& o = e.createObject(name, parent);
  o.transform().setLocalPosition(position);
  o.transform().setSize(size);
  auto& img = o.addComponent<engine::Image>();
  img.sprite = sprite;
  // World pictures take no pointer hits, so taps are left to the buttons on the panels.
  img.raycastTarget = false;
  img.sortingOrder = order;
  return img;
}

void buildGround(engine::Engine& e) {
  const float high = engine::kWorldUnitsHigh;
  // The width follows from the screen's proportions: a screen half as wide as it is high gives
  // half the world's height. Multiplying by the float height first keeps the division from
  // rounding down, even if the screen constants are whole numbers.
  const float wide = high * engine::kScreenWidth / engine::kScreenHeight;
  worldImage(e, nullptr, "Ground", "images/bg_pig.svg", {}, {wide, high}, -30);
  const engine::Vec2 lawn = field::lawnSize();
  // The lawn's order -25 puts it over the ground at -30, and both stay below the pigs, which start
  // at 5.
  worldImage(e, nullptr, "PlayArea", "images/pigquiz/lawn.svg", field::lawnCentre(), lawn, -25);
}

// The drawing order of the world: the lawn, the pigs with their signs, the character, the words
// on the signs (so that a word stays readable when the character stands beside its pig).
constexpr int kPigOrder = 5;
// This must stay above kPigOrder + 1, the order of the signs, and below kWordOrder. The contact
// effects use 20 and so cover all three.
constexpr int kCharacterOrder = 10;
constexpr int kWordOrder = 12;

// The slot must be 0, 1 or 2, since it indexes the field's columns and start heights as well as
// kSlots. Names count from 1: slot 0 becomes object "g1" with tag "heo1" and label "t1".
engine::GameObject& buildPig(engine::Engine& e, int slot) {
  const std::string n = std::to_string(slot + 1);
  auto& pig = e.createObject("g" + n);
  // PlayerController::onTriggerEnter2D turns this tag back into the slot, so "heo2" answers with
  // slot 1. A tag changed here alone would make contacts with that pig count for nothing.
  pig.setTag("heo" + n);
  pig.transform().setLocalPosition({field::kPigColumns[slot], field::kPigStartY[slot], 0});
  // The contact area belongs to the tagged object itself and not to its picture, so the object
  // reported to the character carries the tag.
  pig.addComponent<engine::Trigger2D>().size = field::kPigArea;
  if (slot == 0) pig.addComponent<heo1>();
  if (slot == 1) pig.addComponent<heo2>();
  if (slot == 2) pig.addComponent<heo3>();
  // The pig and its sign keep between the answer buttons and the arrows at both turns, whichever
  // way up the pig is drawn: the body is centred near the pig's origin, which the sign is kept
  // just below.
  worldImage(e, &pig, "Body", "images/pig.svg", {0, slots::kBodyRise, 0}, slots::kBodySize, kPigOrder);
  // The label rides on the pig's belly, on a sign in the colour of its answer button.
  auto& sign = worldImage(e, &pig, "t" + n, "images/pigquiz/sign.svg", {0, slots::kSignDrop, 0},
                          slots::kSignSize, kPigOrder + 1);
  // The three signs share one picture, and only this tint tells them apart.
  sign.color = kSlots[slot].sign;
  // The word is a child of the sign, which is a child of the pig, so moving the pig carries both
  // along. It has no text yet, and its font size starts at the largest allowed.
  auto& word = e.createObject("Word", &sign.gameObject()).addComponent<engine::Text3D>();
  word.color = palette::ink;
  word.sortingOrder = kWordOrder;
  word.fontSize = slots::kSignFontLargest;
  return pig;
}

// Builds a short hop that also turns the picture: facing 1 keeps it as drawn and -1 mirrors it
// across x. The tracks move the child "Body" and not the character itself, whose position is what
// the steps, the bounds and the contacts work with.
engine::AnimState hop(const char* name, float facing) {
  engine::AnimState s;
  s.name = name;
  // Both keys hold the same value, so the picture turns at once and keeps that side for the whole
  // hop, without passing through a squeezed shape in between.
  s.tracks.push_back(
      {engine::AnimTrack::Property::Scale, "Body", {{0, {facing, 1, 1}}, {0.16f, {facing, 1, 1}}}});
  // The body is 0.1 up at time 0.08 and back at 0 at 0.16, so a finished hop leaves no offset from
  // the character's position.
  s.tracks.push_back({engine::AnimTrack::Property::Position,
                      "Body",
                      {{0, {0, 0, 0}}, {0.08f, {0, 0.1f, 0}}, {0.16f, {0, 0, 0}}}});
  return s;
}

// The names must match the strings that PlayerController passes to play(). Steps up and down reuse
// the right-facing hop, which is why four directions need only two hop states.
void addCharacterStates(engine::Animator& anim) {
  anim.addState(hop("anidauheoquatrai", -1));
  anim.addState(hop("anidauheoquaphai", 1));
  engine::AnimState happy;
  happy.name = "anidauheovui";
  // Two jumps, the second lower: 0.45 at time 0.18, then 0.2 at 0.5. The last key returns the body
  // to 0, so that it does not stay in the air.
  happy.tracks.push_back({engine::AnimTrack::Property::Position,
                          "Body",
                          {{0, {0, 0, 0}},
                           {0.18f, {0, 0.45f, 0}},
                           {0.36f, {0, 0, 0}},
                           {0.5f, {0, 0.2f, 0}},
                           {0.64f, {0, 0, 0}}}});
  anim.addState(std::move(happy));
  engine::AnimState sad;
  sad.name = "anidauheobuon";
  // The body rocks around z by 14 degrees to each side, then by 10, and ends upright at 0.
  sad.tracks.push_back({engine::AnimTrack::Property::Rotation,
                        "Body",
                        {{0, {0, 0, 0}},
                         {0.1f, {0, 0, 14}},
                         {0.2f, {0, 0, -14}},
                         {0.3f, {0, 0, 10}},
                         {0.4f, {0, 0, -10}},
                         {0.5f, {0, 0, 0}}}});
  anim.addState(std::move(sad));
}

PlayerController& buildCharacter(engine::Engine& e, Play_G1& game) {
  auto& body = e.createObject("condau");
  // The starting place is the same corner to which PlayerController::backToCorner returns after
  // each contact.
  body.transform().setLocalPosition(field::kCorner);
  body.addComponent<engine::Trigger2D>().size = field::kCharacterArea;
  // The animator has to be on the same object as the PlayerController, because start() looks it up
  // there.
  addCharacterStates(body.addComponent<engine::Animator>());
  worldImage(e, &body, "Body", "images/player.svg", {}, {0.6f, 0.66f}, kCharacterOrder);
  auto& player = body.addComponent<PlayerController>();
  // The controller reads the round's word in its start(), so the link must be set while the scene
  // is being built.
  player.game = &game;
  // The effect point has no parent and so stays put in the world. The character jumps to its
  // corner before an effect is made, and a point attached to it would take the effect along.
  auto& point = e.createObject("tt");
  point.transform().setLocalPosition({-0.1f, -0.6f, 0});
  player.tt = &point;
  // Both names must be the ones that registerEffectTemplates registers. The controller keeps the
  // templates and copies one after each contact.
  player.heoan = e.loadResource(kHappyEffect);
  player.heooi = e.loadResource(kSadEffect);
  return player;
}

// A pill on the top bar: an icon and a value.
engine::Text& pill(engine::Engine& e, GameObject& ui, const std::string& name, const std::string& icon,
                   Vec3 at) {
  // The icon and the label are children of the backing and are placed relative to it. The icon
  // covers x from -105 to -35 and the label from -34 to 106, so they do not overlap and both fit
  // in the 225 wide pill.
  auto& back =
      image(e, &ui, {.name = name + "Pill", .position = at, .size = {225, 96}, .tint = {1, 1, 1, 0.8f}});
  image(e, &back.gameObject(), {.name = "Icon", .sprite = icon, .position = {-70, 0, 0}, .size = {70, 70}});
  // The value label is returned, not the backing, so that the round can write new numbers into it.
  return label(
      e, &back.gameObject(),
      {.name = name, .text = "0", .position = {36, 0, 0}, .size = {140, 90}, .fontSize = 52, .bold = true});
}

}  // namespace

void registerEffectTemplates(engine::Engine& e) {
  auto effect = [](const char* sprite) {
    // The builder keeps the bare pointer, which stays valid because both callers pass string
    // literals. A pointer into a temporary string would not outlive this function.
    return [sprite](engine::GameObject& t) {
      t.transform().setSize({1.5f, 1.5f});
      auto& img = t.addComponent<engine::Image>();
      img.sprite = sprite;
      img.raycastTarget = false;
      // Above the words on the signs, at 12, so nothing in the field hides the effect.
      img.sortingOrder = 20;
      auto& anim = t.addComponent<engine::Animator>();
      engine::AnimState pop;
      pop.name = "pop";
      // The empty path animates the object itself, where the character's states name a child. The
      // picture grows from 0.2 past its full size to 1.15 and settles at 1 by time 0.4.
      pop.tracks.push_back({engine::AnimTrack::Property::Scale,
                            "",
                            {{0, {0.2f, 0.2f, 1}}, {0.25f, {1.15f, 1.15f, 1}}, {0.4f, {1, 1, 1}}}});
      anim.addState(std::move(pop));
      // PlayerController only makes the copy and starts no animation on it, so the pop has to be
      // the default state.
      anim.defaultState = "pop";
      // Rises and fades, then removes itself.
      t.addComponent<FlyScale>();
    };
  };
  e.registerTemplate(kHappyEffect, effect("images/effect_happy.svg"));
  e.registerTemplate(kSadEffect, effect("images/effect_sad.svg"));
}

// Builds the round, then the field, then the panels, and joins them up last. The order follows the
// references: the speaker and the arrows need the character, and the pause button and the keyboard
// need the finished buttons.
void buildPlay(engine::Engine& e) {
  shell::addAudioManager(e, "AudioManager", "");
  // The round first: the character speaks the first word at its start.
  auto& gameObject = e.createObject("game");
  // The answer sounds have a source of their own, apart from the looping music on the pause
  // button.
  auto& sounds = gameObject.addComponent<engine::AudioSource>();
  auto& game = gameObject.addComponent<Play_G1>();
  game.audio = &sounds;
  game.audung = "sounds/correct.wav";
  game.ausai = "sounds/wrong.wav";

  buildGround(e);
  GameObject* pigs[3];
  // The array index is the slot, so g1 to g3 must be assigned in the same order as btn1 to btn3
  // below.
  for (int i = 0; i < 3; ++i) pigs[i] = &buildPig(e, i);
  game.g1 = pigs[0];
  game.g2 = pigs[1];
  game.g3 = pigs[2];
  auto& player = buildCharacter(e, game);

  auto& ui = canvas(e);
  // Added early so that it can be bound later; its panel is filled in once the pause panel exists.
  auto& exit = ui.addComponent<PanelExit>();
  // Top bar: pause, the question counter, points and coins.
  auto& pauseButton = button(e, &ui,
                             {.name = "OnPauseButton",
                              .sprite = "images/button_round.svg",
                              .position = {-440, 870, 0},
                              .size = {130, 130},
                              .icon = "images/icon_pause.svg"});
  auto& music = pauseButton.gameObject().addComponent<engine::AudioSource>();
  music.clip = "sounds/music_loop.wav";
  music.loop = true;
  music.playOnAwake = true;
  auto& pause = pauseButton.gameObject().addComponent<PauseButtonCHRR>();
  pauseButton.bind(pause, &PauseButtonCHRR::OnPauseButton);
  auto& counter =
      image(e, &ui,
            {.name = "CounterPill", .position = {-150, 870, 0}, .size = {290, 96}, .tint = {1, 1, 1, 0.8f}});
  label(
      e, &counter.gameObject(),
      {.name = "CounterCaption", .text = "Câu", .position = {-80, 0, 0}, .size = {120, 90}, .fontSize = 44});
  game.cauchoi = &label(e, &counter.gameObject(),
                        {.name = "cauchoi",
                         .text = "0/0",
                         .position = {50, 0, 0},
                         .size = {170, 90},
                         .fontSize = 52,
                         .bold = true});
  // The pills are 225 wide, so these two cover x from 37.5 to 262.5 and from 282.5 to 507.5, with
  // 20 between them. A wider pill needs new positions.
  game.diem1 = &pill(e, ui, "diem1", "images/star.svg", {150, 870, 0});
  game.tien1 = &pill(e, ui, "tien1", "images/coin.svg", {395, 870, 0});

  // The speaker and its hint.
  auto& speaker = boundButton(e, &ui,
                              {.name = "loa",
                               .sprite = "images/button_round.svg",
                               .position = {-400, 715, 0},
                               .size = {170, 170},
                               .icon = "images/icon_speaker.svg"},
                              player, &PlayerController::clickloa);
  auto& hint = e.createObject("chamloa", &ui);
  hint.transform().setLocalPosition({60, 715, 0});
  hint.transform().setSize({660, 120});
  hint.addComponent<engine::Image>().color = {1, 1, 1, 0.85f};
  // The text shares its object with the pale backing, so when clickloa switches that object off
  // both disappear together.
  auto& hintText = hint.addComponent<engine::Text>();
  hintText.text = "◀ Chạm loa để nghe từ, rồi tìm chú heo mang từ đó!";
  hintText.fontSize = 40;
  hintText.color = palette::ink;
  hintText.bold = true;
  player.chamloa = &hintText;

  // The answer buttons, in the colours of their pigs' signs.
  GameObject* answers[3];
  void (Play_G1::*clicks[3])() = {&Play_G1::clickbtn1, &Play_G1::clickbtn2, &Play_G1::clickbtn3};
  for (int i = 0; i < 3; ++i) {
    // The centres fall at x = -350, 0 and 350. With a width of 330 this leaves a gap of 20 between
    // neighbours.
    answers[i] = &boundButton(e, &ui,
                              {.name = "btn" + std::to_string(i + 1),
                               .sprite = kSlots[i].button,
                               .text = " ",
                               .position = {-350.0f + 350 * i, 555, 0},
                               .size = {330, 150},
                               .fontSize = slots::kButtonFontLargest},
                              game, clicks[i])
                      .gameObject();
  }
  game.btn1 = answers[0];
  game.btn2 = answers[1];
  game.btn3 = answers[2];

  // The arrows, on a bar below the lawn.
  image(e, &ui,
        {.name = "ArrowBar",
         .position = {0, -900, 0},
         .size = {kPanelWidth, 120},
         .tint = {0.23f, 0.18f, 0.29f, 0.35f}});
  struct Arrow {
    const char* name;
    const char* icon;
    float x;
    void (PlayerController::*press)();
  };
  // The array order is left, right, up, down, and the pause and keyboard links below rely on it by
  // index. On the screen the order is left, down, up, right, with centres 260 apart and buttons
  // 240 wide.
  const Arrow arrows[4] = {{"ten1", "images/arrow_left.svg", -390, &PlayerController::clicktrai},
                           {"ten2", "images/arrow_right.svg", 390, &PlayerController::clickphai},
                           {"ten3", "images/arrow_up.svg", 130, &PlayerController::clicklen},
                           {"ten4", "images/arrow_down.svg", -130, &PlayerController::clickxuong}};
  engine::Button* arrowButtons[4];
  for (int i = 0; i < 4; ++i)
    arrowButtons[i] = &boundButton(e, &ui,
                                   {.name = arrows[i].name,
                                    .sprite = "images/button_green.svg",
                                    .position = {arrows[i].x, -900, 0},
                                    .size = {240, 110},
                                    .icon = arrows[i].icon},
                                   player, arrows[i].press);

  // The pause panel.
  auto paused = pausePanel(e, ui,
                           {.choices = {{.name = "Menu",
                                         .text = "Về menu",
                                         .sprite = "images/button_blue.svg",
                                         .icon = "images/icon_menu.svg"},
                                        {.name = "Home",
                                         .text = "Trang chủ",
                                         .sprite = "images/button_orange.svg",
                                         .icon = "images/icon_home.svg"}}});
  // Resume calls the same handler as the pause button, so that one method serves both ways.
  paused.resume->bind(pause, &PauseButtonCHRR::OnPauseButton);
  // The choices come back in the order in which they were listed: 0 is Menu and 1 is Home.
  paused.choices[0]->bind(exit, &PanelExit::Menu);
  paused.choices[1]->bind(exit, &PanelExit::Home);
  exit.panelExit = paused.panel;
  pause.pausePanel = paused.panel;
  // The pause component knows only the objects handed to it here, so a control added to the screen
  // is out of its reach until it is linked as well.
  pause.btn1 = answers[0];
  pause.btn2 = answers[1];
  pause.btn3 = answers[2];
  pause.ten1 = &arrowButtons[0]->gameObject();
  pause.ten2 = &arrowButtons[1]->gameObject();
  pause.ten3 = &arrowButtons[2]->gameObject();
  pause.ten4 = &arrowButtons[3]->gameObject();
  pause.loa = &speaker.gameObject();
  pause.condau = &player.gameObject();

  auto& keyboard = e.createObject("Keyboard");
  auto& keys = keyboard.addComponent<PigQuizKeys>();
  keyboard.addComponent<engine::GameKeys>().keys = {"left", "right", "up", "down", "space"};
  // The keyboard refers to the on-screen buttons themselves and not to the character or the round,
  // so it needs no second set of actions.
  keys.left = arrowButtons[0];
  keys.right = arrowButtons[1];
  keys.up = arrowButtons[2];
  keys.down = arrowButtons[3];
  keys.speaker = &speaker;
  // The answers were kept as objects for the round and the pause button, so their Button component
  // is fetched back here. It is present because boundButton made them.
  keys.answer1 = answers[0]->getComponent<engine::Button>();
  keys.answer2 = answers[1]->getComponent<engine::Button>();
  keys.answer3 = answers[2]->getComponent<engine::Button>();
}

}  // namespace pigquiz
