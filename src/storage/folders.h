// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folder creation shared by the file writers.

#include <string>

namespace storage {

// Creates `path` and its missing parents. Throws std::filesystem::filesystem_error naming the
// path when it cannot be made (also when a file holds the name).
void ensureFolder(const std::string& path);

}  // namespace storage
