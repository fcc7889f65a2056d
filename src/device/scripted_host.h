// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A host whose every answer is set by the test, and which records what was asked of it.
//
// Directory checks: a path given an answer with setDirectory() gets that answer. Android storage
// paths ("/sdcard", "/mnt/sdcard...", "/storage/...") are answered only from that script (absent
// unless set), so no test depends on the machine it runs on. Any other path is checked on the
// real filesystem, unless setRealFilesystem(false).

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "device/host.h"

namespace device {

class ScriptedHost : public Host {
 public:
  struct SharedFile {
    std::string path, mimeType, text, subject;
  };

  // --- scripting --------------------------------------------------------------------------
  // externalFilesDir() returns this path (which may or may not exist as a directory).
  void setExternalFilesDir(std::string path);
  // externalFilesDir() throws HostError with this message (the default: "no activity").
  void setExternalFilesDirThrows(std::string message);
  void setPersistentDataPath(std::string path) { persistentDataPath_ = std::move(path); }
  // chosenStorageRoot() returns this path (empty: none chosen).
  void setChosenStorageRoot(std::string path) { chosenStorageRoot_ = std::move(path); }
  void setPackagePath(std::string path) { packagePath_ = std::move(path); }
  // Scripted answer of directoryExists(path); a trailing "/" is ignored.
  void setDirectory(const std::string& path, bool exists);
  void setRealFilesystem(bool on) { realFilesystem_ = on; }
  // hasPhoneStorageRoots() answers this (yes by default, as a phone does).
  void setPhoneStorageRoots(bool on) { phoneStorageRoots_ = on; }
  // createDirectory(path) throws std::runtime_error, as on a read-only root.
  void failCreateDirectory(const std::string& path);
  // localTime() answers this (by default 18 December 2024, 9:44:12 in the morning).
  void setLocalTime(const std::tm& t) { localTime_ = t; }
  void setPicturesFolder(std::string path) { picturesFolder_ = std::move(path); }
  // launchPackage(id) succeeds for this id; any other id throws HostError.
  void allowPackage(const std::string& packageId) { installedPackages_.insert(packageId); }

  // --- what was asked ---------------------------------------------------------------------
  int externalFilesDirCalls() const { return externalFilesDirCalls_; }
  int directoryExistsCalls() const { return directoryExistsCalls_; }
  const std::vector<std::string>& createdDirectories() const { return createdDirectories_; }
  const std::vector<std::string>& launchedPackages() const { return launchedPackages_; }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  const std::vector<SharedFile>& sharedFiles() const { return sharedFiles_; }

  // --- Host -------------------------------------------------------------------------------
  std::string externalFilesDir() override;
  std::string persistentDataPath() override { return persistentDataPath_; }
  std::string picturesFolder() override { return picturesFolder_; }
  std::string chosenStorageRoot() override { return chosenStorageRoot_; }
  std::string packagePath() override { return packagePath_; }
  bool hasPhoneStorageRoots() override { return phoneStorageRoots_; }
  bool directoryExists(const std::string& path) override;
  // Scripted-only paths become "existing" without touching disk; others are created for real.
  void createDirectory(const std::string& path) override;
  // Records every attempt, successful or not.
  void launchPackage(const std::string& packageId) override;
  void openUrl(const std::string& url) override { openedUrls_.push_back(url); }
  std::tm localTime() override { return localTime_; }
  void shareFile(const std::string& path, const std::string& mimeType, const std::string& text,
                 const std::string& subject) override;

  static std::tm defaultLocalTime();
  // Whether a path is an Android storage path, answered from the script only.
  static bool isAndroidStoragePath(const std::string& path);

 private:
  std::optional<std::string> externalFilesDir_;
  std::string externalError_ = "no Android activity";
  std::string persistentDataPath_;
  std::string picturesFolder_;
  std::string chosenStorageRoot_;
  std::string packagePath_;
  std::map<std::string, bool> directories_;
  std::set<std::string> failingDirectories_;
  std::set<std::string> installedPackages_;
  bool realFilesystem_ = true;
  bool phoneStorageRoots_ = true;
  std::tm localTime_ = defaultLocalTime();

  int externalFilesDirCalls_ = 0;
  int directoryExistsCalls_ = 0;
  std::vector<std::string> createdDirectories_;
  std::vector<std::string> launchedPackages_;
  std::vector<std::string> openedUrls_;
  std::vector<SharedFile> sharedFiles_;
};

}  // namespace device
