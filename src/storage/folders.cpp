// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/folders.h"

#include <filesystem>
#include <system_error>

namespace storage {

namespace fs = std::filesystem;

void ensureFolder(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return;
  fs::create_directories(path, ec);
  // create_directories stays silent when a file already holds the name.
  if (ec || !fs::is_directory(path))
    throw fs::filesystem_error("cannot create folder", fs::path(path),
                               ec ? ec : std::make_error_code(std::errc::not_a_directory));
}

}  // namespace storage
