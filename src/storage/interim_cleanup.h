// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Temporary files that rewrites cut off by a kill leave behind.

#include <string>

namespace storage {

// Removes the hidden temporary files of rewrites (".<name>.<pid>-<n>.tmp") made by processes
// that no longer run, in the app data folder and its thongtin/ and log/ folders. Returns how
// many went. Errors are logged, never thrown.
int removeStaleInterimFiles(const std::string& appFolder);

}  // namespace storage
