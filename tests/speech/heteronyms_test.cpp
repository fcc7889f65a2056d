// SPDX-License-Identifier: GPL-3.0-or-later
// The heteronym table against the built-in list: each row names a word and a meaning that the
// list holds, byte for byte, so that the sense is found when the game speaks that row.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "speech/heteronyms.h"

namespace {

TEST(Heteronyms, EveryRowIsARowOfTheBuiltInList) {
  std::ifstream in(std::string(FERNWICK_SOURCE_DIR) + "/data/words.tsv");
  ASSERT_TRUE(in);
  std::set<std::pair<std::string, std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    const auto tab = line.find('\t');
    const auto next = line.find('\t', tab + 1);
    if (tab != std::string::npos) rows.insert({line.substr(0, tab), line.substr(tab + 1, next - tab - 1)});
  }
  for (const speech::Heteronym& h : speech::heteronyms())
    EXPECT_TRUE(rows.count({h.word, h.meaning})) << h.word << " (" << h.meaning << ")";
}

TEST(Heteronyms, TheSenseIsFoundWhateverTheCaseAndSpacesOfTheWord) {
  struct Case {
    const char* text;
    const char* meaning;
    bool found;
  };
  const Case cases[] = {
      {"read", "đọc", true},   {" Read ", "đọc", true}, {"READ", " đọc ", true}, {"read", "đọc sách", false},
      {"reads", "đọc", false}, {"read", "", false},     {"", "đọc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.meaning);
    const auto found = speech::pronunciationsFor(c.text, c.meaning);
    ASSERT_EQ(found.size(), c.found ? 1u : 0u);
    if (c.found) {
      EXPECT_EQ(found[0].phones, "r iy1 d");
    }
  }
}

}  // namespace
