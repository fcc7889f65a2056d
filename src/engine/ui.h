// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Built-in drawn and pressable components: pictures, labels, buttons, sliders and text inputs.

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/backend.h"
#include "engine/object.h"

namespace engine {

// Marks the root of a screen panel tree. Its children use panel units: kCanvasUnitsHigh from the
// bottom to the top of the screen, drawn over the world.
class Canvas : public Behaviour<Canvas> {
 public:
  static constexpr float kCanvasUnitsHigh = 1920.0f;
  int sortingOrder = 0;
  // Sets the scale of the object so that its children are in panel units.
  void awake() override;
};

// Anything drawn with a colour: the colour's alpha is what fades touch.
class Renderer : public Component {
 public:
  Color color = colors::white;
  int sortingOrder = 0;  // for objects outside panels: higher draws later
};

// A picture (an SVG asset), or a plain rectangle of its colour when it has no sprite.
class Image : public Behaviour<Image, Renderer> {
 public:
  std::string sprite;
  float fillAmount = 1;       // share of the width shown, from the left
  bool raycastTarget = true;  // takes presses (and so blocks what is under it)
  // Drawn as nine slices when sliceBorder > 0: the picture's own size (its view box) and the width
  // of its frame, in the picture's units. Corners then keep their shape on any rectangle.
  float slicePictureW = 0, slicePictureH = 0, sliceBorder = 0;
};

// A screen label, laid out in its object's rectangle.
class Text : public Behaviour<Text, Renderer> {
 public:
  std::string text;
  float fontSize = 40;  // in the object's local units
  bool bold = false;
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
};

// A label placed in the world (pig names, pop-ups, letter flowers).
class Text3D : public Behaviour<Text3D, Renderer> {
 public:
  std::string text;
  float fontSize = 0.4f;  // world units
  bool bold = true;
};

// A control's call of an operation of a script, made by the scene. It holds a reference that
// knows when its target is gone, and the operation's name for tools and the scene check.
struct Binding {
  Ref<Component> target;
  std::string method;  // "" when the operation was not exposed under a name
  std::function<void(Component&, const MethodArg&)> call;
  MethodArg arg;  // a button's fixed argument; a slider passes its value instead
};

namespace detail {
void reportUnexposed(Component& control, Component& target);
// Builds a binding to a member operation, checked by the compiler; reports an operation that was
// not exposed (tools and the scene check know bindings by name).
template <class T, class C, class Fn>
Binding bindingTarget(Component& control, T& target, Fn C::*fn) {
  static_assert(std::is_base_of_v<C, T>, "the operation belongs to another script");
  Binding b;
  b.target = Ref<Component>(&static_cast<Component&>(target));
  if (const std::string* name = target.exposedName(fn)) {
    b.method = *name;
  } else {
    reportUnexposed(control, target);
  }
  return b;
}
template <class T, class C>
Binding typedBinding(Component& control, T& target, void (C::*fn)()) {
  Binding b = bindingTarget(control, target, fn);
  b.call = [fn](Component& c, const MethodArg&) { (static_cast<C&>(static_cast<T&>(c)).*fn)(); };
  return b;
}
template <class T, class C, class A>
Binding typedBinding(Component& control, T& target, void (C::*fn)(A)) {
  using Arg = std::decay_t<A>;
  Binding b = bindingTarget(control, target, fn);
  b.call = [fn](Component& c, const MethodArg& arg) {
    // A slider passes its value; a button its fixed argument, of the operation's type by construction.
    const Arg* value = std::get_if<Arg>(&arg);
    (static_cast<C&>(static_cast<T&>(c)).*fn)(value ? *value : Arg{});
  };
  return b;
}
// A binding by operation name, resolved now: an unknown name or a wrong argument kind is reported
// when the scene is built and leaves the binding out.
std::optional<Binding> namedBinding(Component& control, Component& target, std::string method, ArgKind kind);
// Runs a binding; a removed target logs one line and nothing happens.
void runBinding(Component& control, const Binding& b, const MethodArg& arg);
}  // namespace detail

class Button : public Behaviour<Button> {
 public:
  bool interactable = true;

  Button() = default;
  // A copy keeps the scene's bindings (re-pointed into the copy) and drops run-time handlers.
  Button(const Button& other);

  // Bindings made by the scene: they stay when run-time handlers are removed, and follow the copy
  // when the object is copied.
  template <class T, class C>
  void bind(T& target, void (C::*fn)()) {
    bindings_.push_back(detail::typedBinding(*this, target, fn));
  }
  template <class T, class C, class A>
  void bind(T& target, void (C::*fn)(A), std::type_identity_t<std::decay_t<A>> arg) {
    auto b = detail::typedBinding(*this, target, fn);
    b.arg = MethodArg{std::move(arg)};
    bindings_.push_back(std::move(b));
  }
  // By name, for operations chosen at run time or in data; checked now.
  void bind(Component& target, std::string method, MethodArg arg = {});

  void addListener(std::function<void()> handler);
  // Removes the handlers added at run time; the scene's bindings stay.
  void removeAllListeners();
  // Removes the scene's bindings too.
  void clearBindings() { bindings_.clear(); }
  // Runs every handler, as a release over the button does.
  void click();
  bool pressed() const { return pressed_; }
  // "ActiveShop" etc.: the operations bound by the scene, for tools.
  std::vector<std::string> boundMethods() const;
  const std::vector<Binding>& bindings() const { return bindings_; }

  bool handlesPointer() const override { return true; }
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent& e) override;
  void fields(FieldVisitor& f) override;

 private:
  std::vector<Binding> bindings_;
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
};

class Slider : public Behaviour<Slider> {
 public:
  float minValue = 0, maxValue = 1;
  Ref<Image> fill;         // its fill amount shows the value
  Ref<GameObject> handle;  // moved along the slider's width

  Slider() = default;
  Slider(const Slider& other);

  float value() const { return value_; }
  // Sets the value (clamped) and notifies the listeners, also when it did not change.
  void setValue(float v);
  template <class T, class C>
  void bind(T& target, void (C::*fn)(float)) {
    bindings_.push_back(detail::typedBinding(*this, target, fn));
  }
  void bind(Component& target, std::string method);
  // An operation called with the value when the pointer lets the slider go.
  template <class T, class C>
  void bindRelease(T& target, void (C::*fn)(float)) {
    releaseBindings_.push_back(detail::typedBinding(*this, target, fn));
  }
  void addListener(std::function<void(float)> handler);
  void removeAllListeners() { listeners_.clear(); }
  const std::vector<Binding>& bindings() const { return bindings_; }

  bool handlesPointer() const override { return true; }
  void onPointerDown(const PointerEvent& e) override { dragTo(e); }
  void onPointerDrag(const PointerEvent& e) override { dragTo(e); }
  void onPointerUp(const PointerEvent& e) override;
  void fields(FieldVisitor& f) override;
  void start() override { refresh(); }

 private:
  void dragTo(const PointerEvent& e);
  void refresh();
  float value_ = 1;
  std::vector<Binding> bindings_, releaseBindings_;
  std::vector<std::function<void(float)>> listeners_;
};

// A one-line text input. A press (or the keyboard focus) gives it the keyboard; typed text is
// appended, and the input method's composition shows after it while it lasts.
class InputField : public Behaviour<InputField> {
 public:
  Ref<Text> textLabel;             // shows the text
  Ref<Text> placeholderLabel;      // shown while the text is empty
  std::size_t characterLimit = 0;  // 0: no limit
  bool digitsOnly = false;         // accepts digits and a leading minus sign

  const std::string& text() const { return text_; }
  void setText(std::string t);
  bool focused() const { return focused_; }
  void setFocused(bool on) { focused_ = on; }

  bool handlesPointer() const override { return true; }
  void onPointerUp(const PointerEvent&) override { focused_ = true; }
  void update() override;
  void fields(FieldVisitor& f) override {
    f("textLabel", textLabel).optional("placeholderLabel", placeholderLabel);
  }

 private:
  void refresh();
  std::string text_;
  std::string composition_;  // the input method's text being composed, shown after text_
  bool focused_ = false;
};

}  // namespace engine
