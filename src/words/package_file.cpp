// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/package_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "device/host.h"

namespace words {

namespace fs = std::filesystem;

// Finds and reads assets below the host's package path, and replaces whole files. A read checks
// for a regular file first and throws if that check or the reading fails. A write fills a
// temporary file, syncs and closes it, and only then renames it over the target; a failure in any
// of these steps removes the temporary file and throws.
std::string packageAssetPath(const std::string& name) {
  return device::host().packagePath() + "/assets/" + name;
}

std::string packageAssetUrl(const std::string& name) {
  return "jar:file://" + device::host().packagePath() + "!/assets/" + name;
}

std::string readPackageAsset(const std::string& name) {
  const std::string path = packageAssetPath(name);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw std::runtime_error("package file " + path + " does not exist");
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) throw std::runtime_error("cannot read package file " + path);
  return bytes;
}

void writeWholeFile(const std::string& path, const std::string& bytes) {
  const fs::path target(path);
  // Same folder as the target, because rename() cannot cross file systems. For "/d/a.db" the
  // template is "/d/.a.db.XXXXXX", whose last six characters mkstemp fills in.
  std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  ::fchmod(fd, 0644);

  auto failWith = [&](const std::string& why) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw std::runtime_error("cannot write " + path + ": " + why);
  };
  std::size_t off = 0;
  while (off < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Saved before close(), which may change errno.
      const std::string why = std::strerror(errno);
      ::close(fd);
      failWith(why);
    }
    // A write may take fewer bytes than asked: after 4 of 10, the next round sends the other 6.
    off += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  const int syncError = errno;
  // close() comes first in the condition, so the descriptor is released even when the sync failed.
  if (::close(fd) != 0 || !synced) failWith(std::strerror(synced ? errno : syncError));
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) failWith(ec.message());
}

}  // namespace words
