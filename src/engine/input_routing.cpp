// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and typed text for the frame, and pointer routing: down to the top-most hit, up to the object that got
// the down.

#include "engine/engine.h"

#include <algorithm>

#include "engine/engine_internal.h"
#include "engine/ui.h"

namespace engine {

// --- Input

bool Engine::getKey(std::string_view name) const { return input_.keysHeld.count(std::string(name)) > 0; }
bool Engine::getKeyDown(std::string_view name) const {
  return input_.keysPressed.count(std::string(name)) > 0;
}

bool Engine::getKeyDownOrRepeat(std::string_view name) const {
  const std::string key(name);
  return input_.keysPressed.count(key) > 0 || input_.keysRepeated.count(key) > 0;
}

void Engine::queueKey(std::string name) { queuedKeys_.push_back(std::move(name)); }
void Engine::queueText(std::string text) { queuedText_ += text; }
// Empty text withdraws the queued composition; other text replaces it together with its cursor.
void Engine::queueComposition(std::string text, int cursor) {
  if (text.empty())
    queuedComposition_.reset();
  else
    queuedComposition_.emplace(std::move(text), cursor);
}
void Engine::queueDroppedFile(std::string path) { queuedFiles_.push_back(std::move(path)); }

// The order matters: the back-end may overwrite input_ when polled, so queued keys and text are
// merged in afterwards. Pointer events come next, and the focus keys last, so that they act on the
// focus the pointer left.
void Engine::processInput() {
  backend_.pollInput(input_);
  for (auto& k : queuedKeys_) {
    // A queued key counts as held and as newly pressed, so both getKey and getKeyDown see it this
    // frame.
    input_.keysHeld.insert(k);
    input_.keysPressed.insert(k);
  }
  queuedKeys_.clear();
  // A composition queued by a tool or test lasts until text is typed or another replaces it.
  if (!queuedText_.empty()) queuedComposition_.reset();
  input_.textTyped += queuedText_;
  queuedText_.clear();
  // A composition from the back-end wins. The queued one is not used up here, so it is put in
  // again on later frames.
  if (queuedComposition_ && input_.composition.empty()) {
    input_.composition = queuedComposition_->first;
    input_.compositionCursor = queuedComposition_->second;
  }
  for (auto& f : queuedFiles_) input_.droppedFiles.push_back(std::move(f));
  queuedFiles_.clear();
  if (input_.quitRequested) quitRequested_ = true;
  // A copy, so that handlers run from the loop cannot disturb the list being walked.
  const auto events = input_.pointer;
  for (auto& ev : events) {
    switch (ev.type) {
      case PointerInput::Type::Down:
        pointerDown(ev.x, ev.y);
        break;
      case PointerInput::Type::Up:
        pointerUp(ev.x, ev.y);
        break;
      case PointerInput::Type::Move:
        pointerMove(ev.x, ev.y);
        break;
    }
  }
  focus_.handleKeys(*this);
}

namespace {
// A kind of 0 is down, 1 is up and anything else is a drag.
void deliver(Engine& engine, GameObject& target, const PointerEvent& e, int kind) {
  // The count is taken first so that components added by a handler do not get this same event; the
  // second bound in the loop covers removals.
  const auto count = target.components().size();
  for (std::size_t i = 0; i < count && i < target.components().size(); ++i) {
    Component& c = *target.components()[i];
    if (!c.handlesPointer() || !c.enabled()) continue;
    const char* what = kind == 0 ? "onPointerDown" : kind == 1 ? "onPointerUp" : "onPointerDrag";
    engine.guarded(c, what, [&] {
      if (kind == 0)
        c.onPointerDown(e);
      else if (kind == 1)
        c.onPointerUp(e);
      else
        c.onPointerDrag(e);
    });
  }
}
}  // namespace

// Climbs from the hit to the nearest object with an enabled pointer handler, so a press on a label
// inside a button goes to the button. A null hit gives null.
GameObject* Engine::pressTarget(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent())
    for (auto& c : o->components())
      if (c->handlesPointer() && c->enabled()) return o;
  return nullptr;
}

void Engine::pointerDown(float x, float y) {
  GameObject* target = pressTarget(hitTest(x, y));
  focus_.pointerUsed(target);
  // Pressing anything else, or nothing at all, takes the focus from an input field.
  for (auto* field : findObjectsOfType<InputField>())
    if (&field->gameObject() != target) field->setFocused(false);
  // Cleared before the early return, so a press on nothing leaves no earlier target for the
  // following up or move.
  pressed_.reset();
  if (!target) return;
  pressed_ = target->weak_from_this();
  deliver(*this, *target, {x, y, true}, 0);
}

void Engine::deliverPointerUp(float x, float y, bool forceOver) {
  auto target = pressed_.lock();
  // Forgotten before the handlers run, so one press gets at most one up.
  pressed_.reset();
  if (!target || target->destroyed()) return;
  const bool over = forceOver || pressTarget(hitTest(x, y)) == target.get();
  deliver(*this, *target, {x, y, over}, 1);
}

void Engine::pointerUp(float x, float y) { deliverPointerUp(x, y, false); }

// Drags go to the object that got the down, even after the pointer has left it.
void Engine::pointerMove(float x, float y) {
  auto target = pressed_.lock();
  if (!target || target->destroyed()) return;
  deliver(*this, *target, {x, y, true}, 2);
}

// Does no hit test, so a covered object can be pressed too. If nothing from the object upwards
// takes the pointer, the object itself becomes the target.
void Engine::pressObject(GameObject& object) {
  GameObject* target = pressTarget(&object);
  if (!target) target = &object;
  const Vec2 p = screenPoint(*target);
  for (auto* field : findObjectsOfType<InputField>())
    if (&field->gameObject() != target) field->setFocused(false);
  pressed_ = target->weak_from_this();
  deliver(*this, *target, {p.x, p.y, true}, 0);
}

void Engine::releaseObject(GameObject& object) {
  GameObject* target = pressTarget(&object);
  if (!target) target = &object;
  // Makes a release work without an earlier press on this object, since deliverPointerUp reads its
  // target from pressed_.
  if (pressed_.lock().get() != target) pressed_ = target->weak_from_this();
  const Vec2 p = screenPoint(*target);
  deliverPointerUp(p.x, p.y, true);
}

}  // namespace engine
