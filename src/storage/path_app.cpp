// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/path_app.h"

#include <exception>
#include <stdexcept>

#include "device/host.h"
#include "engine/error_text.h"
#include "engine/log.h"

namespace {

// Finds the storage root through the host, keeps it in a function-local static and builds the app
// folder path on it. getPathSDCard tries its sources in a fixed order and returns at the first
// that serves; a source that throws is passed over, so the search goes on. getPathFolder starts
// from that root on each call, and reset empties the kept string, which makes the next call search
// again.
const char* const kFolderName = ".zuvovovez";

// The resolved root; empty until the first call resolves it.
std::string& keptRoot() {
  static std::string root;
  return root;
}

// A probe that throws counts as "not there": resolving the root must never fail.
bool directoryExists(const std::string& path) {
  try {
    return device::host().directoryExists(path);
  } catch (...) {
    engine::log("Cannot test directory " + path + ": " + engine::currentErrorTrace());
    return false;
  }
}

std::string persistentDataPath() {
  try {
    return device::host().persistentDataPath();
  } catch (...) {
    engine::log("Cannot get persistent path: " + engine::currentErrorTrace());
    return {};
  }
}

}  // namespace

std::string PathApp::getPathSDCard() {
  // A reference to the kept string, so each assignment to path below also decides what later calls
  // return.
  std::string& path = keptRoot();
  if (!path.empty()) return path;

  // A folder the user named (the desktop's --data-dir) is the answer, whatever else exists.
  std::string chosen;
  try {
    chosen = device::host().chosenStorageRoot();
  } catch (...) {
    engine::log("Cannot get the chosen data folder: " + engine::currentErrorTrace());
  }
  if (!chosen.empty()) {
    engine::logDetail("Chosen data folder = " + chosen);
    // Taken without testing that the directory exists, unlike the sources below: "/data" is kept
    // as "/data/".
    path = chosen + "/";
    return path;
  }
  // Set before the probing starts, so it is what remains when no source serves. Being non-empty,
  // it is kept like a found root, and a failed search is not repeated until reset().
  path = "../";

  try {
    const std::string dir = device::host().externalFilesDir();
    if (device::host().directoryExists(dir)) {
      engine::logDetail("External file dir =" + dir);
      path = dir + "/";
      return path;
    }
  } catch (const std::exception& e) {
    engine::logDetail("Cannot getExternalFilesDir: " + engine::errorMessage(e) + "\n" +
                      engine::stackTrace(e));
  } catch (...) {
    engine::log("Cannot getExternalFilesDir: unknown error\n" + engine::currentErrorTrace());
  }

  // Only where the phone's roots are the device's own (never on the desktop).
  const bool phoneRoots = [] {
    try {
      return device::host().hasPhoneStorageRoots();
    } catch (...) {
      return false;
    }
  }();
  for (const auto& candidate : phoneRoots ? listPaths() : std::vector<std::string>{}) {
    if (directoryExists(candidate)) {
      engine::logDetail("Found path from array = " + candidate);
      path = candidate + "/";
      return path;
    }
  }
  engine::logDetail("Not found path from existing array");

  const std::string persistent = persistentDataPath();
  if (!persistent.empty() && directoryExists(persistent)) {
    engine::logDetail("Found Persistent path: " + persistent);
    path = persistent + "/";
    return path;
  }
  engine::log("NOT found Persistent path");
  return path;
}

std::string PathApp::getPathFolder() {
  const std::string folder = getPathSDCard() + kFolderName;
  // Tested on every call, even with a kept root, so a folder deleted while the program runs is
  // made again.
  if (!device::host().directoryExists(folder)) {
    // Only a failed creation is reworded to name the folder; an exception from the test above
    // reaches the caller unchanged.
    try {
      device::host().createDirectory(folder);
    } catch (const std::exception& e) {
      throw std::runtime_error("Cannot create the app data folder " + folder + ": " + e.what());
    }
  }
  return folder + "/";
}

std::string PathApp::getFolderName() { return kFolderName; }

const std::vector<std::string>& PathApp::listPaths() {
  static const std::vector<std::string> paths = {
      "/sdcard",
      "/mnt/sdcard",
      "/storage/sdcard0",
      "/storage/emulated/0",
      "/storage/emulated/legacy",
      "/storage/extSdCard",
      "/storage/sdcard1",
      "/storage/usbcard1",
  };
  return paths;
}

void PathApp::reset() { keptRoot().clear(); }
