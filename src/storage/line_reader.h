// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the first lines of a small stored text file, safely: only a regular file is read (a
// named pipe or a device in its place would block or never end), a leading UTF-8 byte-order mark
// is dropped (text editors add one), and a line keeps at most kMaxLineBytes + 1 bytes, so a huge
// damaged line costs no more memory than a sound one.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace storage {

// Something other than a regular file holds the name (a folder, a named pipe, a device).
class NotRegularFileError : public std::runtime_error {
 public:
  explicit NotRegularFileError(const std::string& path);
};

constexpr std::size_t kMaxLineBytes = 4096;

// Opens `path` for reading without ever blocking; throws NotRegularFileError for anything that
// is not a regular file and std::runtime_error (with the system's reason) when it cannot be
// opened. Returns the file descriptor, which the caller closes.
int openRegularFile(const std::string& path);

// Up to `count` lines of the file, without their "\n"; a last line without "\n" counts. A line
// longer than kMaxLineBytes is cut to kMaxLineBytes + 1 bytes (so it can still be told apart).
std::vector<std::string> readFirstLines(const std::string& path, std::size_t count);

// All bytes of a regular file (for copies of small files).
std::string readRegularFile(const std::string& path);

}  // namespace storage
