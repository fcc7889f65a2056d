// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/spelling/flower_templates.h"

#include "effects/tweens.h"
#include "engine/audio_source.h"
#include "engine/ui.h"
#include "games/spelling/flower_controller.h"
#include "games/spelling/scale_flower_bigger.h"
#include "games/spelling/word_characters.h"
#include "kit/kit.h"

namespace spelling {

namespace {

using engine::Color;

// The characters whose flowers are drawn ahead: what the built-in words and most players' words hold.
std::string drawnCharacters() {
  // Gives 55 characters: 26 lower-case, 26 upper-case, and space, hyphen and apostrophe. Each must
  // stay a single byte, because registerFlowerTemplates walks the string byte by byte and would
  // split an accented letter into broken pieces.
  std::string s;
  for (char c = 'a'; c <= 'z'; ++c) s += c;
  for (char c = 'A'; c <= 'Z'; ++c) s += c;
  return s + " -'";
}

constexpr Color kDrawnTint{1, 1, 1, 1};
// The on-demand flower: a lilac one, so a player sees it is a character of their own.
constexpr Color kOwnCharacterTint{0.9f, 0.84f, 1, 1};

// Builds the picture, the letter and the controller of one flower. The label is also the data:
// FlowerController::letter() reads valueText when the flower is tapped, and FlowerKeyboard
// compares it with the typed character, so the label must hold exactly the character and no
// decoration.
void buildFlower(engine::Engine& e, engine::GameObject& t, const std::string& character, Color tint) {
  t.transform().setSize({kFlowerSize, kFlowerSize});
  auto& picture = t.addComponent<engine::Image>();
  picture.sprite = "images/flower.svg";
  picture.color = tint;
  picture.sortingOrder = kFlowerSortingOrder;

  auto& letter = e.createObject("Letter", &t);
  auto& text = letter.addComponent<engine::Text3D>();
  text.text = character;
  text.fontSize = 0.5f;
  text.color = kit::palette::ink;
  text.bold = true;
  text.sortingOrder = kFlowerSortingOrder;
  // The label keeps its " " so that a tap still delivers a space; the bar only makes it visible.
  if (character == " ") {
    // A space shows as the underline that stands for it.
    auto& gap = e.createObject("Gap", &t);
    gap.transform().setLocalPosition({0, -0.1f, 0});
    gap.transform().setSize({0.38f, 0.07f});
    auto& bar = gap.addComponent<engine::Image>();
    bar.color = kit::palette::ink;
    // Keeps the bar from catching presses meant for the flower beneath it.
    bar.raycastTarget = false;
    bar.sortingOrder = kFlowerSortingOrder;
  }

  auto& flower = t.addComponent<FlowerController>();
  flower.valueText = &text;
  // The sound is looked up by name while the flower is built, so kTapSound has to be registered by
  // then.
  flower.amthanhmat = e.loadResource(kTapSound);
}

void soundTemplate(engine::Engine& e, const char* name, const char* clip) {
  // The lambda keeps only the pointer, so the clip name must outlive the registration, as a string
  // literal does. The same holds for the sprite in effectTemplate.
  e.registerTemplate(name, [clip](engine::GameObject& t) {
    auto& src = t.addComponent<engine::AudioSource>();
    src.clip = clip;
    src.playOnAwake = true;
    t.addComponent<PopSound>();
  });
}

template <class Effect>
void effectTemplate(engine::Engine& e, const char* name, const char* sprite, float size) {
  e.registerTemplate(name, [sprite, size](engine::GameObject& t) {
    t.transform().setSize({size, size});
    auto& img = t.addComponent<engine::Image>();
    img.sprite = sprite;
    // Effects draw above the flowers (order 20 over 10), so they must let presses through.
    img.raycastTarget = false;
    img.sortingOrder = kEffectSortingOrder;
    t.addComponent<Effect>();
  });
}

}  // namespace

void registerFlowerTemplates(engine::Engine& e) {
  soundTemplate(e, kTapSound, "sounds/pop.wav");
  soundTemplate(e, kRightSound, "sounds/correct.wav");
  soundTemplate(e, kWrongSound, "sounds/wrong.wav");
  // The right answer bursts wide; the wrong one swells a little.
  effectTemplate<ScaleFlowerBigger1>(e, kRightEffect, "images/effect_right.svg", 1.2f);
  effectTemplate<ScaleFlowerBigger>(e, kWrongEffect, "images/effect_wrong.svg", 2.0f);

  for (char c : drawnCharacters()) {
    const std::string character(1, c);
    // The character is captured by value because the loop's string is gone when the builder may
    // run later; the engine is captured by reference and must outlive its templates.
    e.registerTemplate(flowerTemplateName(character),
                       [&e, character](engine::GameObject& t) { buildFlower(e, t, character, kDrawnTint); });
  }
}

engine::GameObject* flowerTemplate(engine::Engine& e, const std::string& character) {
  const std::string name = flowerTemplateName(character);
  // The first request for a character such as "é" registers its lilac flower, and later requests
  // find it by name. Called before registerFlowerTemplates, this would give even a plain "a" the
  // lilac tint.
  if (!e.hasTemplate(name)) {
    e.registerTemplate(
        name, [&e, character](engine::GameObject& t) { buildFlower(e, t, character, kOwnCharacterTint); });
  }
  return e.loadResource(name);
}

}  // namespace spelling
