#pragma once
// Built-in drawn and pressable components: pictures, labels, buttons, sliders and text inputs.

#include <functional>
#include <string>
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
  float fillAmount = 1;    // share of the width shown, from the left
  bool raycastTarget = true;  // takes presses (and so blocks what is under it)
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

class Button : public Behaviour<Button> {
public:
  bool interactable = true;
  // Handlers bound by the scene: an operation of a component by name. They stay when run-time
  // handlers are removed, and follow the copy when the object is copied.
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

  bool handlesPointer() const override { return true; }
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent& e) override;
  void remap(const CloneMap& map) override;

private:
  struct Binding {
    Component* target;
    std::string method;
    MethodArg arg;
  };
  std::vector<Binding> bindings_;
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
};

class Slider : public Behaviour<Slider> {
public:
  float minValue = 0, maxValue = 1;
  Ref<Image> fill;          // its fill amount shows the value
  Ref<GameObject> handle;   // moved along the slider's width
  float value() const { return value_; }
  // Sets the value (clamped) and notifies the listeners, also when it did not change.
  void setValue(float v);
  void bind(Component& target, std::string method);
  void addListener(std::function<void(float)> handler);
  void removeAllListeners() { listeners_.clear(); }

  bool handlesPointer() const override { return true; }
  void onPointerDown(const PointerEvent& e) override { dragTo(e); }
  void onPointerDrag(const PointerEvent& e) override { dragTo(e); }
  void remap(const CloneMap& map) override;
  void start() override { refresh(); }

private:
  void dragTo(const PointerEvent& e);
  void refresh();
  float value_ = 1;
  struct Binding {
    Component* target;
    std::string method;
  };
  std::vector<Binding> bindings_;
  std::vector<std::function<void(float)>> listeners_;
};

// A one-line text input. A press gives it the keyboard; typed text is appended.
class InputField : public Behaviour<InputField> {
public:
  Ref<Text> textLabel;         // shows the text
  Ref<Text> placeholderLabel;  // shown while the text is empty
  std::size_t characterLimit = 0;  // 0: no limit
  bool digitsOnly = false;         // accepts digits and a leading minus sign

  const std::string& text() const { return text_; }
  void setText(std::string t);
  bool focused() const { return focused_; }
  void setFocused(bool on) { focused_ = on; }

  bool handlesPointer() const override { return true; }
  void onPointerUp(const PointerEvent&) override { focused_ = true; }
  void update() override;
  void remap(const CloneMap& map) override;

private:
  void refresh();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
