// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/sprite_cache.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/log.h"
#include "engine/sdl/argb_surface.h"
#include "engine/sdl/asset_path.h"
#include "engine/sdl/image_library.h"
#include "engine/sdl/svg_bands.h"
#include "engine/sdl/texture_memory.h"

namespace engine::sdl {

namespace {

bool isSvg(std::string_view name) {
  if (name.size() < 4) return false;
  std::string ext(name.substr(name.size() - 4));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

bool fullyOpaque(const CachedRaster& r) {
  for (std::uint32_t pixel : r.argb)
    if ((pixel & 0xff000000u) != 0xff000000u) return false;
  return true;
}

}  // namespace

namespace {
std::atomic<std::uint64_t>& rasterizedCount() {
  static std::atomic<std::uint64_t> count{0};
  return count;
}
}  // namespace

std::uint64_t SpriteCache::rasterizedInProcess() { return rasterizedCount().load(std::memory_order_relaxed); }

std::size_t SpriteCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string>{}(k.name);
  h ^= (static_cast<std::size_t>(k.width) * 0x9e3779b97f4a7c15ull) + (h << 6) + (h >> 2);
  h ^= (static_cast<std::size_t>(k.height) * 0xc2b2ae3d27d4eb4full) + (h << 6) + (h >> 2);
  return h;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string assetRoot, RasterCacheSettings rasterCache)
    : renderer_(nullptr),
      assetRoot_(std::move(assetRoot)),
      rasterCache_(std::move(rasterCache)),
      textures_(kMaxTextures, kMaxBytes, [](SpriteTexture& t) { SDL_DestroyTexture(t.texture); }) {
  setRenderer(renderer);
}

SpriteCache::~SpriteCache() {
  finishPrefetch(false);
  clear();
}

void SpriteCache::setRenderer(SDL_Renderer* renderer) {
  renderer_ = renderer;
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    if (info.max_texture_width > 0) maxTextureSize_ = std::min(maxTextureSize_, info.max_texture_width);
    if (info.max_texture_height > 0) maxTextureSize_ = std::min(maxTextureSize_, info.max_texture_height);
  }
}

void SpriteCache::clear() {
  textures_.clear();
  if (placeholder_) SDL_DestroyTexture(placeholder_);
  placeholder_ = nullptr;
}

namespace {
// What was let go goes back to the system, which the C library would otherwise keep for later.
void trimAfter(std::size_t freed) {
#if defined(__GLIBC__)
  if (freed >= SpriteCache::kTrimBytes) malloc_trim(0);
#else
  (void)freed;
#endif
}
}  // namespace

void SpriteCache::endFrame() {
  // Once the first frame is out: its pictures are the ones the next start needs first.
  if (frame_ == 1) {
    for (const Key& k : firstFrame_)
      if (const auto path = assetPath(assetRoot_, k.name))
        rasterCache_.keepForNextStart(rasterCache_.pictureKey(k.name, *path, k.width, k.height));
    firstFrame_.clear();
    firstFrame_.shrink_to_fit();
  }
  ++frame_;
  const std::size_t before = textures_.cost();
  textures_.dropStale([this](const SpriteTexture& t, std::size_t bytes) {
    return bytes > kKeepBytes && frame_ - t.lastUsed > (t.animated ? kKeepAnimatedFrames : kKeepFrames);
  });
  // A screen left behind has just let go of its pictures, and its objects went before them.
  trimAfter(before - textures_.cost());
}

void SpriteCache::letGoOfOthers() {
  const std::size_t before = textures_.cost();
  // The frame's own pictures were just used, so they are the newest: the oldest go first.
  textures_.dropOldestWhile([this](const SpriteTexture& t, std::size_t bytes) {
    return bytes > kKeepBytes && t.lastUsed < frame_;
  });
  trimAfter(before - textures_.cost());
}

int SpriteCache::rasterSize(float pixels, int max) {
  if (!(pixels > kSizeStep)) return kSizeStep;  // also catches NaN
  if (pixels >= static_cast<float>(max)) return max;
  return static_cast<int>(std::ceil(pixels / kSizeStep)) * kSizeStep;
}

SpriteCache::Key SpriteCache::keyFor(const std::string& name, float pixelWidth, float pixelHeight) {
  Key key{name, 0, 0};
  if (!isSvg(name)) return key;
  key.width = rasterSize(pixelWidth, maxTextureSize_);
  key.height = rasterSize(pixelHeight, maxTextureSize_);
  Sizing& sizing = sizing_[name];
  if (frame_ > sizing.animatedUntil) {
    const bool hit = textures_.find(key) != nullptr;
    if (hit) {
      sizing.restWidth = key.width;
      sizing.restHeight = key.height;
      return key;
    }
    // A new screen asks for all its sizes at once; a picture that is missed again on a later
    // frame is being scaled as it is drawn.
    const bool again = frame_ != sizing.lastMiss && frame_ - sizing.lastMiss <= kKeepFrames;
    sizing.lastMiss = frame_;
    if (!again) {
      sizing.restWidth = key.width;
      sizing.restHeight = key.height;
      return key;
    }
    sizing.animatedUntil = frame_ + kAnimatedFrames;
  }
  const float longer = std::max(pixelWidth, pixelHeight);
  if (!(longer > kSizeStep) || longer >= static_cast<float>(maxTextureSize_)) return key;
  // Its texture at rest, when it is within a step above the size asked for.
  constexpr float kStep = 1.189207f;  // 2^(1/4)
  const Key rest{name, sizing.restWidth, sizing.restHeight};
  if (rest.width >= pixelWidth && rest.height >= pixelHeight &&
      rest.width <= pixelWidth * kStep + kSizeStep && rest.height <= pixelHeight * kStep + kSizeStep &&
      textures_.find(rest))
    return rest;
  // The next of the sizes 4 px x 2^(k/4), k = 0, 1, ...: a few steps cover a whole animation.
  const float step = kSizeStep * std::exp2(std::ceil(4 * std::log2(longer / kSizeStep)) / 4);
  const float scale = step / longer;
  key.width = rasterSize(pixelWidth * scale, maxTextureSize_);
  key.height = rasterSize(pixelHeight * scale, maxTextureSize_);
  return key;
}

bool SpriteCache::use(const Key& key, SpriteTexture& texture) {
  // Back on screen after a while (a screen shown again) without a read of the raster cache: its
  // entry is marked as in use all the same, or the budget would take it for one long unused.
  const bool back = frame_ - texture.lastUsed > kKeepFrames;
  if (back) touch(key);
  texture.lastUsed = frame_;
  return back;
}

void SpriteCache::touch(const Key& key) const {
  if (key.width <= 0 || !rasterCache_.touchesOnUse()) return;
  if (const auto path = assetPath(assetRoot_, key.name))
    rasterCache_.touch(rasterCache_.pictureKey(key.name, *path, key.width, key.height));
}

SpriteTexture SpriteCache::get(const std::string& name, float pixelWidth, float pixelHeight) {
  if (failed_.count(name)) return placeholder();
  const Key key = keyFor(name, pixelWidth, pixelHeight);
  if (SpriteTexture* hit = textures_.find(key)) {
    use(key, *hit);
    return *hit;
  }
  Raster raster;
  rasterize(key, raster, nullptr);
  return store(key, std::move(raster));
}

// Jobs run by a few threads until none is left and none is running (a job may add more).
class SpriteCache::JobQueue {
 public:
  void push(std::function<void()> job) {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
    wake_.notify_one();
  }
  void work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return !jobs_.empty() || running_ == 0; });
      if (jobs_.empty()) return;
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      ++running_;
      lock.unlock();
      job();
      lock.lock();
      if (--running_ == 0 && jobs_.empty()) wake_.notify_all();
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  int running_ = 0;
};

// The work of one prefetch: the pictures it makes, the queue of their jobs and the helpers.
struct SpriteCache::Pending {
  std::vector<Key> keys;
  std::vector<Raster> rasters;
  JobQueue queue;
  int helpers = 0;
  bool reserve = false;              // the helpers ready the textures' memory (the first frame's only)
  SDL_Thread* lead = nullptr;        // the first helper, which starts and waits for the others
  std::vector<SDL_Thread*> threads;  // the others (the lead's own)
};

void SpriteCache::prefetch(const std::vector<SpriteRequest>& requests,
                           const std::function<void()>& meanwhile) {
  startPrefetch(requests);
  if (meanwhile) meanwhile();
  finishPrefetch();
}

void SpriteCache::startPrefetch(const std::vector<SpriteRequest>& requests) {
  finishPrefetch();
  newScreen_ = false;
  auto p = std::make_unique<Pending>();
  std::size_t missing = 0;    // bytes of the new pictures (SVG ones: others are of unknown size)
  std::vector<Key> inMemory;  // drawn on the last frames too
  for (const SpriteRequest& r : requests) {
    if (failed_.count(r.name)) continue;
    Key key = keyFor(r.name, r.pixelWidth, r.pixelHeight);
    if (SpriteTexture* hit = textures_.find(key)) {
      if (!use(key, *hit)) inMemory.push_back(std::move(key));
      continue;
    }
    if (std::find(p->keys.begin(), p->keys.end(), key) != p->keys.end()) continue;
    missing += static_cast<std::size_t>(key.width) * key.height * 4;
    p->keys.push_back(std::move(key));
  }
  if (p->keys.empty()) return;
  // A new screen: the last one's pictures go before its own are made, not some frames after. Its
  // pictures that are drawn on every screen are in use again as well.
  newScreen_ = missing >= kNewScreenBytes;
  if (newScreen_) {
    letGoOfOthers();
    for (const Key& k : inMemory) touch(k);
  }
  // Rasterizing (or reading the raster cache) is the slow part of a new screen and needs no
  // renderer: spread it over cores while this thread does the renderer's part.
  p->rasters.resize(p->keys.size());
  JobQueue& queue = p->queue;
  for (std::size_t i = 0; i < p->keys.size(); ++i)
    queue.push(
        [this, &queue, &key = p->keys[i], &raster = p->rasters[i]] { rasterize(key, raster, &queue); });
  // SDL threads, not std::thread: SDL frees its per-thread error text only for its own threads.
  // The first helper starts the others: this thread, which may be about to open the window,
  // pays for one thread only.
  int jobs = 0;  // at most: a large picture that is not in the raster cache is cut into bands
  for (const Key& k : p->keys) jobs += static_cast<long>(k.width) * k.height >= kBandedPixels ? kBands : 1;
  p->helpers = std::min({SDL_GetCPUCount() - 1, kMaxHelpers, jobs});
  p->reserve = useReserve_ && frame_ == 0;
  auto lead = [](void* pending) {
    auto* q = static_cast<Pending*>(pending);
    auto work = [](void* queue) {
      static_cast<JobQueue*>(queue)->work();
      return 0;
    };
    for (int i = 1; i < q->helpers; ++i)
      if (SDL_Thread* t = SDL_CreateThread(work, "fw-raster", &q->queue)) q->threads.push_back(t);
    q->queue.work();
    for (SDL_Thread* t : q->threads) SDL_WaitThread(t, nullptr);
    if (!q->reserve) return 0;
    // Every picture is there: ready the memory their textures will take (texture_memory.h).
    std::size_t bytes = 0;
    for (const Raster& r : q->rasters) {
      const std::size_t size = r.pixels.argb.size() * 4;
      if (size >= texture_memory::kSmallest) bytes += size + kTextureOverhead;
    }
    texture_memory::reserve(bytes);
    return 0;
  };
  if (p->helpers > 0) p->lead = SDL_CreateThread(lead, "fw-raster", p.get());
  pending_ = std::move(p);
}

void SpriteCache::finishPrefetch(bool keep) {
  if (!pending_) return;
  const std::unique_ptr<Pending> p = std::move(pending_);
  p->queue.work();
  if (p->lead) SDL_WaitThread(p->lead, nullptr);  // it waits for the helpers it started
  texture_memory::serve(keep && p->reserve);
  if (keep)
    for (std::size_t i = 0; i < p->keys.size(); ++i) store(p->keys[i], std::move(p->rasters[i]));
  texture_memory::serve(false);
}

void SpriteCache::fail(const std::string& name, const std::string& path, const std::string& reason) {
  failed_.insert(name);
  engine::log("Sprite \"" + name + "\" not loaded from " + path + ": " + reason);
}

void SpriteCache::rasterize(const Key& key, Raster& out, JobQueue* queue) const {
  const auto path = assetPath(assetRoot_, key.name);
  if (!path) {
    out.path = assetRoot_;
    out.error = "the name leaves the asset folder";
    return;
  }
  out.path = *path;
  if (key.width > 0) {
    // Looked up under the size asked for: the picture inside may have come out smaller.
    if (auto cached = rasterCache_.load(key.name, *path, key.width, key.height)) {
      out.pixels = std::move(*cached);
      return;
    }
    rasterizedCount().fetch_add(1, std::memory_order_relaxed);
    if (queue && static_cast<long>(key.width) * key.height >= kBandedPixels &&
        rasterizeInBands(key, out, *queue))
      return;
  }
  decode(key, out);
  finish(key, out);
}

void SpriteCache::decode(const Key& key, Raster& out) const {
  const ImageLibrary* images = ImageLibrary::get(out.error);
  if (!images) return;
  SDL_RWops* file = SDL_RWFromFile(out.path.c_str(), "rb");
  if (!file) {
    out.error = SDL_GetError();
    return;
  }
  SDL_Surface* raw =
      key.width > 0 ? images->IMG_LoadSizedSVG_RW(file, key.width, key.height) : images->IMG_Load_RW(file, 0);
  SDL_RWclose(file);
  if (!raw || raw->w <= 0 || raw->h <= 0) {
    out.error = raw ? "empty picture" : SDL_GetError();
    SDL_FreeSurface(raw);
    return;
  }
  if (!toArgb(raw, out.pixels)) out.error = SDL_GetError();
  SDL_FreeSurface(raw);
}

void SpriteCache::finish(const Key& key, Raster& out) const {
  if (!out.ok()) return;
  out.pixels.opaque = fullyOpaque(out.pixels);
  if (key.width > 0) rasterCache_.store(key.name, out.path, key.width, key.height, out.pixels);
}

bool SpriteCache::rasterizeInBands(const Key& key, Raster& out, JobQueue& queue) const {
  std::string error;
  const ImageLibrary* images = ImageLibrary::get(error);
  SDL_RWops* file = images ? SDL_RWFromFile(out.path.c_str(), "rb") : nullptr;
  if (!file) return false;
  std::size_t size = 0;
  void* text = SDL_LoadFile_RW(file, &size, 1);
  if (!text) return false;
  auto bands = SvgBands::read(std::string(static_cast<const char*>(text), size));
  SDL_free(text);
  if (!bands) return false;
  int width = 0, height = 0;
  bands->fit(key.width, key.height, width, height);
  const int count = std::min(kBands, height);
  out.pixels.width = width;
  out.pixels.height = height;
  out.pixels.argb.assign(static_cast<std::size_t>(width) * height, 0);
  struct Shared {
    Shared(SvgBands b, int n) : bands(std::move(b)), left(n) {}
    SvgBands bands;
    std::atomic<int> left;
    std::atomic<bool> failed{false};
  };
  auto shared = std::make_shared<Shared>(std::move(*bands), count);
  for (int k = 0; k < count; ++k) {
    const int top = height * k / count, bottom = height * (k + 1) / count;
    queue.push([this, images, shared, &key, &out, width, height, top, bottom] {
      const std::string doc = shared->bands.band(width, height, top, bottom);
      SDL_RWops* memory = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
      SDL_Surface* raw = memory ? images->IMG_LoadSizedSVG_RW(memory, width, bottom - top) : nullptr;
      if (memory) SDL_RWclose(memory);
      CachedRaster rows;
      if (!raw || raw->w != width || raw->h != bottom - top || !toArgb(raw, rows)) {
        shared->failed = true;
      } else {
        std::copy(rows.argb.begin(), rows.argb.end(),
                  out.pixels.argb.begin() + static_cast<std::ptrdiff_t>(top) * width);
      }
      SDL_FreeSurface(raw);
      if (--shared->left > 0) return;
      // The last band: the whole picture is there, or it is made in one piece after all.
      if (shared->failed) {
        out.pixels = {};
        decode(key, out);
      }
      finish(key, out);
    });
  }
  return true;
}

SpriteTexture SpriteCache::store(const Key& key, Raster raster) {
  if (!raster.ok()) {
    fail(key.name, raster.path, raster.error);
    return placeholder();
  }
  const CachedRaster& p = raster.pixels;
  SpriteTexture out;
  out.width = p.width;
  out.height = p.height;
  out.opaque = p.opaque;
  out.texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
  if (out.texture && SDL_UpdateTexture(out.texture, nullptr, p.argb.data(), p.width * 4) != 0) {
    SDL_DestroyTexture(out.texture);
    out.texture = nullptr;
  }
  if (!out.texture) {
    // Not remembered as failed: the renderer may be short of memory for a moment.
    engine::log("Sprite \"" + key.name + "\" has no texture: " + SDL_GetError());
    return placeholder();
  }
  SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
  out.lastUsed = frame_;
  if (frame_ == 0 && key.width > 0 && rasterCache_.enabled()) firstFrame_.push_back(key);
  const auto sizing = sizing_.find(key.name);
  out.animated = sizing != sizing_.end() && frame_ <= sizing->second.animatedUntil;
  ++made_;
  return textures_.insert(key, out, static_cast<std::size_t>(out.width) * out.height * 4);
}

SpriteTexture SpriteCache::placeholder() {
  constexpr int kSide = 32;
  if (!placeholder_) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    for (int y = 0; y < kSide; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < kSide; ++x) {
        const bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (kSide - 1)) <= 1;
        const bool check = ((x / 8) + (y / 8)) % 2 == 0;
        row[x] = cross ? 0xff202020u : check ? 0xffff00ffu : 0xff808080u;
      }
    }
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!placeholder_) return {};
    SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
  }
  return {placeholder_, kSide, kSide, true, true};
}

}  // namespace engine::sdl
