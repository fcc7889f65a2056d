// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Four pictures of 800 x 800 pixels (2.6 MB each, 10 MB in all) used by every frame stay.
    const float side = 800;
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

// A pop or a pulse scales a picture a little more on every frame: it makes a few textures, not
// one per frame, and a picture that stands still again is made at its own size.
TEST(SpriteCacheKeep, APictureScaledByAnAnimationMakesAFewTextures) {
  sdltest::TempAssets assets;
  assets.write("images/burst.svg", sdltest::solidSvg("#ff0000"));
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    SpriteCache cache(renderer, assets.root());
    int frames = 0;
    for (float side = 90; side <= 540; side += 6, ++frames) {  // 0.2 to 1.2 of 450 px
      const auto t = cache.get("images/burst.svg", side, side);
      ASSERT_NE(t.texture, nullptr);
      EXPECT_GE(t.width, side);  // never drawn larger than it was made
      cache.endFrame();
    }
    EXPECT_GT(frames, 70);
    EXPECT_LE(cache.count(), 12u);
    // Still at its last size for a while: its own size again, sharp.
    for (long i = 0; i <= SpriteCache::kAnimatedFrames + 1; ++i) {
      const auto t = cache.get("images/burst.svg", 450, 450);
      if (i == SpriteCache::kAnimatedFrames + 1) {
        EXPECT_EQ(t.width, 452);  // 450 rounded up to the 4-pixel step
        EXPECT_EQ(t.height, 452);
      }
      cache.endFrame();
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// The pop of a right answer is played again a few seconds later: its steps are still there,
// though the screen's other pictures fill the keep budget; long after, they go.
TEST(SpriteCacheKeep, AnAnimationPlayedAgainSoonFindsItsTextures) {
  sdltest::TempAssets assets;
  assets.write("images/burst.svg", sdltest::solidSvg("#ff0000"));
  assets.write("images/back.svg", sdltest::solidSvg("#0000ff"));
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    SpriteCache cache(renderer, assets.root());
    const float backSide = 1100;  // 4.8 MB: past the keep budget on its own
    auto frame = [&](float burstSide) {
      ASSERT_NE(cache.get("images/back.svg", backSide, backSide).texture, nullptr);
      if (burstSide > 0) {
        ASSERT_NE(cache.get("images/burst.svg", burstSide, burstSide).texture, nullptr);
      }
      cache.endFrame();
    };
    auto pop = [&] {
      for (float side = 90; side <= 540; side += 6) frame(side);
    };
    auto still = [&](long frames) {
      for (long i = 0; i < frames; ++i) frame(0);
    };
    frame(0);
    const std::size_t back = cache.bytes();
    pop();
    const auto firstPop = cache.made();
    still(200);
    pop();
    // At most the size of its first frame, before it is seen to be animated again.
    EXPECT_LE(cache.made(), firstPop + 1);
    still(SpriteCache::kKeepAnimatedFrames + SpriteCache::kAnimatedFrames + 2);
    EXPECT_EQ(cache.bytes(), back);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
