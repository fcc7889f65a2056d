// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds zip archives for tests with libzip, including names that a careful extractor refuses.

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace fwtest {

struct ZipEntry {
  std::string name;
  std::string content;  // ignored for folder entries (names ending in "/")
};

// Stored entries keep their bytes as they are in the file, so a test can damage them in place.
inline void writeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries,
                     bool stored = false) {
  int code = 0;
  zip_t* za = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) throw std::runtime_error("zip_open failed for " + path.string());
  for (const auto& e : entries) {
    zip_int64_t index;
    if (!e.name.empty() && e.name.back() == '/') {
      index = zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* src = zip_source_buffer(za, e.content.data(), e.content.size(), 0);
      index = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
      if (index < 0) zip_source_free(src);
    }
    if (index < 0) {
      const std::string why = zip_strerror(za);
      zip_discard(za);
      throw std::runtime_error("cannot add '" + e.name + "': " + why);
    }
    if (stored) zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  if (zip_close(za) != 0) {
    const std::string why = zip_strerror(za);
    zip_discard(za);
    throw std::runtime_error("zip_close failed: " + why);
  }
}

inline std::string readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Cuts the file to `keep` bytes.
inline void truncateFile(const std::filesystem::path& p, std::size_t keep) {
  writeBytes(p, readBytes(p).substr(0, keep));
}

// Changes one byte of the first place where `marker` occurs (a stored entry's data).
inline void damageFile(const std::filesystem::path& p, const std::string& marker) {
  std::string bytes = readBytes(p);
  const auto at = bytes.find(marker);
  if (at == std::string::npos) throw std::runtime_error("marker not in " + p.string());
  bytes[at] ^= 0x20;
  writeBytes(p, bytes);
}

}  // namespace fwtest
