// SPDX-License-Identifier: GPL-3.0-or-later
// Every class-wide field of a game is put back by the game's resetState(), so that no play of
// one test leaks into the next: each field declared in a game's headers must be named there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalog.h"
#include "games/meaning/start_g.h"
#include "games/pigquiz/play_g1.h"
#include "games/spelling/text_manager.h"
#include "games/wordboard/add_data.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGames = fs::path(FERNWICK_SOURCE_DIR) / "src" / "games";

std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// "Class::field" for every static data member (not constexpr, not const) in a header.
std::vector<std::string> classWideFields(const fs::path& header) {
  static const std::regex klass(R"(^\s*(?:class|struct)\s+(\w+)\b[^;]*$)");
  static const std::regex field(
      R"(^\s*static\s+(?!(?:inline\s+)?const(?:expr)?\b)(?:inline\s+)?[^(;=]*?\b(\w+)\s*(?:=[^;]*|\{[^;]*\})?;)");
  std::vector<std::string> out;
  std::ifstream in(header);
  std::string line, owner;
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_search(line, m, klass)) owner = m[1];
    if (std::regex_search(line, m, field) && !owner.empty()) out.push_back(owner + "::" + m[1].str());
  }
  return out;
}

}  // namespace

TEST(GameState, EveryClassWideFieldOfAGameIsResetByItsResetState) {
  int fields = 0;
  for (const auto& game : fs::directory_iterator(kGames)) {
    if (!game.is_directory()) continue;
    const std::string reset = readFile(game.path() / "game.cpp");
    const auto body = reset.find("void resetState()");
    ASSERT_NE(body, std::string::npos) << game.path() << " has no resetState()";
    const std::string resetBody = reset.substr(body);
    for (const auto& file : fs::directory_iterator(game.path())) {
      if (file.path().extension() != ".h") continue;
      for (const std::string& f : classWideFields(file.path())) {
        ++fields;
        EXPECT_NE(resetBody.find(f), std::string::npos)
            << f << " (" << file.path().filename() << ") is not reset by resetState()";
      }
    }
  }
  EXPECT_GT(fields, 20) << "the scan finds the games' fields";
}

TEST(GameState, ResetPutsTheFirstValuesBack) {
  addData::diemkn = 4;
  Start_G::sotien = 50;
  Play_G1::checkds[2] = true;
  TextManager::nhaptext = "ap";
  app::resetGames();
  EXPECT_EQ(addData::diemkn, 0);
  EXPECT_EQ(Start_G::sotien, 0);
  EXPECT_FALSE(Play_G1::checkds[2]);
  EXPECT_EQ(TextManager::nhaptext, "");
}
