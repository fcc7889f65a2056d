#include "engine/sdl/raster_cache.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace engine::sdl {

namespace fs = std::filesystem;

namespace {
constexpr char kMagic[8] = {'F', 'W', 'R', 'A', 'S', 'T', '0', '2'};
// A raster is never larger than the largest texture a renderer takes.
constexpr std::uint32_t kMaxSide = 1u << 14;

struct Header {
  char magic[8];
  std::uint32_t width, height, opaque, keyLength;
};
}  // namespace

std::string RasterCache::keyOf(const std::string& name, const std::string& sourcePath, int width,
                               int height) const {
  std::error_code ec;
  const auto size = fs::file_size(sourcePath, ec);
  if (ec) return {};
  const auto time = fs::last_write_time(sourcePath, ec);
  if (ec) return {};
  std::ostringstream k;
  k << name << '|' << width << 'x' << height << '|' << size << '|'
    << static_cast<long long>(time.time_since_epoch().count());  // 128 bits with some libc++
  return k.str();
}

std::string RasterCache::fileFor(const std::string& key) const {
  std::ostringstream f;
  f << folder_ << '/' << std::hex << std::hash<std::string>{}(key) << ".argb";
  return f.str();
}

std::optional<CachedRaster> RasterCache::load(const std::string& name, const std::string& sourcePath,
                                              int width, int height) const {
  if (!enabled()) return std::nullopt;
  const std::string key = keyOf(name, sourcePath, width, height);
  if (key.empty()) return std::nullopt;
  std::ifstream in(fileFor(key), std::ios::binary);
  if (!in) return std::nullopt;
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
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
  return r;
}

void RasterCache::store(const std::string& name, const std::string& sourcePath, int width, int height,
                        const CachedRaster& raster) const {
  if (!enabled() || raster.width <= 0 || raster.height <= 0 ||
      raster.argb.size() != static_cast<std::size_t>(raster.width) * raster.height)
    return;
  const std::string key = keyOf(name, sourcePath, width, height);
  if (key.empty()) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  static std::atomic<unsigned> counter{0};
  const std::string target = fileFor(key);
  std::ostringstream tmpName;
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
      out.close();
      fs::remove(tmpName.str(), ec);
      return;
    }
  }
  fs::rename(tmpName.str(), target, ec);
  if (ec) fs::remove(tmpName.str(), ec);
}

}  // namespace engine::sdl
