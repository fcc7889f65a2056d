// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/thao_tac_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/error_text.h"
#include "engine/log.h"
#include "storage/folders.h"

namespace fs = std::filesystem;

namespace {

std::runtime_error failure(const std::string& what, const std::string& path, int err) {
  return std::runtime_error(what + " " + path + ": " + std::strerror(err));
}

void logFailure(const char* operation, const std::string& path, int err) {
  const fs::filesystem_error e(operation, fs::path(path), std::error_code(err, std::generic_category()));
  engine::log(engine::stackTrace(e));
}

// The temporary file of a rewrite sits beside its target, so the final rename never crosses a
// filesystem; the leading dot keeps it out of plain listings.
std::string tempPathFor(const std::string& target, unsigned attempt) {
  const auto slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  return dir + "." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
}

// Interim scopes open on this thread, and interim rewrites committed since the last flushed one.
thread_local int interimScopes = 0;
thread_local unsigned unflushedReplacements = 0;

// Puts the finished temporary file in the target's place, atomically: the name shows the old
// file or the new one, never neither. A flushed rewrite renames over the target. An interim one
// over a regular file exchanges the two names and removes the old file: on ext4 a rename over an
// existing file starts writing the unflushed new data out at once (about 0.2 ms a rewrite), an
// exchange does not (0.03 ms). A file system without exchange takes the rename.
// Returns 0 or the errno of the failed step.
int replaceTarget(const std::string& temp, const std::string& target, bool exchange) {
#ifndef RENAME_EXCHANGE
  exchange = false;  // a C library without renameat2 (the browser build's)
#else
  if (exchange) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
      // The temporary name now holds the old file; a kill before it goes leaves only a hidden
      // leftover, which later rewrites step around.
      if (::unlink(temp.c_str()) == 0 || errno == ENOENT) return 0;
      // Something other than a file took the name since the writer opened: put it back.
      const int err = errno;
      ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
      return err;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOENT) return errno;
  }
#endif
  return ::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

// The permission bits of a newly created file (0666 less the process's umask).
mode_t newFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

// Commits the folder entry of the last replacement (and with it every earlier one).
void syncFolderOf(const std::string& target) {
  const auto slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Best effort: the content is already safe; only how soon the new name is durable depends on it.
  (void)::fsync(fd);
  ::close(fd);
}

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

namespace storage {

void syncFolder(const std::string& path) { syncFolderOf(path); }

void replaceWholeFile(const std::string& path, const std::string& bytes) {
  struct stat st {};
  const bool existed = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  if (existed && ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
    throw failure("Cannot open", path, EACCES);
  int fd = -1;
  std::string temp;
  for (unsigned attempt = 0; fd < 0; ++attempt) {
    temp = tempPathFor(path, attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt >= 1000)) throw failure("Cannot open", path, errno);
  }
  if (existed && (st.st_mode & 07777) != newFileMode()) (void)::fchmod(fd, st.st_mode & 07777);
  int err = 0;
  if (!writeAll(fd, bytes.data(), bytes.size())) err = errno;
  if (err == 0 && ::fdatasync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    throw failure("Cannot replace", path, err);
  }
}

bool isInterimFileName(const std::string& name, long* pid) {
  // ".<name>.<pid>-<attempt>.tmp"
  const std::string suffix = ".tmp";
  if (name.size() < 8 || name[0] != '.' ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  const std::string core = name.substr(0, name.size() - suffix.size());
  const auto dot = core.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  const std::string tail = core.substr(dot + 1);
  const auto dash = tail.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 == tail.size()) return false;
  long value = 0;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (i == dash) continue;
    if (tail[i] < '0' || tail[i] > '9') return false;
    if (i < dash) {
      if (value > 100000000) return false;
      value = value * 10 + (tail[i] - '0');
    }
  }
  if (pid) *pid = value;
  return true;
}

InterimRewrites::InterimRewrites() { ++interimScopes; }
InterimRewrites::~InterimRewrites() { --interimScopes; }
bool InterimRewrites::active() { return interimScopes > 0; }

}  // namespace storage

ThaoTacFile::ThaoTacFile() = default;

ThaoTacFile::ThaoTacFile(std::string path, std::string filename)
    : pathFile_(std::move(path)), fileName_(std::move(filename)) {
  if (!pathFile_.empty()) storage::ensureFolder(pathFile_);
  if (!exist()) createFile();
}

ThaoTacFile::~ThaoTacFile() {
  if (fd_ < 0) return;
  // Dying during unwinding means the caller's sequence of lines broke off: keep the old file.
  if (rewriting_ && (writeFailed_ || std::uncaught_exceptions() > uncaughtAtOpen_)) {
    discardRewrite();
    return;
  }
  try {
    close();
  } catch (...) {
    try {
      engine::log(engine::currentErrorTrace());
    } catch (...) {
    }
  }
}

namespace {
// Whether the file holds exactly these bytes.
bool targetHolds(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string content;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) {
    content.append(buf, static_cast<std::size_t>(n));
    if (content.size() > bytes.size()) break;
  }
  ::close(fd);
  return n >= 0 && content == bytes;
}
}  // namespace

void ThaoTacFile::setPathFile(std::string pathFile) { pathFile_ = std::move(pathFile); }
void ThaoTacFile::setFileName(std::string fileName) { fileName_ = std::move(fileName); }

bool ThaoTacFile::exist() const {
  std::error_code ec;
  return fs::exists(fullPath(), ec);
}

bool ThaoTacFile::createFile() {
  const std::string path = fullPath();
  if (exist()) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno != EEXIST) logFailure("createFile", path, errno);
    return false;
  }
  ::close(fd);
  return true;
}

bool ThaoTacFile::deleteFile() {
  const std::string path = fullPath();
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    logFailure("delete", path, errno);
    return false;
  }
  return true;
}

void ThaoTacFile::openFile() {
  if (fd_ >= 0) close();
  const std::string target = fullPath();
  struct stat st {};
  const bool targetExists = ::stat(target.c_str(), &st) == 0;
  if (targetExists && S_ISDIR(st.st_mode)) throw failure("Cannot open", target, EISDIR);
  // The rename below would replace a read-only file as easily as any other: honour the mark
  // (also for root, who passes every permission test), as writing in place would.
  if (targetExists && S_ISREG(st.st_mode) &&
      ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
    throw failure("Cannot open", target, EACCES);

  int fd = -1;
  std::string temp;
  for (unsigned attempt = 0; fd < 0; ++attempt) {
    temp = tempPathFor(target, attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // A name left by an earlier, killed process: try the next one.
    if (fd < 0 && (errno != EEXIST || attempt >= 1000)) throw failure("Cannot open", target, errno);
  }
  // The new file takes over the old one's permissions.
  if (targetExists && (st.st_mode & 07777) != newFileMode()) (void)::fchmod(fd, st.st_mode & 07777);

  fd_ = fd;
  rewriting_ = true;
  interim_ = storage::InterimRewrites::active();
  targetIsFile_ = targetExists && S_ISREG(st.st_mode);
  writeFailed_ = false;
  uncaughtAtOpen_ = std::uncaught_exceptions();
  targetPath_ = target;
  tempPath_ = temp;
  written_.clear();
  trackWritten_ = targetIsFile_ && st.st_size <= kLargestComparedFile;
}

void ThaoTacFile::openFileOverWrite() {
  if (fd_ >= 0) close();
  const std::string target = fullPath();
  // O_NONBLOCK: a named pipe in the file's place must fail, not wait for a reader for ever.
  const int fd =
      ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) throw failure("Cannot open", target, errno == ENXIO ? EINVAL : errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw std::runtime_error("Cannot open " + target + ": not a regular file");
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  rewriting_ = false;
  writeFailed_ = false;
  targetPath_ = target;
  tempPath_.clear();
}

void ThaoTacFile::write(const std::string& content) {
  if (fd_ < 0) throw std::runtime_error("Cannot write to " + fullPath() + ": no open writer");
  std::string line;
  line.reserve(content.size() + 1);
  line += content;
  line += '\n';
  if (!writeAll(fd_, line.data(), line.size())) {
    writeFailed_ = true;
    throw failure("Cannot write to", targetPath_, errno);
  }
  if (trackWritten_) {
    written_ += line;
    if (written_.size() > kLargestComparedFile) trackWritten_ = false;
  }
}

void ThaoTacFile::close() {
  if (fd_ < 0) throw std::runtime_error("Cannot close " + fullPath() + ": no open writer");
  if (!rewriting_) {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw failure("Cannot close", targetPath_, errno);
    return;
  }
  if (writeFailed_) {
    discardRewrite();
    throw std::runtime_error("Cannot replace " + targetPath_ + ": a write failed, the old content is kept");
  }
  // A rewrite that leaves the file as it was (the sound file at each scene start, a count
  // rewritten unchanged) has nothing to make durable: the old file stays, and so do its bytes.
  if (!interim_ && unflushedReplacements == 0 && trackWritten_ && targetHolds(targetPath_, written_)) {
    const int fd = fd_;
    fd_ = -1;
    ::close(fd);
    ::unlink(tempPath_.c_str());
    return;
  }
  // Data on disk before the new name points at it, so even a power cut leaves the old content
  // or the new. fdatasync is enough: it commits the size and blocks, which a new file always
  // needs, and skips only the times. An interim rewrite skips the flush: its content is replaced
  // a moment later by a flushed rewrite, and the replacement below is atomic all the same.
  if (!interim_ && ::fdatasync(fd_) != 0) {
    const int err = errno;
    discardRewrite();
    throw failure("Cannot flush", targetPath_, err);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tempPath_.c_str());
    throw failure("Cannot close", targetPath_, err);
  }
  if (const int err = replaceTarget(tempPath_, targetPath_, interim_ && targetIsFile_); err != 0) {
    ::unlink(tempPath_.c_str());
    throw failure("Cannot replace", targetPath_, err);
  }
  if (interim_) {
    ++unflushedReplacements;
  } else if (unflushedReplacements > 0) {
    // The flush above committed the folder entries of the interim rewrites, whose data may not
    // be on disk yet. Committing this replacement at once closes that gap.
    syncFolderOf(targetPath_);
    unflushedReplacements = 0;
  }
}

void ThaoTacFile::discardRewrite() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ::unlink(tempPath_.c_str());
}
