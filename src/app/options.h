// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: options in the GNU style (`--opt value` or `--opt=value`), then
// an optional command name (`words`, `stats`, ...) whose own arguments are the rest of the line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string scene;                      // --scene NAME
  std::string dataDir;                    // --data-dir DIR
  std::optional<std::uint32_t> seed;      // --seed N
  int fixedFps = 0;                       // --fixed-fps N
  long frames = 0;                        // --frames N (0: until quit)
  std::string screenshot;                 // --screenshot FILE
  bool headless = false;                  // --headless
  std::string input;                      // --input FILE
  int windowWidth = 0, windowHeight = 0;  // --window WxH (0: the portrait default)
  bool help = false;                      // --help, -h
  bool version = false;                   // --version, -V
  // The first word that is not an option names a command (empty: play the game); the words
  // after it are the command's own arguments, options among them included.
  std::string command;
  std::vector<std::string> commandArgs;
};

// Parses the arguments after the program name. On bad input returns nothing and sets `error`.
// A value given as the next argument never starts with "--" (`--data-dir --headless` is a
// mistake); `--data-dir=--x` names a folder "--x".
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

const char* usageText();
// "fernwick VERSION" and the licence, for --version.
std::string versionText();

}  // namespace app
