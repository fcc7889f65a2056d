// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

// Runs the user interface's controls and scales the canvas so that its units fit the world's
// height. Buttons and sliders keep bindings, which are checked against the target's operations
// when made and run later through the engine's guard, and plain listeners beside them. Pointer
// events drive those two controls, while the text field polls the input on each update. Slider and
// text field changes go through their setters, which limit the value and then refresh the parts
// that show it.
void Canvas::awake() {
  const float s = kWorldUnitsHigh / kCanvasUnitsHigh;
  transform().setLocalScale({s, s, s});
}

// --- Bindings

namespace detail {

void reportUnexposed(Component& control, Component& target) {
  control.engine().reportBuildProblem("\"" + control.gameObject().path() + "\" is bound to an operation of " +
                                      target.typeName() + " that has no name");
}

// Checks the operation's name and argument kind when the binding is made, so a mistake is reported
// then and not at the first click. On a mismatch the caller gets nothing to store.
std::optional<Binding> namedBinding(Component& control, Component& target, std::string method, ArgKind kind) {
  const auto takes = target.methodArgKind(method);
  if (!takes || *takes != kind) {
    const std::string at = "\"" + control.gameObject().path() + "\" is bound to \"" + method + "\"";
    control.engine().reportBuildProblem(takes ? at + " of " + target.typeName() +
                                                    " with the wrong kind of argument"
                                              : at + ", which " + target.typeName() + " does not have");
    return std::nullopt;
  }
  Binding b;
  b.target = Ref<Component>(&target);
  b.method = method;
  b.call = [method](Component& c, const MethodArg& arg) { c.callMethod(method, arg); };
  return b;
}

void runBinding(Component& control, const Binding& b, const MethodArg& arg) {
  // The target may have gone since the binding was made; that is logged and the control carries
  // on.
  Component* target = b.target.get();
  if (!target) {
    log("\"" + control.gameObject().name() + "\": the script of \"" + b.method + "\" has been removed");
    return;
  }
  control.engine().guarded(*target, b.method.c_str(), [&] { b.call(*target, arg); });
}

}  // namespace detail

// --- Button

Button::Button(const Button& other)
    : Behaviour(other), interactable(other.interactable), bindings_(other.bindings_) {}

void Button::bind(Component& target, std::string method, MethodArg arg) {
  if (auto b = detail::namedBinding(*this, target, std::move(method), argKindOf(arg))) {
    b->arg = std::move(arg);
    bindings_.push_back(std::move(*b));
  }
}

// Listeners belong to this one button: its copy constructor takes over the bindings but not these.
void Button::addListener(std::function<void()> handler) { listeners_.push_back(std::move(handler)); }

void Button::removeAllListeners() { listeners_.clear(); }

std::vector<std::string> Button::boundMethods() const {
  std::vector<std::string> out;
  for (auto& b : bindings_) out.push_back(b.method);
  return out;
}

void Button::click() {
  // Handlers may add or remove handlers, or load a scene: run from copies.
  const auto bindings = bindings_;
  const auto listeners = listeners_;
  for (auto& b : bindings) detail::runBinding(*this, b, b.arg);
  for (auto& l : listeners) engine().guarded(*this, "onClick", [&] { l(); });
}

void Button::onPointerDown(const PointerEvent&) {
  if (interactable) pressed_ = true;
}

void Button::onPointerUp(const PointerEvent& e) {
  const bool wasPressed = pressed_;
  // Cleared on every release, also one outside the button, so a click needs its own press and a
  // release over the target.
  pressed_ = false;
  if (wasPressed && interactable && e.overTarget) click();
}

void Button::fields(FieldVisitor& f) {
  for (auto& b : bindings_) f.visit(b.method.c_str(), b.target, FieldUse::Binding);
}

// --- Slider

Slider::Slider(const Slider& other)
    : Behaviour(other),
      minValue(other.minValue),
      maxValue(other.maxValue),
      fill(other.fill),
      handle(other.handle),
      value_(other.value_),
      bindings_(other.bindings_),
      releaseBindings_(other.releaseBindings_) {}

// Handlers are told even when the value stays the same. The parts are refreshed first, so handlers
// find them up to date. The range must have minValue no greater than maxValue, as std::clamp
// requires.
void Slider::setValue(float v) {
  value_ = std::clamp(v, minValue, maxValue);
  refresh();
  const auto bindings = bindings_;
  const auto listeners = listeners_;
  for (auto& b : bindings) detail::runBinding(*this, b, MethodArg{value_});
  for (auto& l : listeners) l(value_);
}

void Slider::bind(Component& target, std::string method) {
  if (auto b = detail::namedBinding(*this, target, std::move(method), ArgKind::Float))
    bindings_.push_back(std::move(*b));
}

// These bindings run once per release with the value reached, unlike those in bindings_, which run
// at each setValue.
void Slider::onPointerUp(const PointerEvent&) {
  const auto bindings = releaseBindings_;
  for (auto& b : bindings) detail::runBinding(*this, b, MethodArg{value_});
}

void Slider::addListener(std::function<void(float)> handler) { listeners_.push_back(std::move(handler)); }

void Slider::refresh() {
  const float span = maxValue - minValue;
  // With a range of 0 to 10, a value of 2.5 gives 0.25; on a slider 200 wide the handle then sits
  // at x = -50, as local x is 0 in the middle. An empty range counts as 0.
  const float t = span > 0 ? (value_ - minValue) / span : 0;
  if (auto* f = fill.get()) f->fillAmount = t;
  if (auto* h = handle.get()) {
    Vec3 p = h->transform().localPosition();
    p.x = (t - 0.5f) * transform().size().x;
    h->transform().setLocalPosition(p);
  }
}

void Slider::dragTo(const PointerEvent& e) {
  // The pointer's x across the slider's rectangle, in its own units.
  const Mat4 inv = transform().worldMatrix().inverseAffine();
  // The world's origin is the middle of the screen and its y points up, while the pointer's y
  // grows downwards.
  const Vec3 world{(e.x - kScreenWidth / 2.0f) / kPixelsPerWorldUnit,
                   (kScreenHeight / 2.0f - e.y) / kPixelsPerWorldUnit, 0};
  const Vec3 local = inv.transformPoint(world);
  const float width = transform().size().x;
  if (width <= 0) return;
  // On a width of 200, a local x of 50 gives 0.75, which is 7.5 in a range of 0 to 10. Dragging
  // past an end stays at that end.
  const float t = std::clamp(local.x / width + 0.5f, 0.0f, 1.0f);
  engine().guarded(*this, "onValueChanged", [&] { setValue(minValue + t * (maxValue - minValue)); });
}

void Slider::fields(FieldVisitor& f) {
  f.optional("fill", fill).optional("handle", handle);
  for (auto* list : {&bindings_, &releaseBindings_})
    for (auto& b : *list) f.visit(b.method.c_str(), b.target, FieldUse::Binding);
}

// --- InputField

void InputField::setText(std::string t) {
  if (characterLimit > 0) {
    // Cut at a character boundary of the UTF-8 text.
    std::size_t chars = 0, i = 0;
    // Counts only bytes that begin a character and stops at the first one over the limit. With a
    // limit of 2, "aéb" begins characters at bytes 0, 1 and 3, so it is cut to its first 3 bytes.
    for (; i < t.size(); ++i)
      if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && chars++ == characterLimit) break;
    t.resize(i);
  }
  text_ = std::move(t);
  refresh();
}

void InputField::refresh() {
  // While the input method composes, its text shows after the typed text, as it will be typed.
  const std::string shown = text_ + composition_;
  if (auto* l = textLabel.get(); l && l->text != shown) l->text = shown;
  if (auto* p = placeholderLabel.get(); p && p->gameObject().activeSelf() != shown.empty())
    p->gameObject().setActive(shown.empty());
}

void InputField::update() {
  Engine& e = engine();
  // Without focus the composition counts as empty, so unfinished text leaves the label when the
  // focus goes.
  const std::string& composing = focused_ ? e.input().composition : std::string();
  if (composing != composition_) {
    composition_ = composing;
    refresh();
  }
  if (!focused_) return;
  std::string next = text_;
  // Keys pressed while composing are the input method's.
  if (composition_.empty() && e.getKeyDown("backspace") && !next.empty()) {
    // Steps back over continuation bytes to remove a whole character: in "aé" the cut moves from
    // byte 2 to byte 1, leaving "a".
    std::size_t cut = next.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80) --cut;
    next.resize(cut);
  }
  const std::string& typed = e.input().textTyped;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    char ch = typed[i];
    // The three bytes of a full-width 5 are EF BC 95, and 0x95 - 0x90 gives 5. The other two bytes
    // are then skipped.
    if (digitsOnly && typed.compare(i, 2, "\xEF\xBC") == 0 && i + 2 < typed.size() &&
        static_cast<unsigned char>(typed[i + 2]) >= 0x90 &&
        static_cast<unsigned char>(typed[i + 2]) <= 0x99) {
      // A full-width digit (U+FF10..U+FF19, from an East Asian keyboard) is a digit.
      ch = static_cast<char>('0' + (static_cast<unsigned char>(typed[i + 2]) - 0x90));
      i += 2;
    }
    // A minus is taken only as the first character. Other multi-byte characters are dropped byte
    // by byte, since none of their bytes is an ASCII digit.
    if (digitsOnly && !(ch >= '0' && ch <= '9') && !(ch == '-' && next.empty())) continue;
    next += ch;
  }
  // Enter ends the typing, unless the keyboard focus took it on to another control.
  if (composition_.empty() && e.getKeyDown("return") &&
      !(e.focus().visible() && e.focus().focused() == &gameObject()))
    focused_ = false;
  // Goes through setText so that the character limit also holds for typed text.
  if (next != text_) setText(std::move(next));
}

}  // namespace engine
