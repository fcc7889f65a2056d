#pragma once
// The program's command line.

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
  bool help = false;
  std::vector<std::string> words;  // "words ..." subcommand arguments
  bool wordsCommand = false;
  std::vector<std::string> stats;  // "stats ..." subcommand arguments
  bool statsCommand = false;
  std::vector<std::string> speak;  // "speak ..." subcommand arguments
  bool speakCommand = false;
};

// Parses the arguments after the program name. On bad input returns nothing and sets `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

const char* usageText();

}  // namespace app
