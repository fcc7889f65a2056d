// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/kit.h"

#include <algorithm>

#include "effects/tweens.h"
#include "kit/framed_picture.h"
#include "kit/text_fit.h"

namespace kit {

namespace {
// A button's text area, in button heights: the rounded ends take this much at each side, an icon
// and its gap this much at the left.
constexpr float kButtonEnd = 0.22f;
// The icon's right edge lies at 0.55 + 0.62 / 2 = 0.86 heights, which leaves a gap of 0.04 before
// the text.
constexpr float kButtonIconSpace = 0.9f;
// One line down to this share of the asked font size, two lines down to the next.
constexpr float kButtonOneLineShare = 0.6f;
constexpr float kButtonMinFontShare = 0.4f;

}  // namespace

// correctionNotice() finds its canvas by the name "Canvas"; a canvas under another name gets no
// notice.
GameObject& canvas(Engine& e, int sortingOrder, const std::string& name) {
  auto& root = e.createObject(name);
  root.addComponent<engine::Canvas>().sortingOrder = sortingOrder;
  root.transform().setSize({kPanelWidth, kPanelHeight});
  return root;
}

GameObject& background(Engine& e, GameObject& canvas, const std::string& sprite) {
  return image(e, &canvas, {.name = "Background", .sprite = sprite, .size = {kPanelWidth, kPanelHeight}})
      .gameObject();
}

engine::Image& image(Engine& e, GameObject* parent, const ImageDef& def) {
  auto& o = e.createObject(def.name, parent);
  o.transform().setLocalPosition(def.position);
  o.transform().setSize(def.size);
  auto& img = o.addComponent<engine::Image>();
  // Goes through setPicture() so that a framed sprite gets its slice sizes too; setting the sprite
  // alone would leave them out.
  setPicture(img, def.sprite);
  img.color = def.tint;
  img.raycastTarget = def.takesPresses;
  return img;
}

// Sets the text at the asked size without measuring it. Callers with text that may be too long fit
// it themselves, before as button() does or afterwards with fitLabel().
engine::Text& label(Engine& e, GameObject* parent, const LabelDef& def) {
  auto& o = e.createObject(def.name, parent);
  o.transform().setLocalPosition(def.position);
  o.transform().setSize(def.size);
  auto& t = o.addComponent<engine::Text>();
  t.text = def.text;
  t.fontSize = def.fontSize;
  t.color = def.color;
  t.bold = def.bold;
  t.halign = def.halign;
  t.valign = def.valign;
  return t;
}

// The picture and the Button component share one object, which takes the presses; the icon and the
// text are its children, each made only when given.
engine::Button& button(Engine& e, GameObject* parent, const ButtonDef& def) {
  auto& img = image(e, parent,
                    {.name = def.name,
                     .sprite = def.sprite,
                     .position = def.position,
                     .size = def.size,
                     .takesPresses = true});
  GameObject& o = img.gameObject();
  auto& btn = o.addComponent<engine::Button>();
  const float iconSize = def.size.y * 0.62f;
  if (!def.icon.empty()) {
    // An icon alone sits in the middle. Beside text it moves left: on a 620 x 150 button to -310 +
    // 82.5 = -227.5.
    const float x = def.text.empty() ? 0 : -def.size.x / 2 + def.size.y * 0.55f;
    image(e, &o, {.name = "Icon", .sprite = def.icon, .position = {x, 6, 0}, .size = {iconSize, iconSize}});
  }
  if (!def.text.empty()) {
    // The text keeps off the button's rounded ends and off its icon. A text too long for one line
    // at the asked size gets a smaller font; when that would be too small, it takes two lines.
    const float left = def.icon.empty() ? kButtonEnd * def.size.y : kButtonIconSpace * def.size.y;
    const float right = kButtonEnd * def.size.y;
    // A 620 x 150 button with an icon keeps 135 free at the left and 33 at the right, so the box
    // is 452 x 130. On a narrow one the sum can fall below zero (150 x 150 with an icon: -18), so
    // the width is held to at least half the height, here 75.
    const Vec2 box{std::max(def.size.x - left - right, def.size.y * 0.5f), def.size.y - 20};
    float fontSize = def.fontSize;
    // Text with its own line breaks keeps the asked size and is not fitted.
    if (def.text.find('\n') == std::string::npos) {
      // Asked for 62, one line may shrink to 37.2; failing that, the text is fitted to the whole
      // box, down to 24.8.
      const TextFit line = fitOneLine(def.text, box.x, def.fontSize, def.fontSize * kButtonOneLineShare);
      fontSize = line.fits
                     ? line.fontSize
                     : fitText(def.text, box, def.fontSize, def.fontSize * kButtonMinFontShare).fontSize;
    }
    // Shifted by half the difference of the margins to centre it in the free space: (135 - 33) / 2
    // = 51, so the box runs from -175 to 277, 33 short of the right edge.
    label(e, &o,
          {.name = "Text",
           .text = def.text,
           .position = {(left - right) / 2, 6, 0},
           .size = box,
           .fontSize = fontSize,
           .color = def.textColor.value_or(palette::buttonText(def.sprite)),
           .bold = true});
  }
  return btn;
}

engine::Button& boundButton(Engine& e, GameObject* parent, const ButtonDef& def, engine::Component& target,
                            const std::string& method, engine::MethodArg arg) {
  auto& b = button(e, parent, def);
  b.bind(target, method, std::move(arg));
  return b;
}

// The track, fill and handle are children of the bar, made in that order so that the handle comes
// last, over the others. Only the range is set here; the value is left to the caller.
engine::Slider& slider(Engine& e, GameObject* parent, const SliderDef& def) {
  auto& bar = e.createObject(def.name, parent);
  bar.transform().setLocalPosition(def.position);
  bar.transform().setSize(def.size);
  const Vec2 inner{def.size.x, def.size.y - 10};
  image(e, &bar, {.name = "Track", .sprite = "images/slider_track.svg", .size = inner, .takesPresses = true});
  auto& fill = image(e, &bar, {.name = "fill", .sprite = "images/bar_fill.svg", .size = inner});
  // Starts at the right end, in step with the fill, which is made at full width.
  auto& handle = image(
      e, &bar, {.name = "handle", .sprite = "images/slider_handle.svg", .position = {def.size.x / 2, 0, 0}});
  auto& s = bar.addComponent<engine::Slider>();
  s.minValue = def.minValue;
  s.maxValue = def.maxValue;
  s.fill = &fill;
  s.handle = &handle.gameObject();
  return s;
}

// Returns the shade, not the card: showing or hiding it takes the whole panel along. Contents
// belong on the card, reached with cardOf().
GameObject& modal(Engine& e, GameObject& canvas, const PanelDef& def) {
  // The shade takes presses, so nothing behind an open panel can be pressed.
  auto& shade = image(
      e, &canvas,
      {.name = def.name, .size = {kPanelWidth, kPanelHeight}, .tint = palette::shade, .takesPresses = true});
  auto& card = image(e, &shade.gameObject(),
                     {.name = "Card",
                      .sprite = "images/panel.svg",
                      .position = {0, def.cardY, 0},
                      .size = def.cardSize,
                      .tint = engine::colors::white,
                      .takesPresses = true});
  if (!def.title.empty())
    label(e, &card.gameObject(),
          {.name = "Title",
           .text = def.title,
           .position = {0, def.cardSize.y / 2 - 110, 0},
           .size = {def.cardSize.x - 80, 120},
           .fontSize = 64,
           .bold = true});
  if (def.startHidden) shade.gameObject().setActive(false);
  return shade.gameObject();
}

// Expects an object made by modal(), with its "Card" child in place; the name must match the one
// given there.
GameObject& cardOf(GameObject& modal) { return *modal.child("Card"); }

GameObject& soundObject(Engine& e, GameObject* parent, const std::string& name, const std::string& clip) {
  auto& o = e.createObject(name, parent);
  auto& src = o.addComponent<engine::AudioSource>();
  src.clip = clip;
  // The clip starts with the object, so making or showing the object is what plays it.
  src.playOnAwake = true;
  o.addComponent<PopSound>();
  return o;
}

void addPopState(engine::Animator& anim, const std::string& name, float peak, float seconds) {
  engine::AnimState s;
  s.name = name;
  s.tracks.push_back({engine::AnimTrack::Property::Scale,
                      "",
                      {{0, {1, 1, 1}}, {seconds * 0.4f, {peak, peak, 1}}, {seconds, {1, 1, 1}}}});
  anim.addState(std::move(s));
}

}  // namespace kit
