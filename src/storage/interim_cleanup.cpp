// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/interim_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/log.h"
#include "storage/thao_tac_file.h"

namespace storage {

namespace fs = std::filesystem;

namespace {

// Sweeps three folders, without their subfolders, for temporary files whose names carry the pid of
// a process that is gone, and leaves other names alone.
bool processRuns(long pid) {
  if (pid <= 0) return false;
  if (pid == ::getpid()) return true;
  // Signal 0 only tests for the process; EPERM means it exists under another user, so its file
  // must stay.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

int removeStaleInterimFiles(const std::string& appFolder) {
  int removed = 0;
  for (const char* sub : {"", "thongtin/", "log/"}) {
    // appFolder must end in "/", because sub is appended to it as it stands.
    const fs::path dir = fs::path(appFolder + sub);
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) continue;
    for (const auto& entry : it) {
      const std::string name = entry.path().filename().string();
      long pid = 0;
      if (!isInterimFileName(name, &pid) || processRuns(pid)) continue;
      std::error_code typeEc;
      if (!entry.is_regular_file(typeEc)) continue;
      if (fs::remove(entry.path(), ec))
        ++removed;
      else if (ec)
        engine::log("Cannot remove " + entry.path().string() + ": " + ec.message());
    }
  }
  if (removed > 0) engine::log("Removed " + std::to_string(removed) + " leftover temporary files");
  return removed;
}

}  // namespace storage
