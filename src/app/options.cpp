#include "app/options.h"

#include <charconv>

namespace app {

namespace {
template <class T>
bool parseNumber(const std::string& text, T& out, T min) {
  T v{};
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || p != text.data() + text.size() || v < min) return false;
  out = v;
  return true;
}
}  // namespace

const char* usageText() {
  return "Usage: fernwick [options]\n"
         "       fernwick [--data-dir DIR] words add WORD MEANING | import FILE.csv | list | remove ID\n"
         "       fernwick [--data-dir DIR] stats [--json]\n"
         "       fernwick [--data-dir DIR] speak [--rate R] [--wav FILE] TEXT\n"
         "Options:\n"
         "  --scene NAME        open this scene first (default: Info)\n"
         "  --data-dir DIR      folder for the player's data\n"
         "  --seed N            fix the random source\n"
         "  --fixed-fps N       every frame lasts 1/N s\n"
         "  --frames N          quit after N frames\n"
         "  --screenshot FILE   save the last frame as PNG\n"
         "  --headless          run without a window\n"
         "  --input FILE        play a script of lines \"FRAME ACTION ARGS\"\n"
         "  --window WxH        open the window at this size in pixels (default 540x960)\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // "words ..." takes the rest of the line; options before it (--data-dir) still count.
    if (a == "words") {
      o.wordsCommand = true;
      o.words.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      return o;
    }
    if (a == "speak") {
      o.speakCommand = true;
      o.speak.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      return o;
    }
    if (a == "stats") {
      o.statsCommand = true;
      o.stats.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      return o;
    }
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    // An empty value would quietly mean "the default" (--scene '' opened the home screen).
    auto nonEmpty = [&](const std::string& got, const char* what) {
      if (!got.empty()) return true;
      error = a + " needs " + what + ", not an empty text";
      return false;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--scene") {
      if (!value(o.scene) || !nonEmpty(o.scene, "a scene name")) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || !nonEmpty(o.dataDir, "a folder")) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || !nonEmpty(o.screenshot, "a file name")) return std::nullopt;
    } else if (a == "--input") {
      if (!value(o.input) || !nonEmpty(o.input, "a file name")) return std::nullopt;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      std::uint32_t s = 0;
      if (!parseNumber(v, s, 0u)) {
        error = "--seed needs a whole number from 0 to 4294967295, not \"" + v + "\"";
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--fixed-fps") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.fixedFps, 1) || o.fixedFps > 1000) {
        error = "--fixed-fps needs a number of frames a second from 1 to 1000, not \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      const auto x = v.find('x');
      if (x == std::string::npos || !parseNumber(v.substr(0, x), o.windowWidth, 1) ||
          !parseNumber(v.substr(x + 1), o.windowHeight, 1) || o.windowWidth > 16384 ||
          o.windowHeight > 16384) {
        error = "--window needs a size WIDTHxHEIGHT in pixels such as 1600x900, not \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.frames, 1L)) {
        error = "--frames needs a positive whole number, not \"" + v + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
