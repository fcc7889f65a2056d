// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "engine/sdl/raster_cache.h"

namespace fs = std::filesystem;
using engine::sdl::CachedRaster;
using engine::sdl::RasterCache;

namespace {
struct RasterCacheTest : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("fw-raster-" + std::to_string(rd()));
    fs::create_directories(dir / "assets");
    std::ofstream(dir / "assets/a.svg") << "<svg/>";
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string source() const { return (dir / "assets/a.svg").string(); }
  static CachedRaster picture() { return {2, 1, true, {0xff112233u, 0xff445566u}}; }
};
}  // namespace

TEST_F(RasterCacheTest, KeepsAPictureBetweenRunsUntilItsSourceChanges) {
  RasterCache cache((dir / "cache").string());
  EXPECT_FALSE(cache.load("images/a.svg", source(), 2, 1));
  cache.store("images/a.svg", source(), 2, 1, picture());
  auto hit = RasterCache((dir / "cache").string()).load("images/a.svg", source(), 2, 1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->argb, picture().argb);
  EXPECT_TRUE(hit->opaque);
  EXPECT_FALSE(cache.load("images/a.svg", source(), 4, 2));  // another size
  EXPECT_FALSE(cache.load("images/b.svg", source(), 2, 1));  // another name

  fs::last_write_time(source(), fs::last_write_time(source()) + std::chrono::seconds(5));
  EXPECT_FALSE(cache.load("images/a.svg", source(), 2, 1));  // an edited picture is rasterized again
}

// Sources unpacked afresh at every start (the browser's) have new times each time: keyed by their
// contents, a picture is found again however its time moved, and rasterized again once its
// bytes change, even with the same size and time. The desktop's key goes by size and time.
TEST_F(RasterCacheTest, ACacheKeyedByContentsFollowsTheBytesNotTheTime) {
  const struct {
    const char* what;
    const char* bytes;  // written over the source ("<svg/>"), or null to leave them
    int secondsLater;   // the source's new modification time
    bool hitByContents, hitByTime;
  } cases[] = {
      {"unpacked again with a new time", "<svg/>", 5, true, false},
      {"only its time moved", nullptr, -30, true, false},
      {"new bytes of the same size at the same time", "<SVG/>", 0, false, true},
      {"new bytes of another size", "<svg />", 5, false, false},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir / "cache");
    std::ofstream(source(), std::ios::trunc) << "<svg/>";
    const auto time = fs::last_write_time(source());
    const RasterCache byContents(
        engine::sdl::RasterCacheSettings{(dir / "cache/c").string(), 1u << 20, true});
    const RasterCache byTime((dir / "cache/t").string());
    byContents.store("images/a.svg", source(), 2, 1, picture());
    byTime.store("images/a.svg", source(), 2, 1, picture());
    if (c.bytes) std::ofstream(source(), std::ios::trunc) << c.bytes;
    fs::last_write_time(source(), time + std::chrono::seconds(c.secondsLater));
    // As the next run would: a new cache over the same folder.
    const auto hit = RasterCache(engine::sdl::RasterCacheSettings{(dir / "cache/c").string(), 1u << 20, true})
                         .load("images/a.svg", source(), 2, 1);
    EXPECT_EQ(hit.has_value(), c.hitByContents) << c.what;
    if (hit) {
      EXPECT_EQ(hit->argb, picture().argb) << c.what;
    }
    EXPECT_EQ(byTime.load("images/a.svg", source(), 2, 1).has_value(), c.hitByTime) << c.what;
  }
}

// A picture keeps its proportions, so it may come out smaller than the size it was asked for:
// the next start asks for the same size again and must find it.
TEST_F(RasterCacheTest, APictureIsFoundUnderTheSizeItWasAskedFor) {
  RasterCache cache((dir / "cache").string());
  cache.store("images/a.svg", source(), 8, 1, picture());
  auto hit = cache.load("images/a.svg", source(), 8, 1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->width, 2);
  EXPECT_EQ(hit->height, 1);
  EXPECT_EQ(hit->argb, picture().argb);
  EXPECT_FALSE(cache.load("images/a.svg", source(), 2, 1)) << "the size it came out at is another entry";
}

TEST_F(RasterCacheTest, ADamagedEntryIsAMissAndAnOffCacheDoesNothing) {
  RasterCache cache((dir / "cache").string());
  cache.store("images/a.svg", source(), 2, 1, picture());
  for (auto& e : fs::directory_iterator(dir / "cache")) fs::resize_file(e.path(), 20);
  EXPECT_FALSE(cache.load("images/a.svg", source(), 2, 1));

  RasterCache off("");
  off.store("images/a.svg", source(), 2, 1, picture());
  EXPECT_FALSE(off.load("images/a.svg", source(), 2, 1));
}

// Every window size keeps its own set of pictures: the folder stays within its budget, the
// entries least recently written or read going first.
TEST_F(RasterCacheTest, TheFolderStaysWithinItsBudgetDroppingTheLeastRecentlyUsed) {
  const CachedRaster big{100, 100, true, std::vector<std::uint32_t>(100 * 100, 0xff336699u)};
  const std::uintmax_t entry = 40000 + 200;  // pixels, header and key, roughly
  RasterCache cache((dir / "cache").string(), 5 * entry);
  // Stored one after the other, with times far enough apart to order them whatever the clock's step.
  const auto base = fs::file_time_type::clock::now() - std::chrono::hours(1);
  std::set<fs::path> seen;
  auto storeSize = [&](int i) {
    cache.store("images/a.svg", source(), 100 + i, 100, big);
    for (auto& e : fs::directory_iterator(dir / "cache"))
      if (seen.insert(e.path()).second) fs::last_write_time(e.path(), base + std::chrono::seconds(i));
  };
  for (int i = 0; i < 5; ++i) storeSize(i);
  ASSERT_TRUE(cache.load("images/a.svg", source(), 100, 100));  // size 0 in use again
  for (int i = 5; i < 20; ++i) {
    storeSize(i);
    EXPECT_LE(cache.folderBytes(), 5 * entry) << "after size " << i;
  }
  EXPECT_TRUE(cache.load("images/a.svg", source(), 119, 100)) << "the newest size stays";
  EXPECT_FALSE(cache.load("images/a.svg", source(), 101, 100)) << "an old size goes";
  EXPECT_TRUE(cache.load("images/a.svg", source(), 100, 100)) << "a size read since it was made stays";
  EXPECT_EQ(RasterCache::kDefaultBudget, 32u << 20);
}

// The next start needs its first frame's pictures first: the budget drops them after every other
// entry, however long ago they were used.
TEST_F(RasterCacheTest, TheFirstFramesPicturesGoLast) {
  const CachedRaster big{100, 100, true, std::vector<std::uint32_t>(100 * 100, 0xff336699u)};
  const std::uintmax_t entry = 40000 + 200;
  RasterCache cache((dir / "cache").string(), 4 * entry);
  cache.store("images/a.svg", source(), 100, 100, big);
  cache.keepForNextStart(cache.pictureKey("images/a.svg", source(), 100, 100));
  cache.store("images/a.svg", source(), 101, 100, big);
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (auto& e : fs::directory_iterator(dir / "cache")) fs::last_write_time(e.path(), old);
  for (int i = 2; i < 12; ++i) cache.store("images/a.svg", source(), 100 + i, 100, big);
  EXPECT_TRUE(cache.load("images/a.svg", source(), 100, 100)) << "the first frame's picture stays";
  EXPECT_FALSE(cache.load("images/a.svg", source(), 101, 100)) << "another as old goes";
  EXPECT_LE(cache.folderBytes(), 4 * entry);
}

// A folder copied by modification time (the browser's) is not touched by reads: each touch would
// have the copy write the whole entry again.
TEST_F(RasterCacheTest, AReadTouchesTheEntryOnlyWhenAskedTo) {
  for (const bool touchOnUse : {true, false}) {
    SCOPED_TRACE(touchOnUse);
    const fs::path folder = dir / (touchOnUse ? "touched" : "untouched");
    RasterCache cache(engine::sdl::RasterCacheSettings{.folder = folder.string(), .touchOnUse = touchOnUse});
    cache.store("images/a.svg", source(), 2, 1, picture());
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (auto& e : fs::directory_iterator(folder)) fs::last_write_time(e.path(), old);
    ASSERT_TRUE(cache.load("images/a.svg", source(), 2, 1));
    cache.touch(cache.pictureKey("images/a.svg", source(), 2, 1));
    for (auto& e : fs::directory_iterator(folder))
      EXPECT_EQ(fs::last_write_time(e.path()) != old, touchOnUse);
  }
}
