#include "engine/engine.h"

#include <algorithm>

#include "engine/trigger.h"
#include "engine/ui.h"

namespace engine {

struct Engine::RoutineEntry {
  RoutineId id = 0;
  Component* owner = nullptr;
  std::weak_ptr<GameObject> object;
  Routine routine;
  double until = 0;
  std::int64_t frame = 0;
  bool suspendedAtEnd = false;
  bool dead = false;
};

struct Engine::InvokeEntry {
  Component* owner = nullptr;
  std::weak_ptr<GameObject> object;
  std::string name;
  double due = 0;
  double repeat = -1;
  bool dead = false;
};

namespace {
// Frame times are floats summed into doubles: a wait of exactly N frames must not miss by a hair.
constexpr double kTimeEpsilon = 1e-6;

bool live(const std::weak_ptr<GameObject>& w) {
  auto o = w.lock();
  return o && !o->destroyed();
}
}  // namespace

Engine::Engine(Backend& backend, const SceneRegistry& scenes, std::uint32_t seed)
    : backend_(backend), scenes_(scenes), random_(seed),
      active_(std::make_unique<Scene>("", false)) {}

Engine::~Engine() {
  // Routines hold frames that may refer to components; end them before the objects go.
  routines_.clear();
  invokes_.clear();
  components_.clear();
}

// --- Scenes

void Engine::loadScene(std::string_view name) {
  std::string canonical;
  if (!scenes_.find(name, &canonical)) {
    log("Scene \"" + std::string(name) + "\" is not in this game; staying on \"" +
        active_->name() + "\"");
    return;
  }
  pendingLoads_.push_back({canonical, nullptr});
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(std::string_view name) {
  auto handle = std::make_shared<AsyncLoad>();
  handle->scene_ = std::string(name);
  handle->requestedFrame_ = time_.frameCount;
  std::string canonical;
  if (!scenes_.find(name, &canonical)) {
    log("Scene \"" + std::string(name) + "\" is not in this game; staying on \"" +
        active_->name() + "\"");
    return handle;  // never done: the screen stays as it was
  }
  handle->scene_ = canonical;
  pendingLoads_.push_back({canonical, handle});
  return handle;
}

bool Engine::loadSceneNow(std::string_view name) {
  std::string canonical;
  if (!scenes_.find(name, &canonical)) {
    log("Scene \"" + std::string(name) + "\" is not in this game");
    return false;
  }
  replaceScenes(canonical);
  return true;
}

Scene* Engine::activeScene() const { return active_.get(); }

std::vector<Scene*> Engine::loadedScenes() const {
  std::vector<Scene*> out{active_.get()};
  if (kept_ && !kept_->roots_.empty()) out.push_back(kept_.get());
  return out;
}

void Engine::dontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  if (root->scene_ == kept_.get() && kept_) return;
  if (!root->scene_) return;
  if (!kept_) kept_ = std::make_unique<Scene>("DontDestroyOnLoad", true);
  auto self = root->shared_from_this();
  auto& roots = root->scene_->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), self), roots.end());
  kept_->roots_.push_back(self);
  root->setSceneRecursive(kept_.get());
}

void Engine::replaceScenes(const std::string& name) {
  const SceneBuilder* builder = scenes_.find(name);
  if (!builder) return;
  // The old scene's objects are gone from here on: references to them answer null.
  auto old = std::move(active_);
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.destroyed_ = true;
    for (auto& c : o.children_) mark(*c);
  };
  for (auto& r : old->roots_) mark(*r);
  pressed_.reset();
  purgeComponents();
  retired_.push_back(std::move(old));

  active_ = std::make_unique<Scene>(name, false);
  buildTarget_ = active_.get();
  building_ = true;
  try {
    (*builder)(*this);
  } catch (const std::exception& e) {
    log("Building scene \"" + name + "\" failed: " + e.what());
  }
  building_ = false;
  buildTarget_ = nullptr;
  // Awake in build order, once the whole scene exists.
  const auto roots = active_->roots_;
  for (auto& r : roots)
    if (r->activeSelf()) wakeTree(*r);
  // Old scenes are freed only now: a builder may still have looked at kept objects.
  retired_.clear();
}

// --- Build problems

void Engine::reportBuildProblem(std::string what) {
  log("Scene \"" + (buildTarget_ ? buildTarget_->name() : active_ ? active_->name() : std::string()) +
      "\": " + what);
  buildProblems_.push_back(std::move(what));
}

// --- Objects

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, std::move(name));
  if (parent) {
    obj->parent_ = parent;
    obj->scene_ = parent->scene_;
    parent->children_.push_back(obj);
  } else {
    Scene* target = buildTarget_ ? buildTarget_ : active_.get();
    obj->scene_ = target;
    target->roots_.push_back(obj);
  }
  return *obj;
}

void Engine::cloneInto(const GameObject& from, GameObject& to, CloneMap& map) {
  to.tag_ = from.tag_;
  to.active_ = from.active_;
  to.transform_.localPosition_ = from.transform_.localPosition_;
  to.transform_.localEuler_ = from.transform_.localEuler_;
  to.transform_.localScale_ = from.transform_.localScale_;
  to.transform_.size_ = from.transform_.size_;
  map.add(const_cast<GameObject*>(&from), &to);
  for (auto& c : from.components_) {
    auto copy = c->clone();
    if (!copy) {
      log("Copy of \"" + from.path() + "\" goes without its " + c->typeName() +
          " (it cannot be copied)");
      continue;
    }
    copy->owner_ = &to;
    map.add(c.get(), copy.get());
    to.components_.push_back(std::move(copy));
  }
  for (auto& ch : from.children_) {
    auto childCopy = std::make_shared<GameObject>(*this, ch->name_);
    childCopy->parent_ = &to;
    to.children_.push_back(childCopy);
    cloneInto(*ch, *childCopy, map);
  }
}

std::shared_ptr<GameObject> Engine::cloneTree(const GameObject& original, CloneMap& map) {
  auto copy = std::make_shared<GameObject>(*this, original.name_);
  cloneInto(original, *copy, map);
  struct Repoint : FieldVisitor {
    const CloneMap& map;
    explicit Repoint(const CloneMap& m) : map(m) {}
    void visit(const char*, RefBase& ref, FieldUse) override { ref.repoint(map); }
  } repoint{map};
  std::function<void(GameObject&)> repointAll = [&](GameObject& o) {
    for (auto& c : o.components_) c->fields(repoint);
    for (auto& ch : o.children_) repointAll(*ch);
  };
  repointAll(*copy);
  return copy;
}

GameObject& Engine::placeClone(std::shared_ptr<GameObject> clone, GameObject* parent,
                               const CloneMap&) {
  GameObject& ref = *clone;
  if (parent) {
    clone->parent_ = parent;
    parent->children_.push_back(clone);
    clone->setSceneRecursive(parent->scene_);
  } else {
    Scene* target = buildTarget_ ? buildTarget_ : active_.get();
    target->roots_.push_back(clone);
    clone->setSceneRecursive(target);
  }
  if (ref.scene_) {
    std::function<void(GameObject&)> reg = [&](GameObject& o) {
      for (auto& c : o.components_) registerComponent(*c);
      for (auto& ch : o.children_) reg(*ch);
    };
    reg(ref);
    if (ref.activeInHierarchy()) wakeTree(ref);
  }
  return ref;
}

GameObject& Engine::instantiate(const GameObject& original) {
  return instantiate(original, original.transform().position(), original.transform().eulerAngles());
}

GameObject& Engine::instantiate(const GameObject& original, Vec3 position, Vec3 euler) {
  CloneMap map;
  auto clone = cloneTree(original, map);
  clone->transform_.localPosition_ = position;
  clone->transform_.localEuler_ = euler;
  return placeClone(std::move(clone), nullptr, map);
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent,
                                bool worldPositionStays) {
  CloneMap map;
  auto clone = cloneTree(original, map);
  if (worldPositionStays && parent) {
    auto* raw = clone.get();
    GameObject& placed = placeClone(std::move(clone), parent, map);
    raw->transform_.setPosition(original.transform().position());
    raw->transform_.setEulerAngles(original.transform().eulerAngles());
    return placed;
  }
  return placeClone(std::move(clone), parent, map);
}

void Engine::destroy(GameObject& object) {
  if (object.destroyed_) return;
  removals_.push_back(object.weak_from_this());
}

std::shared_ptr<GameObject> Engine::takeOut(GameObject& object) {
  auto self = object.shared_from_this();
  auto& list = object.parent_ ? object.parent_->children_
                              : (object.scene_ ? object.scene_->roots_ : object.children_);
  list.erase(std::remove(list.begin(), list.end(), self), list.end());
  object.parent_ = nullptr;
  return self;
}

void Engine::walkObjects(bool activeOnly, const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (o.destroyed_ || (activeOnly && !o.active_)) return;
    fn(o);
    // Copies: the callback may add or remove children.
    const auto children = o.children_;
    for (auto& c : children) walk(*c);
  };
  for (Scene* s : loadedScenes()) {
    const auto roots = s->roots_;
    for (auto& r : roots) walk(*r);
  }
}

void Engine::forEachObject(const std::function<void(GameObject&)>& fn) const { walkObjects(false, fn); }

void Engine::forEachActiveObject(const std::function<void(GameObject&)>& fn) const { walkObjects(true, fn); }

GameObject* Engine::find(std::string_view nameOrPath) const {
  GameObject* found = nullptr;
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  const std::string suffix = "/" + std::string(nameOrPath);
  forEachActiveObject([&](GameObject& o) {
    if (found) return;
    if (!isPath) {
      if (o.name() == nameOrPath) found = &o;
      return;
    }
    const std::string p = o.path();
    if (p == nameOrPath ||
        (p.size() > suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0))
      found = &o;
  });
  return found;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  auto all = findGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEachActiveObject([&](GameObject& o) {
    if (o.tag() == tag) out.push_back(&o);
  });
  return out;
}

void Engine::sendMessage(std::string_view objectName, std::string_view method, const MethodArg& arg) {
  GameObject* target = find(objectName);
  if (!target) return;
  for (auto& c : target->components_) {
    Component& comp = *c;
    guarded(comp, "message", [&] { comp.callMethod(method, arg); });
  }
}

void Engine::registerTemplate(std::string name, std::function<void(GameObject&)> builder) {
  for (auto& t : templates_)
    if (t.name == name) {
      t.builder = std::move(builder);
      t.object.reset();
      return;
    }
  templates_.push_back({std::move(name), std::move(builder), nullptr});
}

GameObject* Engine::loadResource(std::string_view name) {
  for (auto& t : templates_) {
    if (t.name != name) continue;
    if (!t.object) {
      t.object = std::make_shared<GameObject>(*this, std::string(name.substr(name.rfind('/') + 1)));
      try {
        t.builder(*t.object);
      } catch (const std::exception& e) {
        log("Template \"" + t.name + "\" failed to build: " + e.what());
      }
    }
    return t.object.get();
  }
  log("No template named \"" + std::string(name) + "\"");
  return nullptr;
}

// --- Components, lifecycle

void Engine::registerComponent(Component& c) {
  if (c.seq_ != 0) return;
  c.seq_ = ++componentSeq_;
  components_.push_back(&c);
}

void Engine::wakeTree(GameObject& root) {
  if (building_ || root.destroyed_ || !root.scene_) return;
  if (!root.activeInHierarchy()) return;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.active_ || o.destroyed_) return;
    // Components added by an awake run in the same pass.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (c.awoken_) continue;
      c.awoken_ = true;
      guarded(c, "awake", [&] { c.awake(); });
    }
    const auto children = o.children_;
    for (auto& ch : children) walk(*ch);
  };
  walk(root);
}

void Engine::purgeComponents() {
  std::erase_if(components_, [](Component* c) { return !c->owner_ || c->owner_->destroyed_; });
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) { return r->dead || !live(r->object); });
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.dead || !live(e.object); });
}

void Engine::logError(const Component* c, const char* what, const std::string& message) {
  std::string where;
  if (c) {
    where = c->typeName() + "." + what;
    if (c->owner_) where += " on \"" + c->owner_->path() + "\"";
  } else {
    where = what;
  }
  log("Error in " + where + ": " + message);
}

namespace {
bool runnable(const Component* c) {
  return c->attached() && !c->gameObject().destroyed() && c->enabled() &&
         c->gameObject().activeInHierarchy();
}
}  // namespace

void Engine::runStarts() {
  const auto snapshot = components_;
  for (Component* c : snapshot) {
    if (c->started_ || !c->awoken_ || !runnable(c)) continue;
    c->started_ = true;
    guarded(*c, "start", [&] { c->start(); });
  }
}

void Engine::runUpdates() {
  const auto snapshot = components_;
  for (Component* c : snapshot) {
    if (!c->started_ || !runnable(c)) continue;
    guarded(*c, "update", [&] { c->update(); });
  }
}

void Engine::runTriggers() {
  std::vector<Trigger2D*> areas;
  for (Component* c : components_)
    if (auto* t = dynamic_cast<Trigger2D*>(c); t && runnable(t)) areas.push_back(t);
  auto touching = [](Trigger2D* a, Trigger2D* b) {
    float ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
    a->bounds(ax0, ay0, ax1, ay1);
    b->bounds(bx0, by0, bx1, by1);
    return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
  };
  auto known = [&](GameObject* a, GameObject* b) {
    for (auto& [x, y] : contacts_) {
      auto xa = x.lock(), ya = y.lock();
      if ((xa.get() == a && ya.get() == b) || (xa.get() == b && ya.get() == a)) return true;
    }
    return false;
  };
  std::vector<std::pair<std::weak_ptr<GameObject>, std::weak_ptr<GameObject>>> now;
  std::vector<std::pair<GameObject*, GameObject*>> begun;
  for (std::size_t i = 0; i < areas.size(); ++i)
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      GameObject* a = &areas[i]->gameObject();
      GameObject* b = &areas[j]->gameObject();
      if (a == b || !touching(areas[i], areas[j])) continue;
      if (!known(a, b)) begun.emplace_back(a, b);
      now.emplace_back(a->weak_from_this(), b->weak_from_this());
    }
  contacts_ = std::move(now);
  auto notify = [&](GameObject* self, GameObject* other) {
    const auto comps = self->components_.size();
    for (std::size_t k = 0; k < comps && k < self->components_.size(); ++k) {
      Component& c = *self->components_[k];
      if (!c.enabled()) continue;
      guarded(c, "onTriggerEnter2D", [&] { c.onTriggerEnter2D(*other); });
    }
  };
  for (auto& [a, b] : begun) {
    notify(a, b);
    notify(b, a);
  }
}

// --- Delayed calls

void Engine::scheduleInvoke(Component& owner, std::string name, double delay, double repeat) {
  InvokeEntry e;
  e.owner = &owner;
  e.object = owner.gameObject().weak_from_this();
  e.name = std::move(name);
  e.due = time_.time + std::max(0.0, delay);
  e.repeat = repeat;
  invokes_.push_back(std::move(e));
}

void Engine::cancelInvokes(const Component& owner, std::string_view name) {
  for (auto& e : invokes_)
    if (e.owner == &owner && (name.empty() || e.name == name)) e.dead = true;
}

bool Engine::hasInvokes(const Component& owner) const {
  for (auto& e : invokes_)
    if (e.owner == &owner && !e.dead && live(e.object)) return true;
  return false;
}

void Engine::runInvokes() {
  const std::size_t n = invokes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (invokes_[i].dead || !live(invokes_[i].object)) {
      invokes_[i].dead = true;
      continue;
    }
    if (time_.time + kTimeEpsilon < invokes_[i].due) continue;
    Component* c = invokes_[i].owner;
    if (!runnable(c)) continue;
    const std::string name = invokes_[i].name;
    if (invokes_[i].repeat < 0) {
      invokes_[i].dead = true;
    } else {
      // A repeat of 0 or less calls once per frame instead of spinning.
      invokes_[i].due = invokes_[i].repeat > 0 ? invokes_[i].due + invokes_[i].repeat : time_.time + 1e-9;
    }
    guarded(*c, "invoke", [&] {
      if (!c->callMethod(name)) log("No operation \"" + name + "\" to call on " + c->typeName());
    });
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.dead; });
}

// --- Routines

RoutineId Engine::startRoutine(Component& owner, Routine routine) {
  if (!routine.valid()) return 0;
  auto e = std::make_unique<RoutineEntry>();
  e->id = ++routineIds_;
  e->owner = &owner;
  e->object = owner.gameObject().weak_from_this();
  e->routine = std::move(routine);
  RoutineEntry& ref = *e;
  routines_.push_back(std::move(e));
  const RoutineId id = ref.id;
  // Runs at once up to its first wait.
  try {
    ref.routine.resume();
  } catch (const std::exception& ex) {
    logError(&owner, "routine", ex.what());
    ref.dead = true;
  }
  if (ref.routine.done()) ref.dead = true;
  ref.frame = time_.frameCount;
  ref.suspendedAtEnd = false;
  const Wait& w = ref.routine.done() ? Wait{} : ref.routine.wait();
  if (w.kind == Wait::Kind::ScaledSeconds) ref.until = time_.time + w.seconds;
  if (w.kind == Wait::Kind::RealSeconds) ref.until = time_.realtimeSinceStartup + w.seconds;
  return id;
}

void Engine::stopRoutine(RoutineId id) {
  for (auto& r : routines_)
    if (r->id == id) r->dead = true;
}

void Engine::stopRoutines(const Component& owner) {
  for (auto& r : routines_)
    if (r->owner == &owner) r->dead = true;
}

void Engine::runRoutines(bool endPhase) {
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.dead) continue;
    auto obj = e.object.lock();
    if (!obj || obj->destroyed() || !obj->activeInHierarchy()) {
      e.dead = true;
      continue;
    }
    const Wait& w = e.routine.wait();
    bool ready = false;
    switch (w.kind) {
      case Wait::Kind::None:
      case Wait::Kind::NextFrame: ready = !endPhase && time_.frameCount > e.frame; break;
      case Wait::Kind::ScaledSeconds: ready = !endPhase && time_.time + kTimeEpsilon >= e.until; break;
      case Wait::Kind::RealSeconds:
        ready = !endPhase && time_.realtimeSinceStartup + kTimeEpsilon >= e.until;
        break;
      case Wait::Kind::EndOfFrame: ready = endPhase && (time_.frameCount > e.frame || !e.suspendedAtEnd); break;
      case Wait::Kind::Until:
        if (!endPhase) {
          try {
            ready = w.until && w.until();
          } catch (const std::exception& ex) {
            logError(e.owner, "routine", ex.what());
            e.dead = true;
          }
        }
        break;
    }
    if (!ready || e.dead) continue;
    try {
      e.routine.resume();
    } catch (const std::exception& ex) {
      logError(e.owner, "routine", ex.what());
      e.dead = true;
      continue;
    }
    if (e.routine.done()) {
      e.dead = true;
      continue;
    }
    e.frame = time_.frameCount;
    e.suspendedAtEnd = endPhase;
    const Wait& next = e.routine.wait();
    if (next.kind == Wait::Kind::ScaledSeconds) e.until = time_.time + next.seconds;
    if (next.kind == Wait::Kind::RealSeconds) e.until = time_.realtimeSinceStartup + next.seconds;
  }
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) { return r->dead; });
}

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

void Engine::processInput() {
  backend_.pollInput(input_);
  for (auto& k : queuedKeys_) {
    input_.keysHeld.insert(k);
    input_.keysPressed.insert(k);
  }
  queuedKeys_.clear();
  input_.textTyped += queuedText_;
  queuedText_.clear();
  if (input_.quitRequested) quitRequested_ = true;
  const auto events = input_.pointer;
  for (auto& ev : events) {
    switch (ev.type) {
      case PointerInput::Type::Down: pointerDown(ev.x, ev.y); break;
      case PointerInput::Type::Up: pointerUp(ev.x, ev.y); break;
      case PointerInput::Type::Move: pointerMove(ev.x, ev.y); break;
    }
  }
}

namespace {
void deliver(Engine& engine, GameObject& target, const PointerEvent& e, int kind) {
  const auto count = target.components().size();
  for (std::size_t i = 0; i < count && i < target.components().size(); ++i) {
    Component& c = *target.components()[i];
    if (!c.handlesPointer() || !c.enabled()) continue;
    const char* what = kind == 0 ? "onPointerDown" : kind == 1 ? "onPointerUp" : "onPointerDrag";
    engine.guarded(c, what, [&] {
      if (kind == 0) c.onPointerDown(e);
      else if (kind == 1) c.onPointerUp(e);
      else c.onPointerDrag(e);
    });
  }
}
}  // namespace

GameObject* Engine::pressTarget(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent())
    for (auto& c : o->components())
      if (c->handlesPointer() && c->enabled()) return o;
  return nullptr;
}

void Engine::pointerDown(float x, float y) {
  GameObject* target = pressTarget(hitTest(x, y));
  for (auto* field : findObjectsOfType<InputField>())
    if (&field->gameObject() != target) field->setFocused(false);
  pressed_.reset();
  if (!target) return;
  pressed_ = target->weak_from_this();
  deliver(*this, *target, {x, y, true}, 0);
}

void Engine::deliverPointerUp(float x, float y, bool forceOver) {
  auto target = pressed_.lock();
  pressed_.reset();
  if (!target || target->destroyed()) return;
  const bool over = forceOver || pressTarget(hitTest(x, y)) == target.get();
  deliver(*this, *target, {x, y, over}, 1);
}

void Engine::pointerUp(float x, float y) { deliverPointerUp(x, y, false); }

void Engine::pointerMove(float x, float y) {
  auto target = pressed_.lock();
  if (!target || target->destroyed()) return;
  deliver(*this, *target, {x, y, true}, 2);
}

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
  if (pressed_.lock().get() != target) pressed_ = target->weak_from_this();
  const Vec2 p = screenPoint(*target);
  deliverPointerUp(p.x, p.y, true);
}

// --- Frame

void Engine::flushRemovals() {
  if (removals_.empty()) return;
  std::vector<std::shared_ptr<GameObject>> doomed;
  const auto list = std::move(removals_);
  removals_.clear();
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.destroyed_ = true;
    for (auto& c : o.children_) mark(*c);
  };
  for (auto& w : list) {
    auto o = w.lock();
    if (!o || o->destroyed_) continue;
    mark(*o);
    doomed.push_back(takeOut(*o));
  }
  purgeComponents();
  // doomed goes out of scope here: the objects and their components are freed.
}

void Engine::applySceneChanges() {
  while (!pendingLoads_.empty()) {
    PendingLoad& next = pendingLoads_.front();
    // A background load is ready on the frame after it was asked for.
    if (next.handle && next.handle->requestedFrame_ >= time_.frameCount) break;
    PendingLoad load = std::move(next);
    pendingLoads_.erase(pendingLoads_.begin());
    replaceScenes(load.scene);
    if (load.handle) load.handle->done_ = true;
  }
}

bool Engine::step() {
  double dt = backend_.beginFrame();
  if (dt < 0) dt = 0;
  if (dt > 1.0 / 3.0) dt = 1.0 / 3.0;  // a stall (a debugger, a slow disk) is not a time jump
  time_.frameCount += 1;
  time_.unscaledDeltaTime = static_cast<float>(dt);
  time_.deltaTime = static_cast<float>(dt * time_.timeScale);
  time_.time += time_.deltaTime;
  time_.realtimeSinceStartup += dt;

  processInput();
  runStarts();
  runUpdates();
  runTriggers();
  runInvokes();
  runRoutines(false);
  if (backend_.drawsFrames()) backend_.render(buildDrawList());
  runRoutines(true);
  flushRemovals();
  applySceneChanges();
  backend_.endFrame();
  return !quitRequested_;
}

}  // namespace engine
