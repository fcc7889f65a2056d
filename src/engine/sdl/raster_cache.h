// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rasterized pictures kept on disk between runs, so that a start does not rasterize every SVG
// again. An entry is keyed by the picture's name, the raster size it was asked for and the source
// file's size and modification time: an edited picture is rasterized afresh. The picture inside
// may be smaller than the size asked for (an SVG keeps its proportions), so the entry is found
// again under the asked size, never under the size it came out at. Entries are written whole (a
// temporary file renamed into place) and a damaged or foreign entry is simply a miss.
//
// The folder holds at most a budget of bytes (32 MiB by default): every window size keeps its
// own pictures, so resizing the window adds a set each time. Past the budget the entries least
// recently written or read go first, down to three quarters of it; the pictures of the size in
// use are read at every start and so stay. The pictures of this start's first frame go last of
// all: the next start needs them first, even when the screens after it never drew them again.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

// Where and how rasterized pictures are kept between runs.
struct RasterCacheSettings {
  static constexpr std::uintmax_t kDefaultBudget = 32u << 20;
  std::string folder;  // empty: nowhere
  std::uintmax_t budgetBytes = kDefaultBudget;
  // Key the sources by size and contents rather than size and modification time.
  bool keyByContents = false;
  // Keep the finished texts there too (TextCache::keepRastersIn).
  bool texts = false;
  // Mark an entry in use by its modification time when it is read or drawn again. Off where the
  // folder is copied by modification time (the browser's IndexedDB copy would write every
  // touched entry whole again); the first frame's entries still go last.
  bool touchOnUse = true;
};

struct CachedRaster {
  int width = 0, height = 0;
  bool opaque = false;
  std::vector<std::uint32_t> argb;  // width * height pixels, rows top to bottom
};

class RasterCache {
 public:
  static constexpr std::uintmax_t kDefaultBudget = RasterCacheSettings::kDefaultBudget;

  // An empty folder turns the cache off.
  explicit RasterCache(RasterCacheSettings settings);
  explicit RasterCache(std::string folder, std::uintmax_t budgetBytes = kDefaultBudget)
      : RasterCache(RasterCacheSettings{std::move(folder), budgetBytes}) {}
  bool enabled() const { return !folder_.empty(); }
  // Whether touch() and reads mark entries in use (RasterCacheSettings::touchOnUse).
  bool touchesOnUse() const { return enabled() && touchOnUse_; }

  // The picture rasterized for an asked size of width x height; its own size may differ.
  // Safe to call from several threads at once.
  std::optional<CachedRaster> load(const std::string& name, const std::string& sourcePath, int width,
                                   int height) const;
  // Keeps `raster`, made for an asked size of width x height, then keeps the folder within its
  // budget. Safe to call from several threads at once.
  void store(const std::string& name, const std::string& sourcePath, int width, int height,
             const CachedRaster& raster) const;

  // The same by a key of the caller's: pictureKey() or any other (a text raster's), made with
  // sourceKey() for the files it comes from. An empty key is a miss and stores nothing.
  std::optional<CachedRaster> load(const std::string& key) const;
  void store(const std::string& key, const CachedRaster& raster) const;

  // The key of a picture rasterized from `sourcePath` at an asked size (empty when the source
  // cannot be read or the cache is off).
  std::string pictureKey(const std::string& name, const std::string& sourcePath, int width, int height) const;
  // A source file as a key knows it: its size and modification time, or (keyByContents) its
  // size and a hash of its bytes; a `large` file (a font) is then known by its path and size.
  // A source is hashed once while its size and time stay as they were.
  std::string sourceKey(const std::string& path, bool large = false) const;

  // Marks an entry as in use (the budget keeps the entries used last), for a raster drawn again
  // from memory: it is not read, but it is in use.
  void touch(const std::string& key) const;
  // Marks an entry as one of the first frame's, which the budget drops last.
  void keepForNextStart(const std::string& key) const;

  // Bytes of the entries in the folder.
  std::uintmax_t folderBytes() const;

 private:
  struct Budget;
  void keepWithinBudget(std::uintmax_t added) const;
  std::string fileFor(const std::string& key) const;
  std::string folder_;
  bool keyByContents_;
  bool touchOnUse_;
  std::shared_ptr<Budget> budget_;
};

}  // namespace engine::sdl
