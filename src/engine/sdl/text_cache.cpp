#include "engine/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/log.h"

namespace engine::sdl {

namespace {
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";

std::string pick(const std::string& assetRoot, const char* file) {
  std::error_code ec;
  if (!assetRoot.empty()) {
    const std::filesystem::path own = std::filesystem::path(assetRoot) / "fonts" / file;
    if (std::filesystem::is_regular_file(own, ec)) return own.string();
  }
  return std::string(kSystemFontDir) + file;
}

int wrappedAlign(HAlign a) {
  switch (a) {
    case HAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case HAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case HAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

FontFiles FontFiles::find(const std::string& assetRoot) {
  return {pick(assetRoot, "DejaVuSans.ttf"), pick(assetRoot, "DejaVuSans-Bold.ttf")};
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
  std::size_t h = std::hash<std::string>{}(k.text);
  const std::size_t colour = (std::size_t{k.color.r} << 16) | (std::size_t{k.color.g} << 8) | k.color.b;
  const std::size_t rest = (static_cast<std::size_t>(k.pixelSize) << 32) ^ (colour << 40) ^
                           (static_cast<std::size_t>(k.wrapWidth) << 4) ^
                           (static_cast<std::size_t>(k.align) << 1) ^ (k.bold ? 1u : 0u);
  return h ^ (rest * 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

TextCache::TextCache(SDL_Renderer* renderer, FontFiles files)
    : renderer_(renderer), files_(std::move(files)),
      fonts_(kMaxFonts, kMaxFonts, [](_TTF_Font*& f) { TTF_CloseFont(f); }),
      texts_(kMaxTexts, kMaxBytes, [](TextTexture& t) { SDL_DestroyTexture(t.texture); }) {}

TextCache::~TextCache() {
  texts_.clear();
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

void TextCache::clear() { texts_.clear(); }

_TTF_Font* TextCache::font(bool bold, int pixelSize) {
  // Fonts open on first use, so that nothing is read before the first frame needs it.
  if (!ttfReady_) {
    if (TTF_Init() != 0) {
      if (!regularFailed_) engine::log(std::string("Text disabled: ") + TTF_GetError());
      regularFailed_ = boldFailed_ = true;
      return nullptr;
    }
    ttfReady_ = true;
  }
  const int key = pixelSize * 2 + (bold ? 1 : 0);
  if (auto* f = fonts_.find(key)) return *f;
  bool& failed = bold ? boldFailed_ : regularFailed_;
  if (failed) return nullptr;
  const std::string& path = bold ? files_.bold : files_.regular;
  _TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) {
    failed = true;
    engine::log("Font not loaded from " + path + ": " + TTF_GetError());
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
  TTF_SetFontWrappedAlign(f, wrappedAlign(align));
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), SDL_Color{color.r, color.g, color.b, 255},
                                                  static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!s) SDL_ClearError();  // e.g. text of only line breaks: nothing to draw
  return s;
}

std::optional<TextTexture> TextCache::get(const std::string& text, bool bold, int pixelSize, int wrapWidth,
                                          HAlign align, TextColor color) {
  Key key{text, pixelSize, wrapWidth, bold, align, color};
  if (auto* hit = texts_.find(key)) return *hit;
  SDL_Surface* s = renderSurface(text, bold, pixelSize, wrapWidth, align, color);
  if (!s) return std::nullopt;
  TextTexture t{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
  SDL_FreeSurface(s);
  if (!t.texture) return std::nullopt;
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  return texts_.insert(key, t, static_cast<std::size_t>(t.width) * t.height * 4);
}

}  // namespace engine::sdl
