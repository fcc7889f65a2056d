// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/raster_cache.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::sdl {

namespace fs = std::filesystem;

namespace {
// Keeps finished ARGB rasters on disk, one entry file per key, so a picture need not be made
// again. A key joins name, size and a fingerprint of the source file; its hash names the file, and
// the full key is stored inside for load() to compare. store() writes a temporary file, renames it
// into place and then lets keepWithinBudget() delete old entries once the folder exceeds its
// limit. Most failures end as a miss or a skipped store, signalled by an empty key or nullopt. The
// mutable state sits in one Budget behind a mutex, which const methods reach through a pointer.
constexpr char kMagic[8] = {'F', 'W', 'R', 'A', 'S', 'T', '0', '2'};
// A raster is never larger than the largest texture a renderer takes.
constexpr std::uint32_t kMaxSide = 1u << 14;

// Written and read as raw memory: 8 + 4 * 4 = 24 bytes in the machine's own byte order. The key
// follows, then width * height pixels of 4 bytes. A change of this layout needs a new kMagic, or
// old entries would be misread.
struct Header {
  char magic[8];
  std::uint32_t width, height, opaque, keyLength;
};

constexpr const char* kEntrySuffix = ".argb";

// FNV-1a, 64 bits on every platform (std::hash is 32 bits in the browser's build).
std::uint64_t contentsHash(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : bytes) {
    // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits where char is
    // signed, so the hash is the same on every platform.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

bool isEntry(const fs::directory_entry& e) {
  std::error_code ec;
  // Temporary files of store() end in ".argb.tmp...", so their extension differs and they are
  // neither counted nor deleted here.
  return e.path().extension() == kEntrySuffix && e.is_regular_file(ec);
}
}  // namespace

// What the folder holds, as far as this process knows: counted once from the folder, then kept
// up to date by the stores.
struct RasterCache::Budget {
  std::uintmax_t limit;
  // Guards the fields below. It is not recursive: sourceKey(), keepForNextStart() and
  // keepWithinBudget() lock it themselves and must not be called with it held.
  std::mutex mutex;
  bool counted = false;
  std::uintmax_t bytes = 0;
  std::unordered_set<std::string> forNextStart;  // entry files
  // Sources keyed by contents: path -> (size and time when hashed, key), so that a source is
  // read and hashed once while it stays as it was.
  std::unordered_map<std::string, std::pair<std::string, std::string>> hashed;
};

RasterCache::RasterCache(RasterCacheSettings settings)
    : folder_(std::move(settings.folder)),
      keyByContents_(settings.keyByContents),
      touchOnUse_(settings.touchOnUse),
      budget_(std::make_shared<Budget>()) {
  budget_->limit = settings.budgetBytes;
}

std::uintmax_t RasterCache::folderBytes() const {
  std::uintmax_t total = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder_, ec)) {
    if (!isEntry(e)) continue;
    const auto size = e.file_size(ec);
    if (!ec) total += size;
  }
  return total;
}

void RasterCache::keepWithinBudget(std::uintmax_t added) const {
  std::lock_guard<std::mutex> lock(budget_->mutex);
  if (!budget_->counted) {
    budget_->bytes = folderBytes();  // the entry just stored included
    budget_->counted = true;
  } else {
    budget_->bytes += added;
  }
  if (budget_->bytes <= budget_->limit) return;

  struct Entry {
    fs::path path;
    bool forNextStart;
    fs::file_time_type time;
    std::uintmax_t size;
  };
  std::vector<Entry> entries;
  // Sizes are measured again from the folder instead of trusting the running count, which then
  // gets corrected at the end.
  std::uintmax_t total = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder_, ec)) {
    if (!isEntry(e)) continue;
    std::error_code ignored;
    const auto size = e.file_size(ignored);
    const auto time = e.last_write_time(ignored);
    if (ignored) continue;
    // Matched by path text, so fileFor() and the directory iterator have to spell the path alike.
    entries.push_back({e.path(), budget_->forNextStart.count(e.path().string()) > 0, time, size});
    total += size;
  }
  // false sorts before true, so ordinary entries go first, oldest first; those kept for the next
  // start are deleted only when that was not enough.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.forNextStart, a.time) < std::tie(b.forNextStart, b.time);
  });
  // Going down to three quarters leaves room for further stores before the next sweep: a limit of
  // 400 MB is cut to 300 MB. Dividing first keeps the product from overflowing.
  const std::uintmax_t target = budget_->limit / 4 * 3;
  for (const Entry& e : entries) {
    if (total <= target) break;
    std::error_code ignored;
    // Only a file really removed lowers the total; after a failure the loop goes on to the next
    // entry.
    if (fs::remove(e.path, ignored)) total -= e.size;
  }
  budget_->bytes = total;
}

// Gives one of three fingerprints: "path|size" for a large source keyed by contents, "size|time"
// without keying by contents, else "size|#hash". Empty means the source could not be read, and
// callers then skip the cache.
std::string RasterCache::sourceKey(const std::string& path, bool large) const {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) return {};
  std::ostringstream k;
  if (keyByContents_ && large) {
    // Avoids reading a large file at all; a change that leaves path and size alone therefore keeps
    // the same key.
    k << path << '|' << size;
    return k.str();
  }
  const auto time = fs::last_write_time(path, ec);
  if (ec) return {};
  k << size << '|' << static_cast<long long>(time.time_since_epoch().count());  // 128 bits with some libc++
  if (!keyByContents_) return k.str();
  const std::string stamp = k.str();
  {
    // The lock is released before the file is read, so other threads do not wait for the disk. Two
    // threads may hash the same source at once; each then stores its own result.
    std::lock_guard<std::mutex> lock(budget_->mutex);
    const auto it = budget_->hashed.find(path);
    if (it != budget_->hashed.end() && it->second.first == stamp) return it->second.second;
  }
  std::string bytes(size, '\0');
  std::ifstream in(path, std::ios::binary);
  // Also fails when the file has become shorter than the size taken above, so a partial read is
  // never hashed.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
  std::ostringstream h;
  h << size << "|#" << std::hex << contentsHash(bytes);
  std::lock_guard<std::mutex> lock(budget_->mutex);
  budget_->hashed[path] = {stamp, h.str()};
  return h.str();
}

std::string RasterCache::pictureKey(const std::string& name, const std::string& sourcePath, int width,
                                    int height) const {
  if (!enabled()) return {};
  const std::string source = sourceKey(sourcePath);
  if (source.empty()) return {};
  std::ostringstream k;
  // A 1200-byte source drawn at 64x32 gives "name|64x32|1200|time", so each raster size has an
  // entry of its own.
  k << name << '|' << width << 'x' << height << '|' << source;
  return k.str();
}

std::string RasterCache::fileFor(const std::string& key) const {
  std::ostringstream f;
  // Two keys with the same hash share one file, and the later store replaces the earlier; load()
  // tells them apart by the stored key.
  f << folder_ << '/' << std::hex << std::hash<std::string>{}(key) << kEntrySuffix;
  return f.str();
}

std::optional<CachedRaster> RasterCache::load(const std::string& name, const std::string& sourcePath,
                                              int width, int height) const {
  return load(pictureKey(name, sourcePath, width, height));
}

std::optional<CachedRaster> RasterCache::load(const std::string& key) const {
  if (!enabled() || key.empty()) return std::nullopt;
  const std::string file = fileFor(key);
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
  // Checked before anything is allocated: keyLength must equal the known key's size, and the sides
  // are bounded, so a damaged header cannot ask for more than 16384 * 16384 * 4 bytes, 1 GiB, of
  // pixels.
  if (std::string_view(h.magic, 8) != std::string_view(kMagic, 8) || h.keyLength != key.size() ||
      h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide)
    return std::nullopt;
  std::string storedKey(h.keyLength, '\0');
  if (!in.read(storedKey.data(), static_cast<std::streamsize>(storedKey.size())) || storedKey != key)
    return std::nullopt;  // another picture with the same hash
  CachedRaster r;
  r.width = static_cast<int>(h.width);
  r.height = static_cast<int>(h.height);
  r.opaque = h.opaque != 0;
  r.argb.resize(static_cast<std::size_t>(r.width) * r.height);
  if (!in.read(reinterpret_cast<char*>(r.argb.data()), static_cast<std::streamsize>(r.argb.size() * 4)))
    return std::nullopt;
  // A picture in use is young: the budget drops the entries least recently used.
  std::error_code ec;
  if (touchOnUse_) fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
  return r;
}

// Only notes the file name in memory, so the entry need not exist yet. The mark lasts as long as
// this Budget and delays deletion without ruling it out.
void RasterCache::keepForNextStart(const std::string& key) const {
  if (!enabled() || key.empty()) return;
  const std::string file = fileFor(key);
  std::lock_guard<std::mutex> lock(budget_->mutex);
  budget_->forNextStart.insert(file);
}

void RasterCache::touch(const std::string& key) const {
  if (!enabled() || key.empty() || !touchOnUse_) return;
  std::error_code ec;
  const std::string file = fileFor(key);
  if (fs::is_regular_file(file, ec)) fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
}

void RasterCache::store(const std::string& name, const std::string& sourcePath, int width, int height,
                        const CachedRaster& raster) const {
  if (!enabled()) return;
  store(pictureKey(name, sourcePath, width, height), raster);
}

void RasterCache::store(const std::string& key, const CachedRaster& raster) const {
  // The pixel count must match the sides, because load() works out how much to read from width and
  // height alone.
  if (!enabled() || key.empty() || raster.width <= 0 || raster.height <= 0 ||
      raster.argb.size() != static_cast<std::size_t>(raster.width) * raster.height)
    return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  static std::atomic<unsigned> counter{0};
  const std::string target = fileFor(key);
  std::ostringstream tmpName;
  // Thread and counter give each store in this process its own temporary file, so parallel stores
  // of one key do not write into each other's.
  tmpName << target << ".tmp" << std::hash<std::thread::id>{}(std::this_thread::get_id()) << '-' << counter++;
  {
    std::ofstream out(tmpName.str(), std::ios::binary | std::ios::trunc);
    if (!out) return;  // a cache that cannot be written only costs time
    Header h{};
    std::copy(std::begin(kMagic), std::end(kMagic), h.magic);
    h.width = static_cast<std::uint32_t>(raster.width);
    h.height = static_cast<std::uint32_t>(raster.height);
    h.opaque = raster.opaque ? 1 : 0;
    h.keyLength = static_cast<std::uint32_t>(key.size());
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(key.data(), static_cast<std::streamsize>(key.size()));
    out.write(reinterpret_cast<const char*>(raster.argb.data()),
              static_cast<std::streamsize>(raster.argb.size() * 4));
    if (!out) {
      // Closed first because some systems refuse to delete an open file.
      out.close();
      fs::remove(tmpName.str(), ec);
      return;
    }
  }
  // The block above has closed the stream by now. Renaming puts the entry in place under its final
  // name only after it is written, so load() does not meet one still being filled.
  fs::rename(tmpName.str(), target, ec);
  if (ec) {
    fs::remove(tmpName.str(), ec);
    return;
  }
  // Has to follow the rename, since the first count reads the folder and expects the new entry
  // there. A 256x128 raster with a 40-byte key adds 24 + 40 + 131072 = 131136 bytes.
  keepWithinBudget(sizeof(Header) + key.size() + raster.argb.size() * 4);
}

}  // namespace engine::sdl
