// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text as textures: DejaVu Sans (regular and bold) through SDL2_ttf, shaped with HarfBuzz so
// that combining accents sit on their letters. Text is rendered in its colour (a colour-modulated
// copy is several times slower on the software renderer than a plain blend); a face is opened on
// first use per pixel size from the font files read once (FontSource), and both faces and texts
// are kept with LRU bounds. The first frame's texts may also be kept between runs in a raster
// cache, where they are looked for before a font is opened for them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend.h"
#include "engine/sdl/font_source.h"
#include "engine/sdl/lru_cache.h"
#include "engine/sdl/raster_cache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Thread;
struct _TTF_Font;

namespace engine::sdl {

struct TextColor {
  std::uint8_t r = 255, g = 255, b = 255;
  bool operator==(const TextColor&) const = default;
};

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  long lastUsed = 0;  // the frame that last asked for it
  // The share of its size that the texture is drawn at: below 1 for a text that an animation
  // scales, which is made at the next of a few sizes and drawn a little smaller (see get()).
  float scale = 1;
};

// One text as TextCache::get() takes it.
struct TextRequest {
  std::string text;
  bool bold = false;
  int pixelSize = 0, wrapWidth = 0;
  HAlign align = HAlign::Center;
  TextColor color;
  // The font size and the wrap width before they were rounded (0: pixelSize and wrapWidth): a
  // text scaled by an animation is drawn at this size, and keeps their ratio from frame to frame.
  float exactPixelSize = 0, exactWrapWidth = 0;
};

// What a tab is drawn as.
inline constexpr const char* kTabAsSpaces = "   ";
// Line breaks are "\n" and "\r\n" (a lone "\r" counts as one too); a tab becomes kTabAsSpaces.
std::string normalizeLineBreaks(const std::string& text);

class TextCache {
 public:
  // Each open size holds its own shaping tables and glyphs (about 0.2 MB): a few are enough, since
  // a text is drawn from its cached texture once made.
  static constexpr std::size_t kMaxFonts = 6;
  static constexpr std::size_t kMaxTexts = 512;
  static constexpr std::size_t kMaxBytes = 48u << 20;
  static constexpr int kMaxPixelSize = 512;
  // Past this many bytes, texts that no frame asked for in kKeepFrames frames are let go.
  static constexpr std::size_t kKeepBytes = 2u << 20;
  static constexpr long kKeepFrames = 30;
  // How long a text scaled by an animation is made in steps of its size (see get()).
  static constexpr long kAnimatedFrames = 120;

  // `renderer` may be null until setRenderer(): texts can be made before there is a window.
  TextCache(SDL_Renderer* renderer, FontFiles files);
  // With fonts whose loading may have begun earlier.
  TextCache(SDL_Renderer* renderer, std::unique_ptr<FontSource> fonts);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Text at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), its lines
  // aligned by `align`. Empty when there is nothing to draw or the font cannot be opened.
  // A text that is missed at another size on two frames close together is being scaled by an
  // animation (a pop, a page that turns): for kAnimatedFrames frames from then on, sizes that
  // are not cached are made at the next of the pixel sizes 4 x 2^(k/4), k = 0, 1, ..., and the
  // result's `scale` says how much smaller to draw it, so that an animation makes a few
  // textures (and opens a few font sizes) instead of one per frame.
  std::optional<TextTexture> get(const TextRequest& request);
  std::optional<TextTexture> get(const std::string& text, bool bold, int pixelSize, int wrapWidth,
                                 HAlign align, TextColor color = {});
  // The same as a surface (the caller frees it); for callers that want the pixels.
  SDL_Surface* renderSurface(const std::string& text, bool bold, int pixelSize, int wrapWidth, HAlign align,
                             TextColor color = {});
  void clear();
  // After each drawn frame: lets go of the texts of screens left behind (see kKeepBytes).
  void endFrame();
  std::size_t bytes() const { return texts_.cost(); }

  // Makes the texts that are not cached yet on a thread of its own (it needs no renderer);
  // finishPrepare() waits for it and makes their textures, or drops them when `keep` is false.
  // Nothing else but setRenderer() may be called in between.
  void startPrepare(std::vector<TextRequest> requests);
  void finishPrepare(bool keep = true);
  void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
  // Keeps the texts of the first frame, and of frames that show a new screen (keepThisFrame()),
  // in `rasters` as well (keyed by the font file, the size, the style, the wrap width, the
  // alignment, the colour and the text), and takes them from there when they are there: a start
  // whose texts are all kept opens no font. The first frame's are the budget's last to go. The
  // texts of a play (its counters, letters and words) are many and are only made with the font.
  void keepRastersIn(RasterCache rasters);
  // This frame shows a new screen: its texts are kept in the raster cache too.
  void keepThisFrame() { keptFrame_ = frame_; }
  // Texts made with the font so far, by every text cache of the process (the others came from
  // memory or from the raster cache).
  static std::uint64_t renderedInProcess();

 private:
  struct Key {
    std::string text;
    int pixelSize, wrapWidth;
    bool bold;
    HAlign align;
    TextColor color;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  // Per text (its key without size and wrap): when it was last missed, and until when it is
  // taken to be scaled by an animation.
  struct Sizing {
    long lastMiss = -1000;
    long animatedUntil = -1;
  };
  static Key sizeless(Key key);
  // The key to make for a missed `key` of a text that is being scaled, and the share to draw it at.
  static Key stepped(const TextRequest& request, float& scale);

  _TTF_Font* font(bool bold, int pixelSize);
  // The text's surface: on a kept frame (keepRastersIn) from the raster cache, or rendered and
  // kept there; else, and for a step of an animation (keep = false), rendered.
  SDL_Surface* make(const Key& key, bool keep = true);
  std::string rasterKey(const Key& key);
  std::optional<TextTexture> store(const Key& key, SDL_Surface* surface);

  struct Prepared {
    Key key;
    SDL_Surface* surface;
  };
  struct Preparing {
    std::vector<TextRequest> requests;
    std::vector<Prepared> made;
    std::vector<std::string> log;  // lines for the platform log
  };

  SDL_Renderer* renderer_;
  std::unique_ptr<FontSource> source_;
  bool regularFailed_ = false, boldFailed_ = false;
  LruCache<int, _TTF_Font*> fonts_;
  LruCache<Key, TextTexture, KeyHash> texts_;
  std::unordered_map<Key, Sizing, KeyHash> sizing_;
  std::unique_ptr<Preparing> preparing_;
  SDL_Thread* preparer_ = nullptr;
  long frame_ = 0;
  std::optional<RasterCache> rasters_;
  std::optional<std::string> fontKeys_[2];  // regular, bold: the raster cache's key of the file
  long keptFrame_ = 0;                      // the last frame whose texts are kept (keepThisFrame)
};

}  // namespace engine::sdl
