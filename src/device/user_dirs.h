// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's own folders for the user's files (the XDG user directories, as xdg-user-dir
// reads them from $XDG_CONFIG_HOME/user-dirs.dirs), without running a program.

#include <string>

namespace device {

// The folder named XDG_<NAME>_DIR (e.g. "PICTURES"), or "" when there is none: not configured,
// set to the home folder itself (the desktop's way of turning it off), or not a folder.
std::string userDir(const std::string& name);

// The same, from the text of a user-dirs.dirs file and a home folder; no check that it exists.
std::string userDirFrom(const std::string& dirsFile, const std::string& name, const std::string& home);

}  // namespace device
