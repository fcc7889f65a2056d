// SPDX-License-Identifier: GPL-3.0-or-later
// Placing objects on the logical screen: the draw list and the hit test walk the same order.

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/trigger.h"
#include "engine/ui.h"

namespace engine {

namespace {

// Dark blue: with the white edge the back-end adds, it stands out on light and dark screens.
constexpr Color kFocusColor{0.05f, 0.18f, 0.55f, 1};

// An object paired with the world matrix gathered on the way down to it. The pointer is borrowed
// from the scene, so a list of these is used only within the call that built it.
struct Placed {
  GameObject* object;
  Mat4 world;
};

// World objects first (stable by their pictures' sorting order), then panel trees by canvas order.
std::vector<Placed> drawOrder(const Engine& engine) {
  std::vector<std::pair<int, Placed>> world;
  std::vector<std::pair<int, std::vector<Placed>>> panels;
  // Visits a parent before its children, so children land on top among equals. A null panel means
  // the object belongs to the world list.
  std::function<void(GameObject&, const Mat4&, std::vector<Placed>*)> walk =
      [&](GameObject& o, const Mat4& parentWorld, std::vector<Placed>* panel) {
        // Returning here also leaves out the whole subtree, so children of an inactive object are
        // neither drawn nor hit.
        if (!o.activeSelf() || o.destroyed()) return;
        const Mat4 m = parentWorld * o.transform().localMatrix();
        if (panel) {
          panel->push_back({&o, m});
        } else {
          // An object without a renderer sorts as 0, and children do not inherit their parent's
          // order.
          int order = 0;
          if (auto* r = o.getComponent<Renderer>()) order = r->sortingOrder;
          world.push_back({order, {&o, m}});
        }
        for (auto& c : o.children()) walk(*c, m, panel);
      };
  for (Scene* s : engine.loadedScenes())
    for (auto& root : s->roots()) {
      // Only a canvas on a root object opens a panel; one deeper in a tree is walked like any
      // other object.
      if (auto* canvas = root->getComponent<Canvas>()) {
        panels.push_back({canvas->sortingOrder, {}});
        // The pointer to the last panel's list stays valid because the walk itself never adds a
        // panel.
        walk(*root, Mat4{}, &panels.back().second);
      } else {
        walk(*root, Mat4{}, nullptr);
      }
    }
  // Stability matters: entries with equal order keep the walk's order, so a parent stays beneath
  // its children.
  std::stable_sort(world.begin(), world.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::stable_sort(panels.begin(), panels.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Placed> out;
  for (auto& [o, p] : world) out.push_back(p);
  for (auto& [o, list] : panels) out.insert(out.end(), list.begin(), list.end());
  return out;
}

// World origin is the screen centre and y turns from up to down. At 96 pixels per unit, (1, 2)
// becomes (270 + 96, 480 - 192) = (366, 288).
Vec2 toScreen(Vec3 world) {
  return {kScreenWidth / 2.0f + world.x * kPixelsPerWorldUnit,
          kScreenHeight / 2.0f - world.y * kPixelsPerWorldUnit};
}

// Inverse of toScreen on the plane z = 0: (366, 288) gives (1, 2, 0).
Vec3 toWorld(float x, float y) {
  return {(x - kScreenWidth / 2.0f) / kPixelsPerWorldUnit, (kScreenHeight / 2.0f - y) / kPixelsPerWorldUnit,
          0};
}

void placeItem(DrawItem& item, const Mat4& m, Vec2 size) {
  const Vec2 c = toScreen(m.transformPoint({0, 0, 0}));
  item.cx = c.x;
  item.cy = c.y;
  // The first two matrix columns show where the local x and y axes end up; their lengths are the
  // scales and the direction of the first gives the rotation.
  const float ax = m.at(0, 0), ay = m.at(1, 0), bx = m.at(0, 1), by = m.at(1, 1);
  const float sx = std::sqrt(ax * ax + ay * ay), sy = std::sqrt(bx * bx + by * by);
  item.w = size.x * sx * kPixelsPerWorldUnit;
  item.h = size.y * sy * kPixelsPerWorldUnit;
  // Negated because world angles run counter-clockwise and the item's run clockwise: a quarter
  // turn with ax = 0, ay = 1 gives -90.
  item.angle = -std::atan2(ay, ax) * 180.0f / 3.14159265f;
  // A negative determinant means the object is mirrored. With x scaled by -1 the angle is already
  // -180, and a vertical flip on top of that half turn yields the horizontal mirror.
  item.flipY = (ax * by - bx * ay) < 0;
}

// Font sizes follow the y axis only, so stretching an object sideways leaves its letters the same
// height. A font size of 0.5 at scale 2 comes to 96 pixels.
float verticalScale(const Mat4& m) {
  const float bx = m.at(0, 1), by = m.at(1, 1);
  return std::sqrt(bx * bx + by * by) * kPixelsPerWorldUnit;
}

}  // namespace

DrawList Engine::buildDrawList() const {
  DrawList list;
  for (const Placed& p : drawOrder(*this)) {
    GameObject& o = *p.object;
    const Vec2 size = o.transform().size();
    float dim = 1.0f;
    // A held button darkens the images on its own object; its texts and its children keep their
    // colours.
    if (auto* b = o.getComponent<Button>(); b && b->pressed() && b->interactable) dim = 0.8f;
    for (auto& comp : o.components()) {
      if (!comp->enabled()) continue;
      if (auto* img = dynamic_cast<Image*>(comp.get())) {
        // The size check also protects the division by size.x below.
        if (img->color.a <= 0 || size.x <= 0 || size.y <= 0) continue;
        DrawItem item;
        item.kind = img->sprite.empty() ? DrawItem::Kind::Rect : DrawItem::Kind::Sprite;
        item.sprite = img->sprite;
        item.color = {img->color.r * dim, img->color.g * dim, img->color.b * dim, img->color.a};
        item.fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
        placeItem(item, p.world, size);
        // The picture's frame in the units of the drawn item (logical pixels).
        const float unit = item.w / size.x;
        // The unit comes from the width alone, so under uneven scaling the slices follow the x
        // scale. At scale 0.5 it is 48, and a border of 0.25 becomes 12 pixels.
        item.slicePictureW = img->slicePictureW * unit;
        item.slicePictureH = img->slicePictureH * unit;
        item.sliceBorder = img->sliceBorder * unit;
        list.push_back(std::move(item));
      } else if (auto* txt = dynamic_cast<Text*>(comp.get())) {
        if (txt->text.empty() || txt->color.a <= 0) continue;
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = txt->text;
        item.color = txt->color;
        item.bold = txt->bold;
        item.halign = txt->halign;
        item.valign = txt->valign;
        placeItem(item, p.world, size);
        item.fontPx = txt->fontSize * verticalScale(p.world);
        list.push_back(std::move(item));
      } else if (auto* t3 = dynamic_cast<Text3D*>(comp.get())) {
        if (t3->text.empty() || t3->color.a <= 0) continue;
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = t3->text;
        item.color = t3->color;
        item.bold = t3->bold;
        // This text has no box: the zero size leaves just the centre point, and the alignment
        // stays at the item's centred defaults.
        placeItem(item, p.world, {0, 0});
        item.fontPx = t3->fontSize * verticalScale(p.world);
        list.push_back(std::move(item));
      }
    }
  }
  // The keyboard focus, over everything: the back-end draws it as a ring around the control.
  if (focus_.visible()) {
    GameObject& o = *focus_.focused();
    DrawItem item;
    item.kind = DrawItem::Kind::Focus;
    item.color = kFocusColor;
    placeItem(item, o.transform().worldMatrix(), o.transform().size());
    list.push_back(std::move(item));
  }
  return list;
}

namespace {
// Brings the point into the object's own space, where a rotated or scaled rectangle is a plain box
// around the origin. Points on the edge count: size (2, 1) accepts local x from -1 to 1 and y from
// -0.5 to 0.5.
bool inside(const Mat4& world, Vec2 size, float px, float py) {
  if (size.x <= 0 || size.y <= 0) return false;
  const Vec3 local = world.inverseAffine().transformPoint(toWorld(px, py));
  return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

// An enabled raycast image takes presses even with no handler beside it, and so shields what lies
// behind. Its colour is not consulted, so a fully transparent image does this too.
bool takesPresses(GameObject& o) {
  if (auto* img = o.getComponent<Image>(); img && img->raycastTarget && img->enabled()) return true;
  for (auto& c : o.components())
    if (c->handlesPointer() && c->enabled()) return true;
  return false;
}
}  // namespace

GameObject* Engine::hitTest(float x, float y) const {
  const auto order = drawOrder(*this);
  // Walks the draw order backwards, so the object drawn last, on top, is asked first.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject& o = *it->object;
    if (!takesPresses(o)) continue;
    Vec2 size = o.transform().size();
    Mat4 m = it->world;
    // An object without a size of its own can still be pressed through its trigger area.
    if ((size.x <= 0 || size.y <= 0)) {
      if (auto* t = o.getComponent<Trigger2D>()) {
        size = t->size;
        Mat4 offset;
        offset.at(0, 3) = t->offset.x;
        offset.at(1, 3) = t->offset.y;
        // Multiplying on the right applies the offset in the object's local space, so the area
        // turns and scales with the object.
        m = m * offset;
      }
    }
    if (inside(m, size, x, y)) return &o;
  }
  return nullptr;
}

void Engine::tellTextInputArea() {
  InputField* typing = nullptr;
  // If several enabled fields report focus, the last one found wins.
  for (auto* f : findObjectsOfType<InputField>())
    if (f->focused() && f->enabled()) typing = f;
  // With no field focused the remembered area stays, so returning to a field in the same place
  // sends nothing new.
  if (!typing) return;
  DrawItem item;
  // The item serves only to borrow placeItem's conversion to logical pixels; it is never drawn.
  placeItem(item, typing->transform().worldMatrix(), typing->transform().size());
  const TextInputArea area{item.cx, item.cy, item.w, item.h};
  if (textInputArea_ == area) return;
  textInputArea_ = area;
  backend_.setTextInputArea(area);
}

// The result is not clamped: an object beyond the screen's edge gives a point outside 540 by 960.
Vec2 Engine::screenPoint(const GameObject& object) const { return toScreen(object.transform().position()); }

}  // namespace engine
