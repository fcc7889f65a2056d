// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One process per app data folder: an exclusive lock (flock) on the folder itself, held for the
// life of the process. Two processes on one folder would each read, change and rewrite the same
// record files and lose each other's changes.

#include <chrono>
#include <functional>
#include <string>

namespace storage {

class AppFolderLock {
 public:
  // What the player reads when another process holds the folder.
  static std::string alreadyOpenMessage(const std::string& folder);

  AppFolderLock() = default;
  ~AppFolderLock();
  AppFolderLock(const AppFolderLock&) = delete;
  AppFolderLock& operator=(const AppFolderLock&) = delete;

  // Takes the lock on `folder` at once; false when another process (or another lock object)
  // holds it. Throws std::runtime_error when the folder cannot be opened.
  bool tryAcquire(const std::string& folder);
  // Tries for up to `wait`, sleeping through `sleep` between tries (the real clock by default);
  // false when the folder stayed held.
  bool acquire(const std::string& folder, std::chrono::milliseconds wait,
               const std::function<void(std::chrono::milliseconds)>& sleep = {});
  bool held() const { return fd_ >= 0; }
  void release();

 private:
  int fd_ = -1;
};

}  // namespace storage
