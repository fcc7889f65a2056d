// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/text_cache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <sstream>

#include "engine/log.h"
#include "engine/sdl/argb_surface.h"
#include "engine/sdl/ttf_library.h"

namespace engine::sdl {

namespace {
int wrappedAlign(HAlign a) {
  switch (a) {
    case HAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case HAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case HAlign::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

std::atomic<std::uint64_t>& renderedCount() {
  static std::atomic<std::uint64_t> count{0};
  return count;
}

}  // namespace

std::uint64_t TextCache::renderedInProcess() { return renderedCount().load(std::memory_order_relaxed); }

void TextCache::keepRastersIn(RasterCache rasters) {
  if (rasters.enabled()) rasters_ = std::move(rasters);
}

std::string TextCache::rasterKey(const Key& key) {
  std::optional<std::string>& font = fontKeys_[key.bold ? 1 : 0];
  if (!font) font = rasters_->sourceKey(source_->path(key.bold), true);
  if (font->empty()) return {};
  std::ostringstream k;
  k << "text|" << *font << '|' << key.pixelSize << (key.bold ? 'b' : 'r') << '|' << key.wrapWidth << '|'
    << static_cast<int>(key.align) << '|' << static_cast<int>(key.color.r) << ','
    << static_cast<int>(key.color.g) << ',' << static_cast<int>(key.color.b) << '|' << key.text;
  return k.str();
}

SDL_Surface* TextCache::make(const Key& key, bool keep) {
  // Only a new screen's texts: they are what a start needs, while the texts of a play (its
  // counters, letters and words) are many and would churn the cache and its copies.
  const std::string cached = rasters_ && keep && frame_ == keptFrame_ ? rasterKey(key) : std::string();
  if (!cached.empty()) {
    if (frame_ == 0) rasters_->keepForNextStart(cached);  // what the next start needs first
    if (const auto raster = rasters_->load(cached))
      if (SDL_Surface* s = surfaceOf(*raster)) return s;
  }
  SDL_Surface* s = renderSurface(key.text, key.bold, key.pixelSize, key.wrapWidth, key.align, key.color);
  if (s && !cached.empty()) {
    CachedRaster raster;
    if (toArgb(s, raster)) rasters_->store(cached, raster);
  }
  return s;
}

std::string normalizeLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\t') {
      // The font has no glyph for a tab (it would show as a box): it reads as a wide space.
      out += kTabAsSpaces;
    } else if (text[i] != '\r') {
      out += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      out += '\n';
    }
  }
  return out;
}

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
  // In 64 bits whatever the width of size_t: a shift by 32 or more of a 32-bit value (the
  // browser build's) is undefined, and the cache's index then lost its entries.
  const std::uint64_t h = std::hash<std::string>{}(k.text);
  const std::uint64_t colour = (std::uint64_t{k.color.r} << 16) | (std::uint64_t{k.color.g} << 8) | k.color.b;
  const std::uint64_t rest = (static_cast<std::uint64_t>(k.pixelSize) << 32) ^ (colour << 40) ^
                             (static_cast<std::uint64_t>(k.wrapWidth) << 4) ^
                             (static_cast<std::uint64_t>(k.align) << 1) ^ (k.bold ? 1u : 0u);
  const std::uint64_t mixed = h ^ (rest * 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
  return static_cast<std::size_t>(mixed ^ (mixed >> 32));
}

TextCache::TextCache(SDL_Renderer* renderer, FontFiles files)
    : TextCache(renderer, std::make_unique<FontSource>(std::move(files))) {}

TextCache::TextCache(SDL_Renderer* renderer, std::unique_ptr<FontSource> fonts)
    : renderer_(renderer),
      source_(std::move(fonts)),
      // A face is only ever made once the library is up, so the library is there to close it.
      fonts_(kMaxFonts, kMaxFonts, [this](_TTF_Font*& f) { source_->library()->TTF_CloseFont(f); }),
      texts_(kMaxTexts, kMaxBytes, [](TextTexture& t) { SDL_DestroyTexture(t.texture); }) {}

TextCache::~TextCache() {
  finishPrepare(false);
  texts_.clear();
  fonts_.clear();
}

void TextCache::clear() { texts_.clear(); }

_TTF_Font* TextCache::font(bool bold, int pixelSize) {
  const int key = pixelSize * 2 + (bold ? 1 : 0);
  if (auto* f = fonts_.find(key)) return *f;
  bool& failed = bold ? boldFailed_ : regularFailed_;
  if (failed) return nullptr;
  std::string error;
  _TTF_Font* f = source_->open(bold, pixelSize, error);
  if (!f) {
    failed = true;
    const std::string line = std::string(bold ? "Bold font" : "Font") + " not loaded: " + error;
    if (preparing_)
      preparing_->log.push_back(line);  // the platform log is the main thread's
    else
      engine::log(line);
    return nullptr;
  }
  return fonts_.insert(key, f, 1);
}

SDL_Surface* TextCache::renderSurface(const std::string& text, bool bold, int pixelSize, int wrapWidth,
                                      HAlign align, TextColor color) {
  const std::string lines = normalizeLineBreaks(text);
  if (lines.empty() || pixelSize <= 0) return nullptr;
  _TTF_Font* f = font(bold, std::min(pixelSize, kMaxPixelSize));
  if (!f) return nullptr;
  const TtfLibrary* ttf = source_->library();
  ttf->TTF_SetFontWrappedAlign(f, wrappedAlign(align));
  SDL_Surface* s =
      ttf->TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), SDL_Color{color.r, color.g, color.b, 255},
                                          static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!s) SDL_ClearError();  // e.g. text of only line breaks: nothing to draw
  if (s) renderedCount().fetch_add(1, std::memory_order_relaxed);
  return s;
}

void TextCache::endFrame() {
  ++frame_;
  texts_.dropOldestWhile([this](const TextTexture& t, std::size_t bytes) {
    return bytes > kKeepBytes && frame_ - t.lastUsed > kKeepFrames;
  });
  // Texts come and go (a counter makes a new one at every step): forget those long not missed.
  if (frame_ % kAnimatedFrames == 0)
    for (auto it = sizing_.begin(); it != sizing_.end();)
      it = frame_ - std::max(it->second.lastMiss, it->second.animatedUntil) > kAnimatedFrames
               ? sizing_.erase(it)
               : std::next(it);
}

TextCache::Key TextCache::sizeless(Key key) {
  key.pixelSize = 0;
  key.wrapWidth = 0;
  return key;
}

TextCache::Key TextCache::stepped(const TextRequest& r, float& scale) {
  Key out{r.text, r.pixelSize, r.wrapWidth, r.bold, r.align, r.color};
  scale = 1;
  if (r.pixelSize <= 4 || r.pixelSize >= kMaxPixelSize) return out;
  const double px = r.exactPixelSize > 0 ? r.exactPixelSize : r.pixelSize;
  const double ladder = 4 * std::exp2(std::ceil(4 * std::log2(px / 4) - 1e-6) / 4);
  const int step = std::clamp(static_cast<int>(std::ceil(ladder - 1e-3)), r.pixelSize, kMaxPixelSize);
  out.pixelSize = step;
  // The lines break where they would at the asked size: the box grows with the text, by the
  // same share on every frame.
  if (r.wrapWidth > 0) {
    const double wrap = r.exactWrapWidth > 0 ? r.exactWrapWidth : r.wrapWidth;
    out.wrapWidth = std::max(1, static_cast<int>(std::ceil(step * wrap / px - 1e-3)));
  }
  scale = static_cast<float>(std::min(1.0, px / step));
  return out;
}

std::optional<TextTexture> TextCache::get(const std::string& text, bool bold, int pixelSize, int wrapWidth,
                                          HAlign align, TextColor color) {
  return get(TextRequest{text, bold, pixelSize, wrapWidth, align, color});
}

std::optional<TextTexture> TextCache::get(const TextRequest& r) {
  Key key{r.text, r.pixelSize, r.wrapWidth, r.bold, r.align, r.color};
  if (auto* hit = texts_.find(key)) {
    hit->lastUsed = frame_;
    return *hit;
  }
  Sizing& sizing = sizing_[sizeless(key)];
  if (frame_ > sizing.animatedUntil) {
    // A new screen asks for all its texts at once; a text missed again on a later frame is being
    // scaled as it is drawn.
    const bool again = frame_ != sizing.lastMiss && frame_ - sizing.lastMiss <= kKeepFrames;
    sizing.lastMiss = frame_;
    if (!again) return store(key, make(key));
    sizing.animatedUntil = frame_ + kAnimatedFrames;
  }
  float scale = 1;
  const Key made = stepped(r, scale);
  std::optional<TextTexture> out;
  if (auto* hit = texts_.find(made)) {
    hit->lastUsed = frame_;
    out = *hit;
  } else {
    out = store(made, make(made, false));
  }
  if (out && scale < 1) {
    out->scale = scale;
    SDL_SetTextureScaleMode(out->texture, SDL_ScaleModeLinear);
  }
  return out;
}

std::optional<TextTexture> TextCache::store(const Key& key, SDL_Surface* s) {
  if (!s) return std::nullopt;
  TextTexture t{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, frame_};
  SDL_FreeSurface(s);
  if (!t.texture) return std::nullopt;
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  return texts_.insert(key, t, static_cast<std::size_t>(t.width) * t.height * 4);
}

void TextCache::startPrepare(std::vector<TextRequest> requests) {
  finishPrepare();
  auto p = std::make_unique<Preparing>();
  for (TextRequest& r : requests) {
    const Key key{r.text, r.pixelSize, r.wrapWidth, r.bold, r.align, r.color};
    const bool known =
        texts_.find(key) || std::any_of(p->requests.begin(), p->requests.end(), [&](const TextRequest& o) {
          return Key{o.text, o.pixelSize, o.wrapWidth, o.bold, o.align, o.color} == key;
        });
    if (!known) p->requests.push_back(std::move(r));
  }
  if (p->requests.empty()) return;
  preparing_ = std::move(p);
  // Only this thread touches the faces and the surfaces until finishPrepare().
  auto run = [](void* self) {
    auto* cache = static_cast<TextCache*>(self);
    for (const TextRequest& r : cache->preparing_->requests) {
      const Key key{r.text, r.pixelSize, r.wrapWidth, r.bold, r.align, r.color};
      cache->preparing_->made.push_back({key, cache->make(key)});
    }
    return 0;
  };
  preparer_ = SDL_CreateThread(run, "fw-text-prepare", this);
  if (!preparer_) run(this);
}

void TextCache::finishPrepare(bool keep) {
  if (preparer_) SDL_WaitThread(preparer_, nullptr);
  preparer_ = nullptr;
  if (!preparing_) return;
  const std::unique_ptr<Preparing> p = std::move(preparing_);
  for (const std::string& line : p->log) engine::log(line);
  for (Prepared& made : p->made) {
    if (keep)
      store(made.key, made.surface);
    else
      SDL_FreeSurface(made.surface);
  }
}

}  // namespace engine::sdl
