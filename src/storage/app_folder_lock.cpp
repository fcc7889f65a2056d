// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/app_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace storage {

// Guards a folder with an exclusive flock on the directory, kept for as long as one descriptor
// stays open. fd_ is both that descriptor and the held state, so it is set only once the lock is
// won. acquire() repeats tryAcquire() in 50 ms steps, and the destructor releases.
std::string AppFolderLock::alreadyOpenMessage(const std::string& folder) {
  return "Trò chơi đang mở với thư mục dữ liệu " + folder +
         " ở một cửa sổ khác. Hãy đóng cửa sổ đó rồi thử lại.";
}

AppFolderLock::~AppFolderLock() { release(); }

bool AppFolderLock::tryAcquire(const std::string& folder) {
  // A lock this object already holds would make the new flock fail, even on the same folder.
  release();
  // O_CLOEXEC: a program the game starts (the URL opener) must not inherit, and so keep, the lock.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("Cannot open " + folder + ": " + std::strerror(errno));
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // close() may overwrite errno, so it is saved first.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return false;
    throw std::runtime_error("Cannot lock " + folder + ": " + std::strerror(err));
  }
  fd_ = fd;
  return true;
}

bool AppFolderLock::acquire(const std::string& folder, std::chrono::milliseconds wait,
                            const std::function<void(std::chrono::milliseconds)>& sleep) {
  const std::chrono::milliseconds step{50};
  for (std::chrono::milliseconds waited{0};; waited += step) {
    if (tryAcquire(folder)) return true;
    // Checked after a try, so a zero wait still tries once; 120 ms gives tries at 0, 50, 100 and
    // 150.
    if (waited >= wait) return false;
    if (sleep)
      sleep(step);
    else
      std::this_thread::sleep_for(step);
  }
}

void AppFolderLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor ends the lock
  fd_ = -1;
}

}  // namespace storage
