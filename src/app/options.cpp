// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include <getopt.h>

#include <charconv>
#include <cstring>

#ifndef FERNWICK_VERSION
// Fallback for a build that defines no version. A definition given by the build must be a quoted
// string, since versionText() joins it to the rest of its text.
#define FERNWICK_VERSION "0"
#endif

namespace app {

namespace {

// The whole text must be the number: from_chars skips no blanks and takes no "+", and the end
// check refuses "12x" and "". A value too large for T fails through `ec`, and for an unsigned T so
// does "-1". `out` is written only on success.
template <class T>
bool parseNumber(const std::string& text, T& out, T min) {
  T v{};
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || p != text.data() + text.size() || v < min) return false;
  out = v;
  return true;
}

// Values of getopt_long's `val` for the options without a short form.
enum LongOnly : int {
  // Starts above every character code, so that these values cannot be mistaken for 'h', 'V' or the
  // '?' and ':' that getopt_long returns for errors.
  kScene = 256,
  kDataDir,
  kSeed,
  kFixedFps,
  kFrames,
  kScreenshot,
  kHeadless,
  kInput,
  kWindow,
};

// A new option needs a row here, a case in apply() and a line in usageText(). The row of nulls
// ends the table for getopt_long.
const option kLongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"scene", required_argument, nullptr, kScene},
    {"data-dir", required_argument, nullptr, kDataDir},
    {"seed", required_argument, nullptr, kSeed},
    {"fixed-fps", required_argument, nullptr, kFixedFps},
    {"frames", required_argument, nullptr, kFrames},
    {"screenshot", required_argument, nullptr, kScreenshot},
    {"headless", no_argument, nullptr, kHeadless},
    {"input", required_argument, nullptr, kInput},
    {"window", required_argument, nullptr, kWindow},
    {nullptr, 0, nullptr, 0},
};

// Turns getopt_long's code back into what the user can recognise: 258 gives "--seed", and 'h'
// gives "--help" even when "-h" was typed. The test of `o.name` passes over the closing row, which
// has no name to join.
std::string nameOf(int val) {
  for (const option& o : kLongOptions)
    if (o.name && o.val == val) return std::string("--") + o.name;
  return std::string("-") + static_cast<char>(val);
}

// One option and its value: false (and `error`) when the value does not fit the option.
bool apply(Options& o, int val, const std::string& v, std::string& error) {
  const std::string name = nameOf(val);
  // An empty value would quietly mean "the default" (--scene '' opened the home screen).
  auto nonEmpty = [&](std::string& out, const char* what) {
    if (v.empty()) {
      error = name + " needs " + what + ", not an empty text";
      return false;
    }
    out = v;
    return true;
  };
  switch (val) {
    case 'h':
      o.help = true;
      return true;
    case 'V':
      o.version = true;
      return true;
    case kHeadless:
      o.headless = true;
      return true;
    case kScene:
      return nonEmpty(o.scene, "a scene name");
    case kDataDir:
      return nonEmpty(o.dataDir, "a folder");
    case kScreenshot:
      return nonEmpty(o.screenshot, "a file name");
    case kInput:
      return nonEmpty(o.input, "a file name");
    case kSeed: {
      std::uint32_t s = 0;
      // The 0u makes T unsigned, so 4294967295 fits and 4294967296 is refused as out of range. A
      // seed of 0 is a real seed; no seed at all is the empty optional.
      if (!parseNumber(v, s, 0u)) {
        error = "--seed needs a whole number from 0 to 4294967295, not \"" + v + "\"";
        return false;
      }
      o.seed = s;
      return true;
    }
    case kFixedFps:
      // A number above 1000 has already been stored when the second test refuses it. That does no
      // harm because parseOptions() drops the whole Options on failure.
      if (!parseNumber(v, o.fixedFps, 1) || o.fixedFps > 1000) {
        error = "--fixed-fps needs a number of frames a second from 1 to 1000, not \"" + v + "\"";
        return false;
      }
      return true;
    case kWindow: {
      const auto x = v.find('x');
      // Splits at the first 'x': "1600x900" gives 1600 and 900, while "1600x900x2" fails because
      // "900x2" is not a whole number. A missing side is an empty text and fails too, so width and
      // height are set together or the option is refused.
      if (x == std::string::npos || !parseNumber(v.substr(0, x), o.windowWidth, 1) ||
          !parseNumber(v.substr(x + 1), o.windowHeight, 1) || o.windowWidth > 16384 ||
          o.windowHeight > 16384) {
        error = "--window needs a size WIDTHxHEIGHT in pixels such as 1600x900, not \"" + v + "\"";
        return false;
      }
      return true;
    }
    case kFrames:
      // Zero is refused here because `frames` uses 0 for "until quit". The 1L matches the field's
      // type, which the template needs to deduce T.
      if (!parseNumber(v, o.frames, 1L)) {
        error = "--frames needs a positive whole number, not \"" + v + "\"";
        return false;
      }
      return true;
    // Each row of kLongOptions has its case above, and parseOptions() handles '?' and ':' itself,
    // so this is reached only by a row added without a case.
    default:
      error = "unknown option " + name;
      return false;
  }
}

}  // namespace

const char* usageText() {
  return "Usage: fernwick [OPTION]...\n"
         "       fernwick [--data-dir DIR] words add WORD MEANING | import FILE.csv | list | remove ID\n"
         "       fernwick [--data-dir DIR] stats [--json]\n"
         "       fernwick [--data-dir DIR] speak [--rate R] [--wav FILE] [--voice NAME] [--meaning M] TEXT\n"
         "Options (--opt VALUE or --opt=VALUE):\n"
         "  --scene NAME        open this scene first (default: Info)\n"
         "  --data-dir DIR      folder for the player's data\n"
         "  --seed N            fix the random source\n"
         "  --fixed-fps N       every frame lasts 1/N s\n"
         "  --frames N          quit after N frames\n"
         "  --screenshot FILE   save the last frame as PNG\n"
         "  --headless          run without a window\n"
         "  --input FILE        play a script of lines \"FRAME ACTION ARGS\"\n"
         "  --window WxH        open the window at this size in pixels (default 540x960)\n"
         "  -h, --help          show this help and exit\n"
         "  -V, --version       show the version and exit\n"
         "See fernwick(6) for more.\n";
}

std::string versionText() {
  return std::string("fernwick ") + FERNWICK_VERSION +
         "\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Each option goes through apply() in the order given, so a repeated one takes its last value. The
// first mistake ends the parse, even after --help.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  // getopt_long wants a mutable argv with the program's name first.
  std::vector<std::string> copies;
  copies.reserve(args.size() + 1);
  copies.emplace_back("fernwick");
  copies.insert(copies.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers are taken once `copies` is complete. Adding to it afterwards could move the
  // strings and leave argv, and the optarg values that point into it, dangling.
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copies.size());

  // "+": stop at the first word that is not an option (a command takes the rest of the line);
  // ":": report a missing value as ':' rather than printing anything.
  optind = 0;  // starts glibc's scan afresh
  opterr = 0;
  Options o;
  for (;;) {
    const int val = getopt_long(argc, argv.data(), "+:hV", kLongOptions, nullptr);
    if (val == -1) break;
    if (val == '?') {
      // For a long option, optopt tells the two mistakes apart: "--headless=1" leaves the option's
      // code there, while "--foo=3" leaves 0 and is reported as "--foo".
      const std::string given = argv[optind - 1];
      if (given.rfind("--", 0) != 0)
        error = std::string("unknown option -") + static_cast<char>(optopt);
      else if (optopt != 0)  // a known option that takes no value, given one
        error = nameOf(optopt) + " takes no value";
      else
        error = "unknown option \"" + given.substr(0, given.find('=')) + "\"";
      return std::nullopt;
    }
    if (val == ':') {
      error = nameOf(optopt) + " needs a value";
      return std::nullopt;
    }
    // optarg is null for an option without a value, and a std::string must not be built from null.
    std::string value = optarg ? optarg : "";
    // A value taken from the next argument that looks like an option is one the user forgot.
    if (optarg && optarg == argv[optind - 1] && value.rfind("--", 0) == 0) {
      // The test compares addresses, not texts: in "--data-dir=--x" optarg points past the '='
      // inside the word, so it differs from the start of that word and the value is accepted.
      error = nameOf(val) + " needs a value, not the option \"" + value + "\" (write " + nameOf(val) + "=" +
              value + " if that is the value)";
      return std::nullopt;
    }
    if (!apply(o, val, value, error)) return std::nullopt;
  }
  if (optind < argc) {
    // `copies` and argv share their indexes, with the program's name at 0. For "--seed 5 words
    // list" optind is 3, so the command is "words" and its arguments begin at index 4 with "list".
    o.command = argv[optind];
    o.commandArgs.assign(copies.begin() + optind + 1, copies.end());
  }
  return o;
}

}  // namespace app
