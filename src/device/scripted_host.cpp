// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/scripted_host.h"

#include <filesystem>
#include <system_error>

namespace device {

namespace fs = std::filesystem;

namespace {
// Answers host questions from values that a test has set, and records requests such as created
// folders and launched packages. Scripted directory answers come first; the real disk is consulted
// only for paths that are neither scripted nor Android storage. Setters, checks and creation share
// tables keyed without trailing slashes, so "/a/" and "/a" meet at one entry while "/" stays
// whole.
std::string key(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

std::tm ScriptedHost::defaultLocalTime() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 18;
  t.tm_hour = 9;
  t.tm_min = 44;
  t.tm_sec = 12;
  t.tm_wday = 3;
  // Counted from 0: 335 days precede December in a leap year, plus 17, gives 352.
  t.tm_yday = 352;
  t.tm_isdst = -1;
  return t;
}

void ScriptedHost::setExternalFilesDir(std::string path) { externalFilesDir_ = std::move(path); }

void ScriptedHost::setExternalFilesDirThrows(std::string message) {
  externalFilesDir_.reset();
  externalError_ = std::move(message);
}

void ScriptedHost::setDirectory(const std::string& path, bool exists) { directories_[key(path)] = exists; }

void ScriptedHost::failCreateDirectory(const std::string& path) { failingDirectories_.insert(key(path)); }

bool ScriptedHost::isAndroidStoragePath(const std::string& path) {
  const std::string p = key(path);
  // "/mnt/sdcard" has no closing slash, so "/mnt/sdcard2" matches too, while "/sdcard2" does not.
  return p == "/sdcard" || startsWith(p, "/sdcard/") || startsWith(p, "/mnt/sdcard") || p == "/storage" ||
         startsWith(p, "/storage/");
}

std::string ScriptedHost::externalFilesDir() {
  // Counted before the throw, so failed calls show up as well.
  ++externalFilesDirCalls_;
  if (!externalFilesDir_) throw HostError(externalError_);
  return *externalFilesDir_;
}

bool ScriptedHost::directoryExists(const std::string& path) {
  ++directoryExistsCalls_;
  if (auto it = directories_.find(key(path)); it != directories_.end()) return it->second;
  if (!realFilesystem_ || isAndroidStoragePath(path)) return false;
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void ScriptedHost::createDirectory(const std::string& path) {
  createdDirectories_.push_back(path);
  // filesystem_error derives from std::runtime_error, which is what Host::createDirectory()
  // promises on failure.
  if (failingDirectories_.count(key(path)))
    throw fs::filesystem_error("cannot create directory", fs::path(path),
                               std::make_error_code(std::errc::read_only_file_system));
  // A path scripted as absent turns present here, so a later directoryExists() agrees with the
  // creation.
  if (!realFilesystem_ || isAndroidStoragePath(path) || directories_.count(key(path))) {
    directories_[key(path)] = true;
    return;
  }
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec || !fs::is_directory(path))
    throw fs::filesystem_error("cannot create directory", fs::path(path),
                               ec ? ec : std::make_error_code(std::errc::not_a_directory));
}

void ScriptedHost::launchPackage(const std::string& packageId) {
  launchedPackages_.push_back(packageId);
  if (!installedPackages_.count(packageId)) throw HostError("package " + packageId + " is not installed");
}

void ScriptedHost::shareFile(const std::string& path, const std::string& mimeType, const std::string& text,
                             const std::string& subject) {
  sharedFiles_.push_back({path, mimeType, text, subject});
}

}  // namespace device
