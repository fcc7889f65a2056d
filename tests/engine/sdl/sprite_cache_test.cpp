// The picture cache lets go of the pictures of screens left behind once it holds more than its
// keep budget, and never of those the current frames use.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/sprite_cache.h"
#include "sdl_fixture.h"

namespace {

using engine::sdl::SpriteCache;

TEST(SpriteCacheKeep, PicturesOfScreensLeftBehindGoPastTheBudget) {
  sdltest::TempAssets assets;
  for (const char* name : {"a", "b", "c", "d"})
    assets.write(std::string("images/") + name + ".svg", sdltest::solidSvg("#ff0000"));
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    SpriteCache cache(renderer, assets.root());
    // Four pictures of 1200 x 1200 pixels (5.5 MB each, 22 MB in all) used by every frame stay.
    const float side = 1200;
    auto frame = [&](std::initializer_list<const char*> names) {
      for (const char* n : names)
        ASSERT_NE(cache.get(std::string("images/") + n + ".svg", side, side).texture, nullptr);
      cache.endFrame();
    };
    for (int i = 0; i < 40; ++i) frame({"a", "b", "c", "d"});
    const std::size_t one = static_cast<std::size_t>(side) * side * 4;
    EXPECT_EQ(cache.bytes(), 4 * one);
    // Then only "a" is drawn: the others go, oldest first, until the cache is within its budget.
    for (int i = 1; i < SpriteCache::kKeepFrames; ++i) frame({"a"});
    EXPECT_EQ(cache.bytes(), 4 * one) << "kept while they may still be wanted";
    frame({"a"});
    frame({"a"});
    EXPECT_LE(cache.bytes(), SpriteCache::kKeepBytes);
    EXPECT_GE(cache.bytes(), one);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
