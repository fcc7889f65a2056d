#include "engine/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/log.h"
#include "engine/sdl/asset_path.h"

namespace engine::sdl {

namespace {

bool isSvg(std::string_view name) {
  if (name.size() < 4) return false;
  std::string ext(name.substr(name.size() - 4));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

bool fullyOpaque(const SDL_Surface* s) {
  // Surfaces here are ARGB8888.
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & 0xff000000u) != 0xff000000u) return false;
  }
  return true;
}

}  // namespace

std::size_t SpriteCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string>{}(k.name);
  h ^= (static_cast<std::size_t>(k.width) * 0x9e3779b97f4a7c15ull) + (h << 6) + (h >> 2);
  h ^= (static_cast<std::size_t>(k.height) * 0xc2b2ae3d27d4eb4full) + (h << 6) + (h >> 2);
  return h;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string assetRoot)
    : renderer_(renderer), assetRoot_(std::move(assetRoot)),
      textures_(kMaxTextures, kMaxBytes, [](SpriteTexture& t) { SDL_DestroyTexture(t.texture); }) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    if (info.max_texture_width > 0) maxTextureSize_ = std::min(maxTextureSize_, info.max_texture_width);
    if (info.max_texture_height > 0) maxTextureSize_ = std::min(maxTextureSize_, info.max_texture_height);
  }
}

SpriteCache::~SpriteCache() { clear(); }

void SpriteCache::clear() {
  textures_.clear();
  if (placeholder_) SDL_DestroyTexture(placeholder_);
  placeholder_ = nullptr;
}

int SpriteCache::rasterSize(float pixels, int max) {
  if (!(pixels > kSizeStep)) return kSizeStep;  // also catches NaN
  if (pixels >= static_cast<float>(max)) return max;
  return static_cast<int>(std::ceil(pixels / kSizeStep)) * kSizeStep;
}

SpriteTexture SpriteCache::get(const std::string& name, float pixelWidth, float pixelHeight) {
  if (failed_.count(name)) return placeholder();
  Key key{name, 0, 0};
  if (isSvg(name)) {
    key.width = rasterSize(pixelWidth, maxTextureSize_);
    key.height = rasterSize(pixelHeight, maxTextureSize_);
  }
  if (SpriteTexture* hit = textures_.find(key)) return *hit;
  SpriteTexture loaded = load(name, key.width, key.height);
  if (!loaded.texture) return placeholder();
  const std::size_t bytes = static_cast<std::size_t>(loaded.width) * loaded.height * 4;
  return textures_.insert(key, loaded, bytes);
}

void SpriteCache::fail(const std::string& name, const std::string& path, const std::string& reason) {
  failed_.insert(name);
  engine::log("Sprite \"" + name + "\" not loaded from " + path + ": " + reason);
}

SpriteTexture SpriteCache::load(const std::string& name, int width, int height) {
  const auto path = assetPath(assetRoot_, name);
  if (!path) {
    fail(name, assetRoot_, "the name leaves the asset folder");
    return {};
  }
  SDL_RWops* file = SDL_RWFromFile(path->c_str(), "rb");
  if (!file) {
    fail(name, *path, SDL_GetError());
    return {};
  }
  SDL_Surface* raw = width > 0 ? IMG_LoadSizedSVG_RW(file, width, height) : IMG_Load_RW(file, 0);
  SDL_RWclose(file);
  if (!raw || raw->w <= 0 || raw->h <= 0) {
    fail(name, *path, raw ? "empty picture" : IMG_GetError());
    SDL_FreeSurface(raw);
    return {};
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!argb) {
    fail(name, *path, SDL_GetError());
    return {};
  }
  SpriteTexture out;
  out.width = argb->w;
  out.height = argb->h;
  out.opaque = fullyOpaque(argb);
  out.texture = SDL_CreateTextureFromSurface(renderer_, argb);
  SDL_FreeSurface(argb);
  if (!out.texture) {
    // Not remembered as failed: the renderer may be short of memory for a moment.
    engine::log("Sprite \"" + name + "\" has no texture: " + SDL_GetError());
    return {};
  }
  SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
  return out;
}

SpriteTexture SpriteCache::placeholder() {
  constexpr int kSide = 32;
  if (!placeholder_) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    for (int y = 0; y < kSide; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < kSide; ++x) {
        const bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (kSide - 1)) <= 1;
        const bool check = ((x / 8) + (y / 8)) % 2 == 0;
        row[x] = cross ? 0xff202020u : check ? 0xffff00ffu : 0xff808080u;
      }
    }
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!placeholder_) return {};
    SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
  }
  return {placeholder_, kSide, kSide, true, true};
}

}  // namespace engine::sdl
