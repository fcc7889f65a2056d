// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app data folder: one storage root, found once per process, with ".zuvovovez" below it.
// Every stored file is getPathFolder() plus a relative path.

#include <string>
#include <vector>

class PathApp {
 public:
  // The storage root, ending in "/". The first call resolves it through the host (a folder the
  // user chose, then the external files directory, then the fixed candidates, then the
  // persistent-data directory, else "../") and logs how; later calls return the kept value.
  // Never throws.
  static std::string getPathSDCard();
  // getPathSDCard() + ".zuvovovez/", creating the folder when it is missing. Throws
  // std::runtime_error (or std::filesystem::filesystem_error) when it cannot be made.
  static std::string getPathFolder();
  // Whether the root is the last resort "../" (nothing was found).
  static bool isFallbackRoot(const std::string& root) { return root == "../"; }
  // ".zuvovovez"
  static std::string getFolderName();
  // The candidate storage roots, in the order they are tried (no trailing "/").
  static const std::vector<std::string>& listPaths();
  // Forgets the resolved root, so the next call resolves again (tests and tools).
  static void reset();
};
