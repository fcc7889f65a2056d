// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures as textures: SVG files rasterized at the size they take on screen (rounded up to
// 4-pixel steps so that a growing sprite is not rasterized every frame), other image files at
// their own size. Textures are kept by (name, width, height) with a least-recently-used bound.
// A picture that cannot be loaded is logged once and drawn as a checked placeholder.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/sdl/lru_cache.h"
#include "engine/sdl/raster_cache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

struct SpriteRequest {
  std::string name;
  float pixelWidth, pixelHeight;
};

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;       // every pixel has full alpha: can be copied without blending
  bool placeholder = false;  // the picture could not be loaded
  long lastUsed = 0;         // the frame that last asked for it
  bool animated = false;     // made for a step of an animation (see kKeepAnimatedFrames)
};

class SpriteCache {
 public:
  static constexpr std::size_t kMaxTextures = 256;
  static constexpr std::size_t kMaxBytes = 96u << 20;
  static constexpr int kSizeStep = 4;
  // Past this many bytes, pictures that no frame asked for in kKeepFrames frames are let go: the
  // screens left behind do not keep their pictures (they come back from the raster cache). A
  // long play holds the pictures of its screen and little more.
  static constexpr std::size_t kKeepBytes = 4u << 20;
  static constexpr long kKeepFrames = 30;
  // How long a picture scaled by an animation is made in steps of its size (see keyFor).
  static constexpr long kAnimatedFrames = 120;
  // The steps of an animation are kept this many frames past the budget: a pop played again at
  // every right answer finds its textures made, instead of rasterizing all its steps again.
  static constexpr long kKeepAnimatedFrames = 600;
  // When at least this much is let go at once, the freed memory is handed back to the system.
  static constexpr std::size_t kTrimBytes = 1u << 20;
  // A frame that needs at least this many bytes of new pictures shows a new screen (or a large
  // panel): before they are made, the pictures that this frame does not draw are let go down to
  // kKeepBytes at once, without waiting kKeepFrames. Otherwise a quick run through several
  // screens would hold all of their pictures at the same time.
  static constexpr std::size_t kNewScreenBytes = 1u << 20;

  // rasterCache: where and how rasterized pictures are kept between runs (no folder: nowhere).
  // `renderer` may be null until setRenderer(): pictures can be made before there is a window.
  SpriteCache(SDL_Renderer* renderer, std::string assetRoot, RasterCacheSettings rasterCache = {});
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The picture `name` (below the asset root) for an on-screen size in window pixels.
  SpriteTexture get(const std::string& name, float pixelWidth, float pixelHeight);
  // Makes the pictures of a coming frame that are not cached yet, several at once on helper
  // threads; `meanwhile` (renderer work such as making the frame's texts) runs on this thread
  // while they do.
  void prefetch(const std::vector<SpriteRequest>& requests, const std::function<void()>& meanwhile = {});
  // The same in two halves: startPrefetch() returns at once (it needs no renderer) and the
  // helpers work on; finishPrefetch() helps them finish and makes the textures, or drops the
  // pictures unused when `keep` is false. A started prefetch must be finished before any other
  // call but setRenderer().
  void startPrefetch(const std::vector<SpriteRequest>& requests);
  // Whether the last prefetch's frame shows a new screen (see kNewScreenBytes).
  bool newScreen() const { return newScreen_; }
  void finishPrefetch(bool keep = true);
  void setRenderer(SDL_Renderer* renderer);
  // Whether textures are plain memory (the software renderer), which the first frame's prefetch
  // then readies on a helper thread (texture_memory.h) before they are made. Later screens do
  // without: a reserve is as large as the pictures it is made for, which are in memory meanwhile,
  // so it would double what a new screen costs at its peak.
  void setTexturesInMemory(bool inMemory) { useReserve_ = inMemory; }
  // Forgets every texture (after the renderer lost them); failures stay remembered.
  void clear();
  // After each drawn frame: lets go of the pictures of screens left behind (see kKeepBytes).
  void endFrame();
  std::size_t count() const { return textures_.size(); }
  std::size_t bytes() const { return textures_.cost(); }
  const RasterCache& rasterCache() const { return rasterCache_; }
  // Textures made so far (each one a picture rasterized, read or decoded).
  std::uint64_t made() const { return made_; }
  // SVG pictures rasterized from their files (not found in the raster cache), by every sprite
  // cache of the process so far.
  static std::uint64_t rasterizedInProcess();

  // Raster size for an on-screen size: rounded up to the step, at least one step, at most `max`.
  static int rasterSize(float pixels, int max);

 private:
  struct Key {
    std::string name;
    int width, height;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  // A picture rasterized off the renderer (safe on any thread): its pixels, or why there are none.
  struct Raster {
    CachedRaster pixels;
    std::string path, error;
    bool ok() const { return pixels.width > 0 && pixels.height > 0; }
  };

  class JobQueue;
  struct Pending;
  // Threads that rasterize beside the renderer's; pictures of at least kBandedPixels are cut
  // into kBands bands that rasterize at once.
  static constexpr int kMaxHelpers = 7;
  static constexpr long kBandedPixels = 256 * 256;
  static constexpr int kBands = 4;

  // The texture to make or use for a picture at this size. A picture that is missed on two
  // frames close together is being scaled by an animation (a pop, a pulse): for kAnimatedFrames
  // frames from then on it is made in steps of about 19 % of its size, each drawn a little scaled
  // down, so that an animation makes a few textures instead of one per frame. Where its texture
  // at rest is at most that much larger than the size asked for (a page that shrinks a little as
  // it turns), that one is drawn scaled down and nothing is made.
  Key keyFor(const std::string& name, float pixelWidth, float pixelHeight);
  struct Sizing {
    long lastMiss = -1000;
    long animatedUntil = -1;
    int restWidth = 0, restHeight = 0;  // the raster size it had when last drawn still
  };
  // Makes `out` (from the raster cache, or rasterized and kept there). With a queue, a large
  // SVG is cut into band jobs queued there, and `out` is complete once the queue has run dry.
  void rasterize(const Key& key, Raster& out, JobQueue* queue) const;
  bool rasterizeInBands(const Key& key, Raster& out, JobQueue& queue) const;
  void decode(const Key& key, Raster& out) const;
  void finish(const Key& key, Raster& out) const;
  // Makes the texture (renderer thread only) and caches it; the placeholder on failure.
  SpriteTexture store(const Key& key, Raster raster);
  SpriteTexture placeholder();
  // A texture found in memory and drawn on this frame; true when it comes back after a while
  // (and its raster cache entry was marked as in use).
  bool use(const Key& key, SpriteTexture& texture);
  // Marks the picture's raster cache entry as in use.
  void touch(const Key& key) const;
  // Lets go of the pictures that the current frame does not use, down to kKeepBytes.
  void letGoOfOthers();
  void fail(const std::string& name, const std::string& path, const std::string& reason);

  SDL_Renderer* renderer_;
  std::string assetRoot_;
  RasterCache rasterCache_;
  int maxTextureSize_ = 4096;
  LruCache<Key, SpriteTexture, KeyHash> textures_;
  std::unordered_set<std::string> failed_;
  std::unordered_map<std::string, Sizing> sizing_;
  SDL_Texture* placeholder_ = nullptr;
  std::unique_ptr<Pending> pending_;  // a started prefetch
  std::vector<Key> firstFrame_;       // the SVG pictures made for the first frame
  long frame_ = 0;
  std::uint64_t made_ = 0;
  bool useReserve_ = false;
  bool newScreen_ = false;
  // What SDL allocates beside a texture's pixels in one block (alignment, a pointer) and the
  // reserve's block header, with room to spare.
  static constexpr std::size_t kTextureOverhead = 256;
};

}  // namespace engine::sdl
