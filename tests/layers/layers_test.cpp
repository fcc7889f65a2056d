// SPDX-License-Identifier: GPL-3.0-or-later
// Refuses an include that goes against the layers: every folder of src/ may include only the
// folders listed for it below (and itself). Arrows point down only, so there is no cycle; a game
// never includes another game; the platform knows nothing above it; the device layer includes no
// platform header but the log; third-party headers stay in the layer that wraps them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSrc = fs::path(FERNWICK_SOURCE_DIR) / "src";

const std::set<std::string> kBelowGames = {"engine",    "device",   "storage",  "speech",       "audio",
                                           "effects",   "kit",      "progress", "shell",        "words",
                                           "selfcheck", "learning", "review",   "words/screens"};

// What each layer may include besides itself.
const std::map<std::string, std::set<std::string>>& allowed() {
  static const std::map<std::string, std::set<std::string>> table = [] {
    std::map<std::string, std::set<std::string>> t = {
        {"engine", {}},
        {"engine/headless", {"engine"}},
        {"engine/sdl", {"engine"}},
        {"device", {}},  // and engine/log.h, checked apart
        {"storage", {"engine", "device"}},
        {"speech", {"engine", "device", "storage"}},
        {"audio", {"engine", "storage"}},
        {"effects", {"engine"}},
        {"kit", {"engine", "effects"}},
        {"progress", {"engine", "storage", "effects", "kit", "audio"}},
        {"shell", {"engine", "device", "storage", "effects", "kit", "audio", "progress", "speech"}},
        {"words", {"engine", "device", "storage"}},
        {"words/screens", {"engine", "device", "storage", "kit", "shell", "words"}},
        {"selfcheck",
         {"engine", "device", "storage", "speech", "audio", "kit", "progress", "shell", "words"}},
        {"review", {}},  // the review scheduler: pure, below the learning record that stores its states
        {"learning", {"engine", "device", "storage", "speech", "kit", "shell", "words", "review"}},
    };
    for (const char* game : {"games/meaning", "games/spelling", "games/pigquiz", "games/wordboard"})
      t[game] = kBelowGames;
    auto& app = t["app"];
    app = kBelowGames;
    for (auto& [layer, _] : t)
      if (layer != "app") app.insert(layer);
    return t;
  }();
  return table;
}

// The layer of a path below src/ ("engine/sdl/painter.h" -> "engine/sdl").
std::string layerOf(const std::string& relative) {
  const auto slash = relative.find('/');
  if (slash == std::string::npos) return relative;
  const std::string first = relative.substr(0, slash);
  if (first == "engine" || first == "games" || first == "words") {
    const auto next = relative.find('/', slash + 1);
    const std::string second = relative.substr(slash + 1, next == std::string::npos ? 0 : next - slash - 1);
    if (first == "games" || second == "sdl" || second == "headless" ||
        (first == "words" && second == "screens"))
      return first + "/" + second;
  }
  return first;
}

// Third-party headers and the only layer that may include each.
const std::vector<std::pair<std::regex, std::string>>& wrappedLibraries() {
  static const std::vector<std::pair<std::regex, std::string>> libs = {
      {std::regex(R"(^SDL)"), "engine/sdl"},
      {std::regex(R"(^flite/)"), "device"},
      {std::regex(R"(^zip\.h$)"), "device"},
      {std::regex(R"(^SQLiteCpp/)"), "device"},
  };
  return libs;
}

struct Include {
  std::string file;  // relative to src/
  int line;
  std::string header;
  bool quoted;
};

std::vector<Include> includesOf(const fs::path& file) {
  static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> out;
  std::ifstream in(file);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    std::smatch m;
    if (std::regex_search(text, m, directive))
      out.push_back({fs::relative(file, kSrc).generic_string(), line, m[2], m[1] == "\""});
  }
  return out;
}

// Why the layers refuse this include ("" when they allow it).
std::string refusal(const std::string& file, const std::string& header, bool quoted) {
  const std::string from = layerOf(file);
  if (!quoted) {
    for (const auto& [pattern, owner] : wrappedLibraries())
      if (std::regex_search(header, pattern) && from != owner)
        return "only " + owner + " includes this library";
    return "";
  }
  const std::string to = layerOf(header);
  if (to == from || (from == "device" && header == "engine/log.h")) return "";
  const auto rule = allowed().find(from);
  if (rule == allowed().end()) return "the folder " + from + " has no place in the layers yet";
  return rule->second.count(to) ? "" : from + " may not include " + to;
}

}  // namespace

TEST(Layers, NoIncludeGoesAgainstTheLayers) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    for (const auto& inc : includesOf(entry.path()))
      if (auto why = refusal(inc.file, inc.header, inc.quoted); !why.empty())
        found.push_back(inc.file + ":" + std::to_string(inc.line) + ": " + inc.header + " (" + why + ")");
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

TEST(Layers, TheRulesRefuseUpwardSidewaysAndWrappedIncludes) {
  const struct {
    const char* file;
    const char* header;
    bool quoted;
    bool refused;
  } cases[] = {
      {"engine/object.cpp", "kit/kit.h", true, true},             // the platform knows nothing above it
      {"engine/object.cpp", "engine/sdl/painter.h", true, true},  // nor its back-ends
      {"engine/object.cpp", "SDL2/SDL.h", false, true},
      {"engine/sdl/painter.cpp", "SDL2/SDL.h", false, false},
      {"device/host.cpp", "engine/engine.h", true, true},  // the device layer: only the log
      {"device/host.cpp", "engine/log.h", true, false},
      {"words/conn.cpp", "SQLiteCpp/Database.h", false, true},
      {"games/spelling/x.cpp", "games/meaning/y.h", true, true},  // no sideways include between games
      {"games/spelling/x.cpp", "kit/kit.h", true, false},
      {"progress/x.cpp", "shell/navigation.h", true, true},  // shell sits above progress
      {"shell/x.cpp", "progress/record_files.h", true, false},
      {"kit/kit.cpp", "progress/tinhdiem.h", true, true},  // the kit has no game knowledge
      {"shell/x.cpp", "app/catalog.h", true, true},
      {"words/conn.cpp", "shell/navigation.h", true, true},        // the word database sits below the shell
      {"words/screens/x.cpp", "shell/navigation.h", true, false},  // its screens above it
      {"review/memory.cpp", "engine/log.h", true, true},           // the scheduler stays pure
      {"learning/x.cpp", "review/memory.h", true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(!refusal(c.file, c.header, c.quoted).empty(), c.refused) << c.file << " -> " << c.header;
}

namespace {

// A file pair ("progress/tinhdiem" for tinhdiem.h and tinhdiem.cpp) and the pairs it includes.
using PairGraph = std::map<std::string, std::set<std::string>>;

std::string pairOf(const std::string& relative) {
  return fs::path(relative).replace_extension().generic_string();
}

// One circle of pairs that include each other, as "a -> b -> a"; "" when there is none.
std::string circleIn(const PairGraph& graph) {
  std::map<std::string, int> state;  // 1: on the current path, 2: done
  std::vector<std::string> path;
  std::string found;
  std::function<bool(const std::string&)> visit = [&](const std::string& node) {
    state[node] = 1;
    path.push_back(node);
    if (auto it = graph.find(node); it != graph.end())
      for (const auto& next : it->second) {
        if (next == node) continue;
        if (state[next] == 1) {
          for (auto p = std::find(path.begin(), path.end(), next); p != path.end(); ++p) found += *p + " -> ";
          found += next;
          return true;
        }
        if (state[next] == 0 && visit(next)) return true;
      }
    path.pop_back();
    state[node] = 2;
    return false;
  };
  for (const auto& [node, _] : graph)
    if (state[node] == 0 && visit(node)) return found;
  return "";
}

// The platform's objects, components, engine, controls and keyboard focus are one piece split over
// files (each needs the others' definitions), so their pairs count as one. Nothing else of the
// platform joins that piece: a pair that the piece includes never includes it back.
const std::set<std::string> kPlatformPiece = {"engine/component", "engine/engine", "engine/engine_internal",
                                              "engine/focus",     "engine/object", "engine/ui"};

std::string nodeOf(const std::string& relative) {
  const std::string pair = pairOf(relative);
  return kPlatformPiece.count(pair) ? "engine (objects, components, engine, controls, focus)" : pair;
}

// The quoted includes of src/ that name a file of src/, from each file (relative to src/) that
// `from` accepts, grouped by `node`.
PairGraph includeGraph(const std::function<bool(const fs::path&)>& from,
                       const std::function<std::string(const std::string&)>& node) {
  PairGraph graph;
  for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp") || !from(entry.path())) continue;
    auto& to = graph[node(fs::relative(entry.path(), kSrc).generic_string())];
    for (const auto& inc : includesOf(entry.path()))
      if (inc.quoted && fs::exists(kSrc / inc.header)) to.insert(node(inc.header));
  }
  return graph;
}

}  // namespace

// A header and its source file count as one: includes never go round in a circle between pairs,
// within a layer too (the platform's one piece counts as one pair).
TEST(Layers, NoCircleOfIncludesBetweenFilePairs) {
  EXPECT_EQ(circleIn(includeGraph([](const fs::path&) { return true; }, nodeOf)), "");
}

// The platform's headers never include each other in a circle, those of its one piece included.
TEST(Layers, NoCircleOfIncludesBetweenThePlatformsHeaders) {
  const std::string platform = (kSrc / "engine").generic_string();
  const PairGraph headers = includeGraph(
      [&](const fs::path& file) {
        return file.extension() == ".h" && file.generic_string().rfind(platform + "/", 0) == 0;
      },
      [](const std::string& relative) { return relative; });
  EXPECT_FALSE(headers.empty());
  EXPECT_EQ(circleIn(headers), "");
}

TEST(Layers, ACircleOfPairsIsFound) {
  EXPECT_EQ(circleIn({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}), "a -> b -> c -> a");
  EXPECT_EQ(circleIn({{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}), "");
}

TEST(Layers, APairThatThePlatformsPieceIncludesAndThatIncludesItBackIsACircle) {
  // As the audio source was while the engine's header included it, and the trigger area while the
  // engine's step was in the engine's own file.
  const PairGraph graph = {
      {nodeOf("engine/engine.h"), {nodeOf("engine/audio_source.h")}},
      {nodeOf("engine/audio_source.cpp"), {nodeOf("engine/object.h")}},
  };
  EXPECT_NE(circleIn(graph), "");
  EXPECT_EQ(nodeOf("engine/ui.cpp"), nodeOf("engine/focus.h"));
  EXPECT_NE(nodeOf("engine/trigger.cpp"), nodeOf("engine/object.h"));
}
