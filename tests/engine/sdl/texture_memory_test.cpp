// SPDX-License-Identifier: GPL-3.0-or-later
// Memory readied for textures: SDL's large allocations come from it only while it is served,
// small ones and those past its end go on to the C library, and it is given back when done.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/sdl/texture_memory.h"

namespace {

namespace tm = engine::sdl::texture_memory;

class TextureMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tm::install();
    tm::serve(false);
  }
  void TearDown() override { tm::serve(false); }
  static constexpr std::size_t kLarge = 256 * 1024;
};

TEST_F(TextureMemoryTest, LargeBlocksComeFromTheReserveWhileItIsServed) {
  tm::reserve(2 * kLarge + 4096);
  ASSERT_TRUE(tm::reserved());
  void* before = SDL_malloc(kLarge);  // not served yet
  EXPECT_EQ(tm::servedBytes(), 0u);

  tm::serve(true);
  void* small = SDL_malloc(1024);
  auto* zeroed = static_cast<std::uint8_t*>(SDL_calloc(kLarge / 4, 4));
  void* second = SDL_malloc(kLarge);
  void* past = SDL_malloc(kLarge);  // the reserve is used up: the C library's
  EXPECT_EQ(tm::servedBytes(), 2 * kLarge) << "only the two large blocks that fit";
  ASSERT_NE(zeroed, nullptr);
  bool allZero = true;
  for (std::size_t i = 0; i < kLarge; ++i) allZero = allZero && zeroed[i] == 0;
  EXPECT_TRUE(allZero);

  // A block of the reserve keeps its content when it grows out of it.
  std::memset(zeroed, 7, kLarge);
  auto* grown = static_cast<std::uint8_t*>(SDL_realloc(zeroed, 2 * kLarge));
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown[0], 7);
  EXPECT_EQ(grown[kLarge - 1], 7);

  tm::serve(false);
  EXPECT_TRUE(tm::reserved()) << "a block is still in use";
  for (void* p : {before, small, static_cast<void*>(grown), past}) SDL_free(p);
  SDL_free(second);
  EXPECT_FALSE(tm::reserved()) << "given back with its last block";
}

TEST_F(TextureMemoryTest, AnUnusedReserveIsGivenBackWhenServingEnds) {
  tm::reserve(kLarge);
  tm::serve(true);
  tm::serve(false);
  EXPECT_FALSE(tm::reserved());
  void* p = SDL_malloc(kLarge);
  EXPECT_NE(p, nullptr);
  SDL_free(p);
}

}  // namespace
