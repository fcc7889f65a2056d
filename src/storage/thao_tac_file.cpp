#include "storage/thao_tac_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
  return dir + "." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) +
         ".tmp";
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

  int fd = -1;
  std::string temp;
  for (unsigned attempt = 0; fd < 0; ++attempt) {
    temp = tempPathFor(target, attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // A name left by an earlier, killed process: try the next one.
    if (fd < 0 && (errno != EEXIST || attempt >= 1000)) throw failure("Cannot open", target, errno);
  }
  // The new file takes over the old one's permissions.
  if (targetExists) (void)::fchmod(fd, st.st_mode & 07777);

  fd_ = fd;
  rewriting_ = true;
  writeFailed_ = false;
  uncaughtAtOpen_ = std::uncaught_exceptions();
  targetPath_ = target;
  tempPath_ = temp;
}

void ThaoTacFile::openFileOverWrite() {
  if (fd_ >= 0) close();
  const std::string target = fullPath();
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) throw failure("Cannot open", target, errno);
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
    throw std::runtime_error("Cannot replace " + targetPath_ +
                             ": a write failed, the old content is kept");
  }
  // Data on disk before the rename, so even a power cut leaves the old or the new content.
  if (::fsync(fd_) != 0) {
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
  if (::rename(tempPath_.c_str(), targetPath_.c_str()) != 0) {
    const int err = errno;
    ::unlink(tempPath_.c_str());
    throw failure("Cannot replace", targetPath_, err);
  }
}

void ThaoTacFile::discardRewrite() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ::unlink(tempPath_.c_str());
}
