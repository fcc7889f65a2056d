// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL back-end's small pieces that need no window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/asset_path.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/lru_cache.h"
#include "engine/sdl/renderer_choice.h"
#include "engine/sdl/sprite_cache.h"

namespace {

using engine::sdl::Letterbox;

TEST(Letterbox, RoundTripsBetweenWindowAndLogicalPixels) {
  for (auto [w, h] : std::vector<std::pair<int, int>>{{540, 960}, {1080, 960}, {300, 1000}, {1920, 1080}}) {
    const Letterbox box = Letterbox::fit(w, h);
    const auto vp = box.viewport();
    EXPECT_TRUE(vp.w == w || vp.h == h) << w << "x" << h << ": one side fills the window";
    EXPECT_LE(vp.x + vp.w, w);
    EXPECT_LE(vp.y + vp.h, h);
    EXPECT_NEAR(vp.x, w - vp.x - vp.w, 1) << "centred";
    const engine::Vec2 back = box.toLogical(box.pixelX(123), box.pixelY(456));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
  }
}

TEST(Letterbox, DegenerateWindowDoesNotDivideByZero) {
  const Letterbox box = Letterbox::fit(0, 0);
  EXPECT_GT(box.scale, 0);
  const engine::Vec2 p = box.toLogical(0, 0);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(AssetPath, NamesStayBelowTheRoot) {
  using engine::sdl::assetPath;
  EXPECT_EQ(assetPath("/pkg/assets", "images/a.svg"), "/pkg/assets/images/a.svg");
  EXPECT_EQ(assetPath("/pkg/assets/", "a.wav"), "/pkg/assets/a.wav");
  EXPECT_EQ(assetPath("/pkg/assets", "images/..x/a.svg"), "/pkg/assets/images/..x/a.svg");
  for (const char* bad : {"", "/etc/passwd", "../a.svg", "images/../../a.svg", "images/..", "a\\b.svg"})
    EXPECT_FALSE(assetPath("/pkg/assets", bad)) << bad;
  EXPECT_FALSE(assetPath("/pkg/assets", std::string("a\0b", 3)));
}

TEST(LruCache, EvictsTheLeastRecentlyUsedBeyondEitherBound) {
  std::vector<int> destroyed;
  engine::sdl::LruCache<int, int> cache(3, 100, [&](int& v) { destroyed.push_back(v); });
  cache.insert(1, 10, 10);
  cache.insert(2, 20, 10);
  cache.insert(3, 30, 10);
  ASSERT_NE(cache.find(1), nullptr);  // 1 is now the most recent
  cache.insert(4, 40, 10);
  EXPECT_EQ(destroyed, std::vector<int>{20});
  EXPECT_EQ(cache.find(2), nullptr);
  cache.insert(5, 50, 85);  // over the cost bound: drops the oldest until it fits
  EXPECT_EQ(destroyed, (std::vector<int>{20, 30, 10}));
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.cost(), 95u);
  cache.insert(6, 60, 500);  // bigger than the bound alone: kept, as it is about to be drawn
  EXPECT_NE(cache.find(6), nullptr);
  cache.insert(6, 61, 1);  // replacing frees the old value
  EXPECT_EQ(destroyed.back(), 60);
  cache.clear();
  EXPECT_EQ(destroyed.back(), 61);
  EXPECT_EQ(cache.cost(), 0u);
}

TEST(LruCache, DropsTheOldestWhileTheyAreStale) {
  std::vector<int> destroyed;
  engine::sdl::LruCache<int, int> cache(10, 1000, [&](int& v) { destroyed.push_back(v); });
  for (int k = 1; k <= 4; ++k) cache.insert(k, k, 10);
  cache.find(1);  // now the most recent
  // Stale means "old value and still over 15": 2 and 3 go, then the total is low enough.
  cache.dropOldestWhile([](const int& v, std::size_t cost) { return v < 4 && cost > 15; });
  EXPECT_EQ(destroyed, (std::vector<int>{2, 3}));
  EXPECT_EQ(cache.size(), 2u);
  // The oldest left (4) is not stale: nothing behind it is looked at.
  cache.dropOldestWhile([](const int& v, std::size_t) { return v == 1; });
  EXPECT_EQ(cache.size(), 2u);
}

TEST(LruCache, DropsEveryStaleOnePassingOverThoseKept) {
  std::vector<int> destroyed;
  engine::sdl::LruCache<int, int> cache(10, 1000, [&](int& v) { destroyed.push_back(v); });
  for (int k = 1; k <= 4; ++k) cache.insert(k, k, 10);
  cache.find(1);  // oldest first: 2, 3, 4, 1
  // Even ones while over 15: 2 goes, 3 is passed over, 4 goes.
  cache.dropStale([](const int& v, std::size_t cost) { return v % 2 == 0 && cost > 15; });
  EXPECT_EQ(destroyed, (std::vector<int>{2, 4}));
  // The total seen is the one left after each drop: 3 goes (20 -> 10), then 1 is within it.
  cache.dropStale([](const int&, std::size_t cost) { return cost > 15; });
  EXPECT_EQ(destroyed, (std::vector<int>{2, 4, 3}));
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_NE(cache.find(1), nullptr);
}

TEST(SpriteRaster, SizesRoundUpToSteps) {
  using engine::sdl::SpriteCache;
  EXPECT_EQ(SpriteCache::rasterSize(0, 4096), 4);
  EXPECT_EQ(SpriteCache::rasterSize(-5, 4096), 4);
  EXPECT_EQ(SpriteCache::rasterSize(4, 4096), 4);
  EXPECT_EQ(SpriteCache::rasterSize(4.1f, 4096), 8);
  EXPECT_EQ(SpriteCache::rasterSize(101, 4096), 104);
  EXPECT_EQ(SpriteCache::rasterSize(1e9f, 4096), 4096);
  EXPECT_EQ(SpriteCache::rasterSize(std::nanf(""), 4096), 4);
}

TEST(RendererChoice, SoftwareGlIsRecognised) {
  using engine::sdl::isSoftwareGl;
  EXPECT_TRUE(isSoftwareGl("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_TRUE(isSoftwareGl("Software Rasterizer"));
  EXPECT_TRUE(isSoftwareGl("SwiftShader Device"));
  EXPECT_FALSE(isSoftwareGl("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"));
  EXPECT_FALSE(isSoftwareGl("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
}

}  // namespace
