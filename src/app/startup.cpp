// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

#include "device/host.h"
#include "engine/log.h"
#include "progress/record_files.h"
#include "storage/interim_cleanup.h"
#include "storage/path_app.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// A small file made and removed again: a folder can exist and still refuse writes.
std::string writeProbeError(const std::string& folder) {
  // The name of a rewrite's temporary file, so that a kill right here leaves nothing for good.
  const std::string probe = folder + ".ghithu." + std::to_string(::getpid()) + "-0.tmp";
  // Without O_EXCL, a leftover probe from an earlier process with the same id is overwritten
  // instead of failing the test.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  // Creating a file can succeed on a full disk, so some bytes are written as well.
  const bool wrote = ::write(fd, "0\n", 2) == 2;
  // Kept before close and unlink, which may change errno.
  const int err = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  return wrote ? std::string() : std::string(std::strerror(err));
}

}  // namespace

// The first problem ends the steps with its message. A lock already taken stays with the caller's
// `lock`, which must live as long as the folder is in use.
std::string prepareDataFolder(storage::AppFolderLock& lock, std::chrono::milliseconds lockWait) {
  const std::string chosen = device::host().chosenStorageRoot();
  if (!chosen.empty()) {
    std::error_code ec;
    if (!fs::is_directory(chosen, ec)) {
      fs::create_directories(chosen, ec);
      if (ec || !fs::is_directory(chosen))
        return "Không tạo được thư mục dữ liệu " + chosen + ": " +
               (ec ? ec.message() : std::string("một tệp đang mang tên này"));
    }
  }
  const std::string root = PathApp::getPathSDCard();
  // A fallback root counts as failure, so the player is asked for a folder instead of having data
  // put there.
  if (PathApp::isFallbackRoot(root)) {
    const std::string tried = device::host().persistentDataPath();
    return "Không tìm được thư mục dữ liệu nào dùng được" +
           (tried.empty() ? std::string() : " (đã thử " + tried + ")") +
           ". Hãy chọn một thư mục bằng --data-dir THƯ_MỤC.";
  }
  std::string folder;
  try {
    folder = PathApp::getPathFolder();
  } catch (const std::exception& e) {
    return "Không tạo được thư mục dữ liệu " + root + PathApp::getFolderName() + ": " + e.what();
  }
  try {
    // False means another process still holds the folder after `lockWait`; an exception means that
    // locking itself failed. The game passes 0 ms, a command 3000 ms.
    if (!lock.acquire(folder, lockWait)) return storage::AppFolderLock::alreadyOpenMessage(folder);
  } catch (const std::exception& e) {
    return "Không mở được thư mục dữ liệu " + folder + ": " + e.what();
  }
  if (const std::string why = writeProbeError(folder); !why.empty())
    return "Thư mục dữ liệu " + folder + " không ghi được: " + why;

  // Done under the lock, so an unfinished change found here is not one that another process is
  // still making.
  try {
    records::recoverCutOffChange();
  } catch (const std::exception& e) {
    // The next change tries again before it writes anything.
    engine::log(std::string("Cannot undo a change that was cut off: ") + e.what());
  }
  // Also needs the lock: the temporary files of a running process must not be taken for leftovers.
  storage::removeStaleInterimFiles(folder);
  return {};
}

}  // namespace app
