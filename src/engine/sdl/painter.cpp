// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nine_slice.h"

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

// A picture drawn as nine slices: only unturned, unflipped and whole, else it is drawn as usual.
bool sliced(const DrawItem& item) {
  return item.sliceBorder > 0 && item.slicePictureW > 0 && item.slicePictureH > 0 && item.angle == 0 &&
         item.fill >= 1 && !item.flipX && !item.flipY;
}

engine::NineSlice slicesOf(const DrawItem& item, const Letterbox& box) {
  const SDL_FRect d = place(item, box, 1).dst;
  return engine::nineSlice(item.slicePictureW, item.slicePictureH, item.sliceBorder, box.scale, d.w, d.h);
}

// The size a sprite's picture is rasterized at: that of its rectangle, or its own shape for nine
// slices.
SDL_FPoint rasterSize(const DrawItem& item, const Letterbox& box) {
  if (sliced(item)) {
    const engine::NineSlice s = slicesOf(item, box);
    return {s.rasterW, s.rasterH};
  }
  return {item.w * box.scale, item.h * box.scale};
}

}  // namespace

constexpr int kTileSide = 256;
// The bars beside the screen: the background at this brightness (of 255) and a shadow of this
// many strips.
constexpr Uint8 kBarDim = 150;
constexpr int kShadowStrips = 4;
// Mirrored copies of backgrounds for the bars: three of the current screen's and one to spare.
constexpr std::size_t kMirroredPictures = 4;
constexpr std::size_t kMaxTiles = 32;

Painter::Painter(SDL_Renderer* renderer, const std::string& assetRoot, bool software,
                 RasterCacheSettings rasterCache, std::unique_ptr<FontSource> fonts)
    : renderer_(renderer),
      sprites_(renderer, assetRoot, rasterCache),
      texts_(renderer, fonts ? std::move(fonts) : std::make_unique<FontSource>(FontFiles::find(assetRoot))),
      software_(software),
      tiles_(kMaxTiles, kMaxTiles, [](SDL_Texture*& t) { SDL_DestroyTexture(t); }),
      mirrored_(kMirroredPictures, kMirroredPictures, [](SDL_Texture*& t) { SDL_DestroyTexture(t); }) {
  sprites_.setTexturesInMemory(software);
  if (rasterCache.texts) texts_.keepRastersIn(sprites_.rasterCache());
}

Painter::~Painter() {
  finishPrepared(nullptr);
  if (white_) SDL_DestroyTexture(white_);
}

void Painter::attach(SDL_Renderer* renderer, bool software) {
  renderer_ = renderer;
  software_ = software;
  sprites_.setRenderer(renderer);
  sprites_.setTexturesInMemory(software);
  texts_.setRenderer(renderer);
}

std::vector<SpriteRequest> Painter::picturesOf(const DrawList& list, const Letterbox& box) const {
  std::vector<SpriteRequest> wanted;
  for (const DrawItem& item : list)
    if (item.kind == DrawItem::Kind::Sprite && drawable(item) && item.w > 0 && item.h > 0)
      wanted.push_back({item.sprite, rasterSize(item, box).x, rasterSize(item, box).y});
  return wanted;
}

void Painter::prepare(const DrawList& list, const Letterbox& box) {
  finishPrepared(nullptr);
  sprites_.startPrefetch(picturesOf(list, box));
  std::vector<TextRequest> texts;
  for (const DrawItem& item : list)
    if (item.kind == DrawItem::Kind::Text && drawable(item))
      if (auto r = textRequest(item, box)) texts.push_back(std::move(*r));
  texts_.startPrepare(std::move(texts));
  prepared_ = box;
}

void Painter::finishPrepared(const Letterbox* box) {
  if (!prepared_) return;
  // What was made for another window size is of no use: every size would differ.
  const bool keep =
      box && prepared_->pixelWidth == box->pixelWidth && prepared_->pixelHeight == box->pixelHeight;
  prepared_.reset();
  sprites_.finishPrefetch(keep);
  texts_.finishPrepare(keep);
}

void Painter::clearCaches() {
  sprites_.clear();
  texts_.clear();
  tiles_.clear();
  mirrored_.clear();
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

bool Painter::spansViewport(const DrawItem& item, const Letterbox& box) {
  if (!drawable(item) || item.angle != 0 || item.fill < 1 || item.color.a < 1) return false;
  if (item.kind == DrawItem::Kind::Text) return false;
  const auto vp = box.viewport();
  const SDL_FRect d = place(item, box, 1).dst;
  return !(d.x > vp.x || d.y > vp.y || d.x + d.w < vp.x + vp.w || d.y + d.h < vp.y + vp.h);
}

bool Painter::coversViewport(const DrawItem& item, const Letterbox& box) {
  if (!spansViewport(item, box)) return false;
  return item.kind == DrawItem::Kind::Rect ||
         sprites_.get(item.sprite, rasterSize(item, box).x, rasterSize(item, box).y).opaque;
}

void Painter::paint(const DrawList& list, const Letterbox& box) {
  finishPrepared(&box);
  // A new screen's texts are made while its pictures load.
  sprites_.prefetch(picturesOf(list, box), [&] {
    if (sprites_.newScreen()) texts_.keepThisFrame();
    for (const DrawItem& item : list)
      if (item.kind == DrawItem::Kind::Text && drawable(item)) textFor(item, box);
  });

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  const auto vp = box.viewport();
  // An opaque background hides the whole screen: clearing it first would only cost time (a full
  // clear is a third of a simple frame on the software renderer).
  if (list.empty() || !coversViewport(list.front(), box)) SDL_RenderClear(renderer_);
  paintBars(list.empty() ? nullptr : &list.front(), box);
  const SDL_Rect clip{vp.x, vp.y, vp.w, vp.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (const DrawItem& item : list) {
    if (!drawable(item)) continue;
    switch (item.kind) {
      case DrawItem::Kind::Rect:
        drawRect(item, box);
        break;
      case DrawItem::Kind::Sprite:
        drawSprite(item, box);
        break;
      case DrawItem::Kind::Text:
        drawText(item, box);
        break;
      case DrawItem::Kind::Focus:
        drawFocus(item, box);
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_.endFrame();
  texts_.endFrame();
}

// The bars of a window wider (or taller) than the screen: the screen's background goes on into
// them, mirrored at each edge so that sky meets sky and grass meets grass, dimmed so that the
// play area stands out, with a soft shadow along its edges. A screen without a background
// picture gets black bars.
void Painter::paintBars(const DrawItem* background, const Letterbox& box) {
  const auto vp = box.viewport();
  const SDL_Rect bars[] = {{0, 0, vp.x, box.pixelHeight},
                           {vp.x + vp.w, 0, box.pixelWidth - vp.x - vp.w, box.pixelHeight},
                           {vp.x, 0, vp.w, vp.y},
                           {vp.x, vp.y + vp.h, vp.w, box.pixelHeight - vp.y - vp.h}};
  bool any = false;
  for (const SDL_Rect& bar : bars) any = any || (bar.w > 0 && bar.h > 0);
  if (!any) return;

  SpriteTexture picture;
  SDL_FRect tile{};
  // A background with see-through pixels (a soft vignette, say) still makes the bars; they are
  // black below it.
  if (background && background->kind == DrawItem::Kind::Sprite && spansViewport(*background, box)) {
    picture = sprites_.get(background->sprite, background->w * box.scale, background->h * box.scale);
    tile = place(*background, box, 1).dst;
    if (atRasterSize()) snapToRaster(tile, picture.width, picture.height, 1);
  }
  if (!picture.texture || picture.placeholder || tile.w < 1 || tile.h < 1) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
      if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    return;
  }

  const int baseFlip = flipFlags(*background);
  for (const SDL_Rect& bar : bars) {
    if (bar.w <= 0 || bar.h <= 0) continue;
    SDL_RenderSetClipRect(renderer_, &bar);
    SDL_SetTextureColorMod(picture.texture, kBarDim, kBarDim, kBarDim);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    SDL_SetTextureBlendMode(picture.texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Copies k tiles to the side are mirrored when k is odd.
    const int i0 = static_cast<int>(std::floor((bar.x - tile.x) / tile.w));
    const int i1 = static_cast<int>(std::floor((bar.x + bar.w - 1 - tile.x) / tile.w));
    const int j0 = static_cast<int>(std::floor((bar.y - tile.y) / tile.h));
    const int j1 = static_cast<int>(std::floor((bar.y + bar.h - 1 - tile.y) / tile.h));
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) {
        const SDL_FRect dst{tile.x + i * tile.w, tile.y + j * tile.h, tile.w, tile.h};
        const int flip = baseFlip ^ ((i & 1) ? SDL_FLIP_HORIZONTAL : 0) ^ ((j & 1) ? SDL_FLIP_VERTICAL : 0);
        if (SDL_Texture* mirrored = flip ? mirroredCopy(background->sprite, picture, flip) : picture.texture)
          SDL_RenderCopyF(renderer_, mirrored, nullptr, &dst);
        else
          SDL_RenderCopyExF(renderer_, picture.texture, nullptr, &dst, 0, nullptr,
                            static_cast<SDL_RendererFlip>(flip));
      }
  }
  SDL_SetTextureColorMod(picture.texture, 255, 255, 255);

  // The shadow: a few see-through strips, darkest next to the screen.
  SDL_RenderSetClipRect(renderer_, nullptr);
  const int step = std::max(2, static_cast<int>(std::lround(3 * box.scale)));
  for (int k = 0; k < kShadowStrips; ++k) {
    const Color shade{0, 0, 0, 0.3f * (kShadowStrips - k) / kShadowStrips};
    const float near = static_cast<float>(k * step), w = static_cast<float>(step);
    const float x = static_cast<float>(vp.x), y = static_cast<float>(vp.y);
    const float right = static_cast<float>(vp.x + vp.w), bottom = static_cast<float>(vp.y + vp.h);
    if (vp.x > 0) fillTranslucent({x - near - w, y, w, static_cast<float>(vp.h)}, shade);
    if (vp.x + vp.w < box.pixelWidth) fillTranslucent({right + near, y, w, static_cast<float>(vp.h)}, shade);
    if (vp.y > 0) fillTranslucent({x, y - near - w, static_cast<float>(vp.w), w}, shade);
    if (vp.y + vp.h < box.pixelHeight)
      fillTranslucent({x, bottom + near, static_cast<float>(vp.w), w}, shade);
  }
}

// A mirrored copy of a picture, made once on the renderer and dimmed like the bars; nullptr
// when the renderer cannot draw into textures (the caller then mirrors while it copies, which the
// software renderer does several times slower).
SDL_Texture* Painter::mirroredCopy(const std::string& name, const SpriteTexture& picture, int flip) {
  const std::string key = name + '|' + std::to_string(picture.width) + 'x' + std::to_string(picture.height) +
                          '|' + std::to_string(flip);
  if (auto* hit = mirrored_.find(key)) return *hit;
  if (!targetsWork_) return nullptr;
  SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        picture.width, picture.height);
  SDL_Rect clip;
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  if (!made || SDL_SetRenderTarget(renderer_, made) != 0) {
    if (made) SDL_DestroyTexture(made);
    targetsWork_ = false;
    return nullptr;
  }
  // A copy that keeps the picture's alpha: cleared to see-through, the picture copied as it is.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureColorMod(picture.texture, kBarDim, kBarDim, kBarDim);
  SDL_SetTextureAlphaMod(picture.texture, 255);
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopyEx(renderer_, picture.texture, nullptr, nullptr, 0, nullptr,
                   static_cast<SDL_RendererFlip>(flip));
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(made, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return mirrored_.insert(key, made, 1);
}

void Painter::targetsLost() { mirrored_.clear(); }

void Painter::drawRect(const DrawItem& item, const Letterbox& box) {
  const float share = std::clamp(item.fill, 0.0f, 1.0f);
  if (item.w <= 0 || item.h <= 0 || share <= 0) return;
  if (item.angle == 0) {
    // A flip changes nothing on a plain rectangle; the direct fill is the fast path.
    const Placed p = place(item, box, share);
    if (software_ && item.color.a < 1) {
      fillTranslucent(p.dst, item.color);
      return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, item.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(item.color.r), channel(item.color.g), channel(item.color.b),
                           channel(item.color.a));
    SDL_RenderFillRectF(renderer_, &p.dst);
    return;
  }
  if (SDL_Texture* t = white()) copy(t, 1, 1, true, item, box);
}

// A ring just outside the control's rectangle: a band of the item's colour between two thin
// white edges, so that it shows on dark and light screens alike. Turned controls get the ring of
// their upright rectangle.
void Painter::drawFocus(const DrawItem& item, const Letterbox& box) {
  if (item.w <= 0 || item.h <= 0) return;
  DrawItem upright = item;
  upright.angle = 0;
  const SDL_FRect r = place(upright, box, 1).dst;
  const float unit = std::max(1.0f, std::round(2 * box.scale));  // 2 logical pixels
  auto ring = [&](float out, float width, Uint8 red, Uint8 green, Uint8 blue) {
    const float x0 = r.x - out, y0 = r.y - out, w = r.w + 2 * out, h = r.h + 2 * out;
    const SDL_FRect sides[] = {{x0, y0, w, width},
                               {x0, y0 + h - width, w, width},
                               {x0, y0 + width, width, h - 2 * width},
                               {x0 + w - width, y0 + width, width, h - 2 * width}};
    SDL_SetRenderDrawColor(renderer_, red, green, blue, 255);
    SDL_RenderFillRectsF(renderer_, sides, 4);
  };
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  ring(4 * unit, unit, 255, 255, 255);
  ring(3 * unit, 2 * unit, channel(item.color.r), channel(item.color.g), channel(item.color.b));
  ring(unit, unit, 255, 255, 255);
}

void Painter::fillTranslucent(const SDL_FRect& dst, const Color& color) {
  const std::uint32_t rgb =
      (std::uint32_t{channel(color.r)} << 16) | (std::uint32_t{channel(color.g)} << 8) | channel(color.b);
  SDL_Texture* tile = nullptr;
  if (auto* hit = tiles_.find(rgb)) {
    tile = *hit;
  } else {
    tile =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kTileSide, kTileSide);
    if (!tile) return;
    const std::vector<Uint32> pixels(kTileSide * kTileSide, 0xff000000u | rgb);
    SDL_UpdateTexture(tile, nullptr, pixels.data(), kTileSide * 4);
    SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
    tiles_.insert(rgb, tile, 1);
  }
  SDL_SetTextureAlphaMod(tile, channel(color.a));
  // dst is on whole pixels here (unturned items are snapped).
  const int left = static_cast<int>(dst.x), top = static_cast<int>(dst.y);
  const int right = left + static_cast<int>(dst.w), bottom = top + static_cast<int>(dst.h);
  for (int y = top; y < bottom; y += kTileSide)
    for (int x = left; x < right; x += kTileSide) {
      const int w = std::min(kTileSide, right - x), h = std::min(kTileSide, bottom - y);
      const SDL_Rect src{0, 0, w, h}, to{x, y, w, h};
      SDL_RenderCopy(renderer_, tile, &src, &to);
    }
}

void Painter::drawSprite(const DrawItem& item, const Letterbox& box) {
  if (item.w <= 0 || item.h <= 0 || item.fill <= 0) return;
  if (sliced(item)) {
    drawSliced(item, box);
    return;
  }
  const SpriteTexture s = sprites_.get(item.sprite, item.w * box.scale, item.h * box.scale);
  if (!s.texture) return;
  copy(s.texture, s.width, s.height, s.opaque, item, box);
}

void Painter::drawSliced(const DrawItem& item, const Letterbox& box) {
  const engine::NineSlice slices = slicesOf(item, box);
  const SpriteTexture s = sprites_.get(item.sprite, slices.rasterW, slices.rasterH);
  if (!s.texture) return;
  const SDL_FRect d = place(item, box, 1).dst;
  // The raster may be a pixel or two off the asked size (the cache's step): scale the parts to it.
  const float sx = static_cast<float>(s.width) / slices.rasterW,
              sy = static_cast<float>(s.height) / slices.rasterH;
  tint(s.texture, item.color);
  SDL_SetTextureBlendMode(s.texture,
                          s.opaque && item.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  for (std::size_t i = 0; i < slices.from.size(); ++i) {
    const engine::SliceRect& f = slices.from[i];
    const engine::SliceRect& t = slices.to[i];
    if (f.w <= 0 || f.h <= 0 || t.w <= 0 || t.h <= 0) continue;
    const SDL_Rect src{static_cast<int>(std::lround(f.x * sx)), static_cast<int>(std::lround(f.y * sy)),
                       std::max(1, static_cast<int>(std::lround(f.w * sx))),
                       std::max(1, static_cast<int>(std::lround(f.h * sy)))};
    const SDL_FRect dst{d.x + t.x, d.y + t.y, t.w, t.h};
    SDL_RenderCopyF(renderer_, s.texture, &src, &dst);
  }
}

// A picture is rasterized a few pixels larger than it is drawn (its size is rounded up to the
// cache's step). The software renderer copies a picture at its own size several times faster
// than it scales one, so within that step the picture is drawn at its raster size, centred.
bool Painter::atRasterSize() const {
#ifdef __EMSCRIPTEN__
  // In a browser page the renderer is WebGL's: scaled down by those few pixels, with its linear
  // filter, every picture's outline goes soft; at its raster size it looks as on the desktop.
  return true;
#else
  return software_;
#endif
}

void Painter::snapToRaster(SDL_FRect& dst, int texWidth, int texHeight, float share) {
  const float rasterW = std::round(texWidth * share);
  if (std::fabs(dst.w - rasterW) > SpriteCache::kSizeStep ||
      std::fabs(dst.h - texHeight) > SpriteCache::kSizeStep)
    return;
  dst.x = std::round(dst.x + (share < 1 ? 0 : (dst.w - rasterW) / 2));
  dst.y = std::round(dst.y + (dst.h - texHeight) / 2);
  dst.w = rasterW;
  dst.h = static_cast<float>(texHeight);
}

void Painter::copy(SDL_Texture* texture, int texWidth, int texHeight, bool opaque, const DrawItem& item,
                   const Letterbox& box) {
  const float share = std::clamp(item.fill, 0.0f, 1.0f);
  if (share <= 0) return;
  Placed p = place(item, box, share);
  if (atRasterSize() && item.angle == 0) snapToRaster(p.dst, texWidth, texHeight, share);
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

std::optional<TextRequest> Painter::textRequest(const DrawItem& item, const Letterbox& box) {
  if (item.text.empty() || !(item.fontPx > 0)) return std::nullopt;
  const int px =
      static_cast<int>(std::lround(std::min(item.fontPx * box.scale, float(TextCache::kMaxPixelSize))));
  if (px <= 0) return std::nullopt;
  const bool boxed = item.w > 0 && item.h > 0;
  const float boxW = boxed ? std::min(item.w * box.scale, kMaxExtent) : 0;
  const int wrap = boxed ? std::max(1, static_cast<int>(std::ceil(boxW))) : 0;
  const TextColor colour{channel(item.color.r), channel(item.color.g), channel(item.color.b)};
  const float pxExact = std::min(item.fontPx * box.scale, float(TextCache::kMaxPixelSize));
  return TextRequest{item.text, item.bold, px, wrap, item.halign, colour, pxExact, boxW};
}

std::optional<TextTexture> Painter::textFor(const DrawItem& item, const Letterbox& box) {
  const auto r = textRequest(item, box);
  if (!r) return std::nullopt;
  return texts_.get(*r);
}

void Painter::drawText(const DrawItem& item, const Letterbox& box) {
  const auto t = textFor(item, box);
  if (!t) return;
  const bool boxed = item.w > 0 && item.h > 0;
  const float boxW = boxed ? std::min(item.w * box.scale, kMaxExtent) : 0;
  const float boxH = boxed ? std::min(item.h * box.scale, kMaxExtent) : 0;

  // Place the text in its box (or centred on the point), then turn it about the box centre.
  const float cx = box.pixelX(item.cx), cy = box.pixelY(item.cy);
  const float tw = t->width * t->scale, th = t->height * t->scale;
  float x = cx - tw / 2, y = cy - th / 2;
  if (boxed) {
    if (item.halign == HAlign::Left) x = cx - boxW / 2;
    if (item.halign == HAlign::Right) x = cx + boxW / 2 - tw;
    if (item.valign == VAlign::Top) y = cy - boxH / 2;
    if (item.valign == VAlign::Bottom) y = cy + boxH / 2 - th;
  }
  // Whole pixels keep glyphs sharp when they are not turned.
  const SDL_FRect dst{std::round(x), std::round(y), tw, th};
  SDL_SetTextureAlphaMod(t->texture, channel(item.color.a));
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
