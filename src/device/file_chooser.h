// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's own dialog for choosing a file to open: zenity (GNOME and most desktops) or
// kdialog (KDE), whichever is installed, run as a program with its arguments (never through a
// shell).

#include <optional>
#include <string>
#include <vector>

namespace device {

struct FileChooser {
  std::string program;  // found on PATH
  std::vector<std::string> arguments;
};

// A chooser of CSV files with this window title, or none when neither program is on PATH.
std::optional<FileChooser> findFileChooser(const std::string& title);

// Shows the dialog and waits until it closes (run it off the main loop): the chosen path, or ""
// when the player cancelled or the dialog could not run.
std::string runFileChooser(const FileChooser& chooser);

}  // namespace device
