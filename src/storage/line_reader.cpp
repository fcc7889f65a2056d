// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace storage {

namespace {

std::runtime_error readFailure(const std::string& path, int err) {
  return std::runtime_error("Cannot read " + path + ": " + std::strerror(err));
}

// Closes the descriptor on every way out.
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

NotRegularFileError::NotRegularFileError(const std::string& path)
    : std::runtime_error("Cannot read " + path + ": not a regular file") {}

int openRegularFile(const std::string& path) {
  // O_NONBLOCK: opening a named pipe with no writer would otherwise wait for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENXIO || errno == EISDIR) throw NotRegularFileError(path);
    throw readFailure(path, errno);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    throw readFailure(path, err);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw NotRegularFileError(path);
  }
  // Plain blocking reads from here on (a regular file never blocks anyway).
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::vector<std::string> readFirstLines(const std::string& path, std::size_t count) {
  const FdCloser file{openRegularFile(path)};
  std::vector<std::string> lines;
  std::string current;
  bool open = false;      // `current` holds a started line
  bool firstByte = true;  // for the byte-order mark
  std::size_t bomMatched = 0;
  static const char kBom[] = "\xEF\xBB\xBF";
  char buffer[4096];
  while (lines.size() < count) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw readFailure(path, errno);
    }
    if (n == 0) break;
    for (ssize_t i = 0; i < n && lines.size() < count; ++i) {
      const char c = buffer[i];
      if (firstByte) {
        // The mark is held back until it is whole; a partial one is ordinary text.
        if (bomMatched < 3 && c == kBom[bomMatched]) {
          if (++bomMatched == 3) firstByte = false;
          continue;
        }
        firstByte = false;
        current.append(kBom, bomMatched);
        open = bomMatched > 0;
      }
      if (c == '\n') {
        lines.push_back(std::move(current));
        current.clear();
        open = false;
      } else {
        if (current.size() <= kMaxLineBytes) current += c;
        open = true;
      }
    }
  }
  if (firstByte && bomMatched > 0 && bomMatched < 3) {
    current.append(kBom, bomMatched);
    open = true;
  }
  if (open && lines.size() < count) lines.push_back(std::move(current));
  return lines;
}

std::string readRegularFile(const std::string& path) {
  const FdCloser file{openRegularFile(path)};
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw readFailure(path, errno);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

}  // namespace storage
