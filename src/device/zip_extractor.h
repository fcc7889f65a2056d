// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Unpacking of one zip archive into a folder (libzip underneath).

#include <stdexcept>
#include <string>

namespace device {

// Raised when an archive cannot be unpacked: unreadable, damaged or truncated archive, an entry
// name that could escape the target folder, or a write that failed. The message names the archive
// and, where there is one, the entry.
struct ZipError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Unpacks every entry of the archive at `archivePath` into `targetFolder` (which must exist).
//
// All or nothing: every entry is first written whole to a temporary file beside its final name,
// and only when the whole archive has been read and checked are the temporary files renamed into
// place. On any error no final file is touched, temporary files and folders made for the archive
// are removed, and ZipError is thrown.
//
// Refused entry names: empty, absolute (leading "/" or "\"), holding "\" or ":" (a drive letter),
// holding a ".." part, or resolving outside the target folder (also through a symbolic link).
void extractZip(const std::string& archivePath, const std::string& targetFolder);

}  // namespace device
