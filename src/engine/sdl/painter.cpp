#include "engine/sdl/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

constexpr int kTileSide = 256;
constexpr std::size_t kMaxTiles = 32;

Painter::Painter(SDL_Renderer* renderer, const std::string& assetRoot, bool software,
                 const std::string& rasterCacheFolder, std::unique_ptr<FontSource> fonts)
    : renderer_(renderer),
      sprites_(renderer, assetRoot, rasterCacheFolder),
      texts_(renderer, fonts ? std::move(fonts) : std::make_unique<FontSource>(FontFiles::find(assetRoot))),
      software_(software),
      tiles_(kMaxTiles, kMaxTiles, [](SDL_Texture*& t) { SDL_DestroyTexture(t); }) {
  sprites_.setTexturesInMemory(software);
}

Painter::~Painter() {
  finishPrepared(nullptr);
  dropBands();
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
      wanted.push_back({item.sprite, item.w * box.scale, item.h * box.scale});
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
  dropBands();
  sprites_.clear();
  texts_.clear();
  tiles_.clear();
  if (white_) SDL_DestroyTexture(white_);
  white_ = nullptr;
}

void Painter::dropBands() {
  if (bands_.texture) SDL_DestroyTexture(bands_.texture);
  bands_ = {};
}

SDL_Texture* Painter::bands(const std::string& sprite, const Letterbox& box) {
  if (bands_.sprite == sprite && bands_.width == box.pixelWidth && bands_.height == box.pixelHeight)
    return bands_.texture;
  dropBands();
  bands_.sprite = sprite;
  bands_.width = box.pixelWidth;
  bands_.height = box.pixelHeight;
  // A small copy of the picture spread with smooth scaling over the whole window (covering it,
  // centred) reads as a blur of the screen carried on to the window's edges; dimmed, it stays
  // behind the screen itself.
  const SpriteTexture small = sprites_.get(sprite, static_cast<float>(kScreenWidth) / kBandShrink,
                                           static_cast<float>(kScreenHeight) / kBandShrink);
  if (!small.texture || small.placeholder) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     box.pixelWidth, box.pixelHeight);
  if (!t) return nullptr;
  if (SDL_SetRenderTarget(renderer_, t) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  const float scale = std::max(static_cast<float>(box.pixelWidth) / kScreenWidth,
                               static_cast<float>(box.pixelHeight) / kScreenHeight);
  const float w = kScreenWidth * scale, h = kScreenHeight * scale;
  const SDL_FRect cover{(box.pixelWidth - w) / 2, (box.pixelHeight - h) / 2, w, h};
  // Unmodulated: the software renderer scales smoothly only a plain copy. Doubled a few times
  // before the last stretch, the tiny picture comes out as a soft blur rather than blocks.
  SDL_SetTextureBlendMode(small.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(small.texture, 255);
  SDL_SetTextureColorMod(small.texture, 255, 255, 255);
  SDL_Texture* from = small.texture;
  std::vector<SDL_Texture*> steps;
  for (int i = 0, w2 = small.width * 2, h2 = small.height * 2; i < kBandDoublings; ++i, w2 *= 2, h2 *= 2) {
    SDL_Texture* step =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w2, h2);
    if (!step || SDL_SetRenderTarget(renderer_, step) != 0) {
      if (step) SDL_DestroyTexture(step);
      break;
    }
    SDL_SetTextureScaleMode(step, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(step, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, from, nullptr, nullptr);
    steps.push_back(step);
    from = step;
  }
  SDL_SetRenderTarget(renderer_, t);
  SDL_RenderCopyF(renderer_, from, nullptr, &cover);
  for (SDL_Texture* step : steps) SDL_DestroyTexture(step);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255 - kBandShade);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  bands_.texture = t;
  return t;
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

bool Painter::coversViewport(const DrawItem& item, const Letterbox& box) {
  if (!drawable(item) || item.angle != 0 || item.fill < 1 || item.color.a < 1) return false;
  if (item.kind == DrawItem::Kind::Text) return false;
  const auto vp = box.viewport();
  const SDL_FRect d = place(item, box, 1).dst;
  if (d.x > vp.x || d.y > vp.y || d.x + d.w < vp.x + vp.w || d.y + d.h < vp.y + vp.h) return false;
  return item.kind == DrawItem::Kind::Rect ||
         sprites_.get(item.sprite, item.w * box.scale, item.h * box.scale).opaque;
}

void Painter::paint(const DrawList& list, const Letterbox& box) {
  finishPrepared(&box);
  // A new screen's texts are made while its pictures load.
  sprites_.prefetch(picturesOf(list, box), [&] {
    for (const DrawItem& item : list)
      if (item.kind == DrawItem::Kind::Text && drawable(item)) textFor(item, box);
  });

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  const auto vp = box.viewport();
  if (!list.empty() && coversViewport(list.front(), box)) {
    // An opaque background hides the whole screen: clearing it first would only cost time
    // (a full clear is a third of a simple frame on the software renderer). The bars show the
    // background picture spread over the window, or are cleared.
    const SDL_Rect bars[] = {{0, 0, vp.x, box.pixelHeight},
                             {vp.x + vp.w, 0, box.pixelWidth - vp.x - vp.w, box.pixelHeight},
                             {vp.x, 0, vp.w, vp.y},
                             {vp.x, vp.y + vp.h, vp.w, box.pixelHeight - vp.y - vp.h}};
    const bool barred = vp.w < box.pixelWidth || vp.h < box.pixelHeight;
    SDL_Texture* spread =
        barred && list.front().kind == DrawItem::Kind::Sprite ? bands(list.front().sprite, box) : nullptr;
    for (const SDL_Rect& bar : bars) {
      if (bar.w <= 0 || bar.h <= 0) continue;
      if (spread)
        SDL_RenderCopy(renderer_, spread, &bar, &bar);
      else
        SDL_RenderFillRect(renderer_, &bar);
    }
  } else {
    SDL_RenderClear(renderer_);
  }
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
  const SpriteTexture s = sprites_.get(item.sprite, item.w * box.scale, item.h * box.scale);
  if (!s.texture) return;
  copy(s.texture, s.width, s.height, s.opaque, item, box);
}

// A picture is rasterized a few pixels larger than it is drawn (its size is rounded up to the
// cache's step). The software renderer copies a picture at its own size several times faster
// than it scales one, so within that step the picture is drawn at its raster size, centred.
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
  if (software_ && item.angle == 0) snapToRaster(p.dst, texWidth, texHeight, share);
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
  return TextRequest{item.text, item.bold, px, wrap, item.halign, colour};
}

std::optional<TextTexture> Painter::textFor(const DrawItem& item, const Letterbox& box) {
  const auto r = textRequest(item, box);
  if (!r) return std::nullopt;
  return texts_.get(r->text, r->bold, r->pixelSize, r->wrapWidth, r->align, r->color);
}

void Painter::drawText(const DrawItem& item, const Letterbox& box) {
  const auto t = textFor(item, box);
  if (!t) return;
  const bool boxed = item.w > 0 && item.h > 0;
  const float boxW = boxed ? std::min(item.w * box.scale, kMaxExtent) : 0;
  const float boxH = boxed ? std::min(item.h * box.scale, kMaxExtent) : 0;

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
