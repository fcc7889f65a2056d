// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files of the installed app package, and whole-file writes that never leave half a file.

#include <string>

namespace words {

// The path of assets/<name> inside the installed app package (device::host().packagePath()).
std::string packageAssetPath(const std::string& name);
// The same file as the platform's URL form: "jar:file://" + package path + "!/assets/" + name.
std::string packageAssetUrl(const std::string& name);
// All bytes of assets/<name>; throws std::runtime_error naming the file when it cannot be read.
std::string readPackageAsset(const std::string& name);

// Writes `bytes` to a temporary file beside `path` and renames it over `path` once it is on
// disk, so `path` holds either its old content or all of the new. Throws std::runtime_error.
void writeWholeFile(const std::string& path, const std::string& bytes);

}  // namespace words
