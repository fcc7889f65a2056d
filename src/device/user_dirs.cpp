// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/user_dirs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace device {

namespace fs = std::filesystem;

// Finds one of the user's folders by reading a settings file as plain text. userDir chooses the
// file from the environment, reads it whole and passes the text to userDirFrom, which works on
// strings alone; the check on disk that the folder exists comes last, back in userDir. An empty
// string is the answer for each kind of failure, so a caller can't tell them apart.
std::string userDirFrom(const std::string& dirsFile, const std::string& name, const std::string& home) {
  const std::string key = "XDG_" + name + "_DIR=";
  std::istringstream lines(dirsFile);
  std::string line, found;
  bool seen = false;
  while (std::getline(lines, line)) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#' || line.compare(start, key.size(), key) != 0)
      continue;
    // The file's form: XDG_PICTURES_DIR="$HOME/Pictures" or an absolute path, in double quotes.
    std::string value = line.substr(start + key.size());
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    // The size test keeps "$HOMEX/a" from passing as $HOME. With home /home/u, "$HOME/Music"
    // becomes /home/u/Music.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
      if (home.empty()) continue;
      value = home + value.substr(5);
    } else if (value.empty() || value.front() != '/') {
      continue;
    }
    found = value;  // the last line of a name counts, as in the shell
    seen = true;
  }
  if (!seen) return {};
  while (found.size() > 1 && found.back() == '/') found.pop_back();
  // Both sides lose trailing slashes first: "$HOME/" with home /home/u/ expands to /home/u//, and
  // both end as /home/u.
  std::string bareHome = home;
  while (bareHome.size() > 1 && bareHome.back() == '/') bareHome.pop_back();
  if (found == bareHome) return {};
  return found;
}

std::string userDir(const std::string& name) {
  const char* homeEnv = std::getenv("HOME");
  const std::string home = homeEnv ? homeEnv : "";
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path file;
  // A relative XDG_CONFIG_HOME counts as unset, and $HOME/.config is used.
  if (config && config[0] == '/')
    file = fs::path(config) / "user-dirs.dirs";
  else if (!home.empty())
    file = fs::path(home) / ".config" / "user-dirs.dirs";
  else
    return {};
  std::ifstream in(file);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  const std::string dir = userDirFrom(text.str(), name, home);
  std::error_code ec;
  return !dir.empty() && fs::is_directory(dir, ec) ? dir : std::string();
}

}  // namespace device
