// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a draw list into the window through an SDL renderer: the logical screen letterboxed,
// rectangles, pictures and text with tint, alpha, fill share, rotation and flips.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/text_cache.h"

struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class Painter {
 public:
  // `software`: the renderer is SDL's software one, which blends some ways much faster than others.
  // `fonts`: the text font, whose loading may have begun earlier; null: the asset root's.
  // `renderer` may be null until attach(): a first frame can be prepared while the window opens.
  Painter(SDL_Renderer* renderer, const std::string& assetRoot, bool software,
          RasterCacheSettings rasterCache = {}, std::unique_ptr<FontSource> fonts = nullptr);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Draws the list inside the letterbox, and the bars beside it (see paintBars).
  void paint(const DrawList& list, const Letterbox& box);
  // Starts making the pictures and texts of `list` drawn in `box` on other threads and returns;
  // it needs no renderer. The next paint() takes them if it draws in a box of the same size
  // (else they are dropped). Nothing but attach() may be called in between.
  void prepare(const DrawList& list, const Letterbox& box);
  void attach(SDL_Renderer* renderer, bool software);
  // Drops every texture (after the renderer lost them).
  void clearCaches();
  // Drops what was drawn into textures (after the renderer lost their contents).
  void targetsLost();

  TextCache& texts() { return texts_; }

 private:
  // Whether unturned pictures are drawn at their raster size (see snapToRaster).
  bool atRasterSize() const;
  static void snapToRaster(SDL_FRect& dst, int texWidth, int texHeight, float share);
  // The item fills the whole logical screen (and covers it when it is opaque too).
  bool spansViewport(const DrawItem& item, const Letterbox& box);
  bool coversViewport(const DrawItem& item, const Letterbox& box);
  void paintBars(const DrawItem* background, const Letterbox& box);
  SDL_Texture* mirroredCopy(const std::string& name, const SpriteTexture& picture, int flip);
  void drawRect(const DrawItem& item, const Letterbox& box);
  void drawSprite(const DrawItem& item, const Letterbox& box);
  void drawSliced(const DrawItem& item, const Letterbox& box);
  void drawText(const DrawItem& item, const Letterbox& box);
  void drawFocus(const DrawItem& item, const Letterbox& box);
  // The item's text texture, made if it is not cached yet.
  std::optional<TextTexture> textFor(const DrawItem& item, const Letterbox& box);
  static std::optional<TextRequest> textRequest(const DrawItem& item, const Letterbox& box);
  void copy(SDL_Texture* texture, int texWidth, int texHeight, bool opaque, const DrawItem& item,
            const Letterbox& box);
  SDL_Texture* white();
  std::vector<SpriteRequest> picturesOf(const DrawList& list, const Letterbox& box) const;
  // Takes what prepare() made when `box` has its size; drops it otherwise (or when null).
  void finishPrepared(const Letterbox* box);
  void fillTranslucent(const SDL_FRect& dst, const Color& color);

  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  TextCache texts_;
  SDL_Texture* white_ = nullptr;
  bool software_;
  std::optional<Letterbox> prepared_;  // the box of a started prepare()
  // Tiles of one colour without alpha, per colour, for see-through rectangles on the software
  // renderer: a constant-alpha copy of such a tile runs about 2.5 times as fast as a blended fill.
  LruCache<std::uint32_t, SDL_Texture*> tiles_;
  LruCache<std::string, SDL_Texture*> mirrored_;
  bool targetsWork_ = true;
};

}  // namespace engine::sdl
