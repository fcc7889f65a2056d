// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scene-building helpers: the work a scene editor does (place a picture, a label, a button bound
// to an operation), stated once so that each scene builder says only what differs.
// Panel units: 1080 x 1920 across the screen, origin at its centre, y up.

#include <optional>
#include <string>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "kit/palette.h"

namespace kit {

using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

inline constexpr float kPanelWidth = 1080;
inline constexpr float kPanelHeight = 1920;

// The root of a screen's panels.
GameObject& canvas(Engine& e, int sortingOrder = 0, const std::string& name = "Canvas");
// A whole-screen picture.
GameObject& background(Engine& e, GameObject& canvas, const std::string& sprite);

struct ImageDef {
  std::string name{};
  std::string sprite{};  // empty: a plain rectangle of the tint
  Vec3 position{};
  Vec2 size{100, 100};
  Color tint = engine::colors::white;
  bool takesPresses = false;
};
engine::Image& image(Engine& e, GameObject* parent, const ImageDef& def);

struct LabelDef {
  std::string name{};
  std::string text{};
  Vec3 position{};
  Vec2 size{900, 100};
  float fontSize = 48;
  Color color = palette::ink;
  bool bold = false;
  engine::HAlign halign = engine::HAlign::Center;
  engine::VAlign valign = engine::VAlign::Middle;
};
engine::Text& label(Engine& e, GameObject* parent, const LabelDef& def);

struct ButtonDef {
  std::string name{};  // the operation it is bound to, or the field that refers to it
  std::string sprite = "images/button_green.svg";
  std::string text{};  // empty: no label
  Vec3 position{};
  Vec2 size{520, 170};
  float fontSize = 54;
  std::optional<Color> textColor{};  // unset: the palette's text colour for the sprite
  std::string icon{};                // a picture on the button's left, or centred when there is no text
};
engine::Button& button(Engine& e, GameObject* parent, const ButtonDef& def);
// A button bound by the scene to an operation of a script, checked by the compiler.
template <class T, class C>
engine::Button& boundButton(Engine& e, GameObject* parent, const ButtonDef& def, T& target, void (C::*fn)()) {
  auto& b = button(e, parent, def);
  b.bind(target, fn);
  return b;
}
template <class T, class C, class A>
engine::Button& boundButton(Engine& e, GameObject* parent, const ButtonDef& def, T& target, void (C::*fn)(A),
                            std::type_identity_t<std::decay_t<A>> arg) {
  auto& b = button(e, parent, def);
  b.bind(target, fn, std::move(arg));
  return b;
}
// By operation name, for tables of controls; the name is checked when the scene is built.
engine::Button& boundButton(Engine& e, GameObject* parent, const ButtonDef& def, engine::Component& target,
                            const std::string& method, engine::MethodArg arg = {});

// A slider of the game's look: a track, a fill that shows the value and a handle ("fill" and
// "handle", after the slider's fields).
struct SliderDef {
  std::string name{};
  Vec3 position{};
  Vec2 size{620, 70};
  float minValue = 0, maxValue = 1;
};
engine::Slider& slider(Engine& e, GameObject* parent, const SliderDef& def);

// A dimmed full-screen layer with a card in the middle; hidden until a script shows it.
struct PanelDef {
  std::string name{};
  std::string title{};
  Vec2 cardSize{900, 900};
  float cardY = 0;
  bool startHidden = true;
};
GameObject& modal(Engine& e, GameObject& canvas, const PanelDef& def);
// The card object inside a modal (where its content goes).
GameObject& cardOf(GameObject& modal);

// An object that plays a clip when it (or a copy of it) wakes, and removes itself after a second.
GameObject& soundObject(Engine& e, GameObject* parent, const std::string& name, const std::string& clip);

// Adds a simple pop animation state ("name") to an object: scale 1 -> peak -> 1 over `seconds`.
void addPopState(engine::Animator& anim, const std::string& name, float peak, float seconds);

}  // namespace kit
