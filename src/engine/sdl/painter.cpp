#include "engine/sdl/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

Uint8 channel(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<Uint8>(std::lround(v * 255));
}

// Sizes past this many window pixels are clamped before any conversion to int.
constexpr float kMaxExtent = 1 << 15;

// Items far outside the screen (or with broken numbers) are skipped rather than handed to SDL,
// which converts coordinates to int.
bool drawable(const DrawItem& item) {
  for (float v : {item.angle, item.fill, item.fontPx})
    if (!std::isfinite(v)) return false;
  for (float v : {item.cx, item.cy, item.w, item.h})
    if (!(std::fabs(v) < kMaxExtent)) return false;
  return item.color.a > 0;
}

int flipFlags(const DrawItem& item) {
  return (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
}

void tint(SDL_Texture* t, const Color& c) {
  SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
  SDL_SetTextureAlphaMod(t, channel(c.a));
}

// The item's own rectangle in window pixels, the drawn share of its width from the left.
struct Placed {
  SDL_FRect dst;
  SDL_FPoint centre;  // of the whole item, relative to dst: the pivot of rotation
};

Placed place(const DrawItem& item, const Letterbox& box, float share) {
  const float w = std::min(item.w * box.scale, kMaxExtent), h = std::min(item.h * box.scale, kMaxExtent);
  const float left = box.pixelX(item.cx) - w / 2, top = box.pixelY(item.cy) - h / 2;
  Placed p;
  p.dst = {left, top, w * share, h};
  p.centre = {w / 2, h / 2};
  if (item.angle == 0) {
    // Edges on whole pixels: neighbours meet without gaps and a full-screen item fills the
    // letterbox exactly at any scale.
    const float x0 = std::round(left), y0 = std::round(top);
    p.dst = {x0, y0, std::round(left + w * share) - x0, std::round(top + h) - y0};
  }
  return p;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const std::string& assetRoot)
    : renderer_(renderer), sprites_(renderer, assetRoot), texts_(renderer, FontFiles::find(assetRoot)) {}

Painter::~Painter() {
  if (white_) SDL_DestroyTexture(white_);
}

void Painter::clearCaches() {
  sprites_.clear();
  texts_.clear();
  if (white_) SDL_DestroyTexture(white_);
  white_ = nullptr;
}

SDL_Texture* Painter::white() {
  if (!white_) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_) {
      const Uint32 pixel = 0xffffffffu;
      SDL_UpdateTexture(white_, nullptr, &pixel, 4);
      SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
  }
  return white_;
}

void Painter::paint(const DrawList& list, const Letterbox& box) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const auto vp = box.viewport();
  const SDL_Rect clip{vp.x, vp.y, vp.w, vp.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (const DrawItem& item : list) {
    if (!drawable(item)) continue;
    switch (item.kind) {
      case DrawItem::Kind::Rect: drawRect(item, box); break;
      case DrawItem::Kind::Sprite: drawSprite(item, box); break;
      case DrawItem::Kind::Text: drawText(item, box); break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::drawRect(const DrawItem& item, const Letterbox& box) {
  const float share = std::clamp(item.fill, 0.0f, 1.0f);
  if (item.w <= 0 || item.h <= 0 || share <= 0) return;
  if (item.angle == 0) {
    // A flip changes nothing on a plain rectangle; the direct fill is the fast path.
    const Placed p = place(item, box, share);
    SDL_SetRenderDrawBlendMode(renderer_, item.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(item.color.r), channel(item.color.g), channel(item.color.b),
                           channel(item.color.a));
    SDL_RenderFillRectF(renderer_, &p.dst);
    return;
  }
  if (SDL_Texture* t = white()) copy(t, 1, 1, true, item, box);
}

void Painter::drawSprite(const DrawItem& item, const Letterbox& box) {
  if (item.w <= 0 || item.h <= 0 || item.fill <= 0) return;
  const SpriteTexture s = sprites_.get(item.sprite, item.w * box.scale, item.h * box.scale);
  if (!s.texture) return;
  copy(s.texture, s.width, s.height, s.opaque, item, box);
}

void Painter::copy(SDL_Texture* texture, int texWidth, int texHeight, bool opaque, const DrawItem& item,
                   const Letterbox& box) {
  const float share = std::clamp(item.fill, 0.0f, 1.0f);
  if (share <= 0) return;
  const Placed p = place(item, box, share);
  // The kept share is the item's left part; mirrored, that shows the picture's right part.
  const int srcWidth = std::max(1, static_cast<int>(std::lround(texWidth * share)));
  const SDL_Rect src{item.flipX ? texWidth - srcWidth : 0, 0, srcWidth, texHeight};
  tint(texture, item.color);
  SDL_SetTextureBlendMode(texture, opaque && item.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const int flip = flipFlags(item);
  if (item.angle == 0 && flip == 0)
    SDL_RenderCopyF(renderer_, texture, &src, &p.dst);
  else
    SDL_RenderCopyExF(renderer_, texture, &src, &p.dst, item.angle, &p.centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void Painter::drawText(const DrawItem& item, const Letterbox& box) {
  if (item.text.empty() || !(item.fontPx > 0)) return;
  const int px = static_cast<int>(std::lround(std::min(item.fontPx * box.scale, float(TextCache::kMaxPixelSize))));
  if (px <= 0) return;
  const bool boxed = item.w > 0 && item.h > 0;
  const float boxW = boxed ? std::min(item.w * box.scale, kMaxExtent) : 0;
  const float boxH = boxed ? std::min(item.h * box.scale, kMaxExtent) : 0;
  const int wrap = boxed ? std::max(1, static_cast<int>(std::ceil(boxW))) : 0;
  const auto t = texts_.get(item.text, item.bold, px, wrap, item.halign);
  if (!t) return;

  // Place the text in its box (or centred on the point), then turn it about the box centre.
  const float cx = box.pixelX(item.cx), cy = box.pixelY(item.cy);
  const float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
  float x = cx - tw / 2, y = cy - th / 2;
  if (boxed) {
    if (item.halign == HAlign::Left) x = cx - boxW / 2;
    if (item.halign == HAlign::Right) x = cx + boxW / 2 - tw;
    if (item.valign == VAlign::Top) y = cy - boxH / 2;
    if (item.valign == VAlign::Bottom) y = cy + boxH / 2 - th;
  }
  // Whole pixels keep glyphs sharp when they are not turned.
  const SDL_FRect dst{std::round(x), std::round(y), tw, th};
  tint(t->texture, item.color);
  const int flip = flipFlags(item);
  if (item.angle == 0 && flip == 0) {
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
  } else {
    const SDL_FPoint pivot{cx - dst.x, cy - dst.y};
    SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, item.angle, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

}  // namespace engine::sdl
