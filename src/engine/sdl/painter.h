#pragma once
// Draws a draw list into the window through an SDL renderer: the logical screen letterboxed,
// rectangles, pictures and text with tint, alpha, fill share, rotation and flips.

#include <string>

#include "engine/backend.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/text_cache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class Painter {
public:
  Painter(SDL_Renderer* renderer, const std::string& assetRoot);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Clears the whole window to black and draws the list inside the letterbox.
  void paint(const DrawList& list, const Letterbox& box);
  // Drops every texture (after the renderer lost them).
  void clearCaches();

  TextCache& texts() { return texts_; }

private:
  void drawRect(const DrawItem& item, const Letterbox& box);
  void drawSprite(const DrawItem& item, const Letterbox& box);
  void drawText(const DrawItem& item, const Letterbox& box);
  void copy(SDL_Texture* texture, int texWidth, int texHeight, bool opaque, const DrawItem& item,
            const Letterbox& box);
  SDL_Texture* white();

  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  TextCache texts_;
  SDL_Texture* white_ = nullptr;
};

}  // namespace engine::sdl
