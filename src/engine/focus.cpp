// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/ui.h"

namespace engine {

namespace {

// Whether the object takes presses now: a button that is interactable, a text input, a slider,
// or any script of its own that takes the pointer.
bool isControl(GameObject& o) {
  if (!o.activeInHierarchy() || o.destroyed()) return false;
  if (auto* b = o.getComponent<Button>(); b && b->enabled()) return b->interactable;
  for (auto& c : o.components())
    if (c->handlesPointer() && c->enabled()) return true;
  return false;
}

InputField* fieldOf(GameObject* o) { return o ? o->getComponent<InputField>() : nullptr; }

struct Spot {
  GameObject* object;
  Vec2 centre;
  float height;
};

}  // namespace

GameObject* FocusNavigator::focused() const {
  auto o = focused_.lock();
  return o && !o->destroyed() ? o.get() : nullptr;
}

bool FocusNavigator::reachable(const Engine& engine, GameObject& control) {
  const Vec2 size = control.transform().size();
  if (size.x <= 0 || size.y <= 0) return false;
  const Vec2 c = engine.screenPoint(control);
  if (c.x < 0 || c.y < 0 || c.x > kScreenWidth || c.y > kScreenHeight) return false;
  return Engine::pressTarget(engine.hitTest(c.x, c.y)) == &control;
}

std::vector<GameObject*> FocusNavigator::controls(const Engine& engine) {
  std::vector<Spot> spots;
  engine.forEachActiveObject([&](GameObject& o) {
    if (!isControl(o) || !reachable(engine, o)) return;
    // The height on screen, for telling rows apart.
    const Mat4 m = o.transform().worldMatrix();
    const float h = o.transform().size().y * std::hypot(m.at(0, 1), m.at(1, 1)) * kPixelsPerWorldUnit;
    spots.push_back({&o, engine.screenPoint(o), h});
  });
  std::stable_sort(spots.begin(), spots.end(),
                   [](const Spot& a, const Spot& b) { return a.centre.y < b.centre.y; });
  // Rows: a control whose centre is within half the row's first control's height of it shares its row.
  std::vector<GameObject*> out;
  for (std::size_t i = 0; i < spots.size();) {
    std::size_t j = i + 1;
    const float reach = std::max(spots[i].height / 2, 4.0f);
    while (j < spots.size() && spots[j].centre.y - spots[i].centre.y < reach) ++j;
    std::stable_sort(spots.begin() + static_cast<long>(i), spots.begin() + static_cast<long>(j),
                     [](const Spot& a, const Spot& b) { return a.centre.x < b.centre.x; });
    for (std::size_t k = i; k < j; ++k) out.push_back(spots[k].object);
    i = j;
  }
  return out;
}

void FocusNavigator::focus(Engine& engine, GameObject* object) {
  GameObject* before = focused();
  if (before != object) {
    if (auto* f = fieldOf(before)) f->setFocused(false);
    if (auto* f = fieldOf(object)) f->setFocused(true);
  }
  focused_ = object ? object->weak_from_this() : std::weak_ptr<GameObject>();
  visible_ = object != nullptr;
  (void)engine;
}

void FocusNavigator::pointerUsed(GameObject* target) {
  visible_ = false;
  if (target && isControl(*target)) focused_ = target->weak_from_this();
}

void FocusNavigator::revalidate(Engine& engine) {
  GameObject* current = focused();
  if (current && isControl(*current) && reachable(engine, *current)) return;
  if (current && current->activeInHierarchy()) behind_ = focused_;  // covered by a panel, or moved off
  focused_.reset();
  if (!visible_) return;
  // The keyboard was in use: the focus goes back to the control a panel covered, else to the first.
  if (auto back = behind_.lock();
      back && !back->destroyed() && isControl(*back) && reachable(engine, *back)) {
    behind_.reset();
    focus(engine, back.get());
    return;
  }
  const auto list = controls(engine);
  if (list.empty()) {
    visible_ = true;  // shown again as soon as there is a control
    return;
  }
  focus(engine, list.front());
}

void FocusNavigator::moveBy(Engine& engine, int step) {
  const auto list = controls(engine);
  if (list.empty()) return;
  const auto n = static_cast<long>(list.size());
  const auto at = std::find(list.begin(), list.end(), focused());
  long next;
  if (at == list.end())
    next = step > 0 ? 0 : n - 1;
  else
    next = ((at - list.begin()) + step % n + n) % n;
  focus(engine, list[static_cast<std::size_t>(next)]);
}

void FocusNavigator::moveToward(Engine& engine, float dx, float dy) {
  GameObject* current = focused();
  if (!current) {
    moveBy(engine, dx + dy > 0 ? 1 : -1);
    return;
  }
  const Vec2 from = engine.screenPoint(*current);
  GameObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (GameObject* o : controls(engine)) {
    if (o == current) continue;
    const Vec2 p = engine.screenPoint(*o);
    const float along = (p.x - from.x) * dx + (p.y - from.y) * dy;
    const float across = std::fabs((p.x - from.x) * dy - (p.y - from.y) * dx);
    if (along <= 1) continue;
    // Straight ahead wins over nearer but far to the side.
    const float score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = o;
    }
  }
  if (best) focus(engine, best);
}

void FocusNavigator::press(Engine& engine, GameObject& control) {
  // A text input or a slider is not pressed: the keys type into it or set it.
  if (control.getComponent<InputField>() || control.getComponent<Slider>()) return;
  engine.clickObject(control);
}

void FocusNavigator::handleKeys(Engine& engine) {
  revalidate(engine);
  const InputState& in = engine.input();
  // Keys that the input method is composing with belong to it.
  if (!in.composition.empty()) return;
  std::set<std::string> taken;
  for (auto* k : engine.findObjectsOfType<GameKeys>())
    if (k->enabled()) taken.insert(k->keys.begin(), k->keys.end());
  auto key = [&](const char* name) { return !taken.count(name) && engine.getKeyDownOrRepeat(name); };
  const bool shift = engine.getKey("left shift") || engine.getKey("right shift");

  GameObject* current = focused();
  InputField* field = fieldOf(current);
  Slider* slider = current ? current->getComponent<Slider>() : nullptr;

  if (engine.getKeyDownOrRepeat("pagedown") || (key("tab") && !shift)) return moveBy(engine, 1);
  if (engine.getKeyDownOrRepeat("pageup") || (key("tab") && shift)) return moveBy(engine, -1);
  if (key("up")) return moveToward(engine, 0, -1);
  if (key("down")) return moveToward(engine, 0, 1);
  if (slider && visible_ && (key("left") || key("right"))) {
    const float span = slider->maxValue - slider->minValue;
    slider->setValue(slider->value() + (key("right") ? span : -span) / 10);
    return;
  }
  // A text input keeps Left and Right (and Space, which it types).
  if (!field) {
    if (key("left")) return moveToward(engine, -1, 0);
    if (key("right")) return moveToward(engine, 1, 0);
  }
  if (!current || !visible_) return;
  const bool enter = !taken.count("return") && engine.getKeyDown("return");
  const bool space = !field && !taken.count("space") && engine.getKeyDown("space");
  if (field && enter) return moveBy(engine, 1);  // Enter goes on to the next field
  if (enter || space) press(engine, *current);
}

}  // namespace engine
