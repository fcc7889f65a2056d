// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "games/spelling/word_characters.h"

using spelling::flowerTemplateName;
using spelling::splitCharacters;

TEST(WordCharacters, SplitsIntoLettersThatJoinBackIntoTheWord) {
  struct Case {
    std::string word;
    std::vector<std::string> characters;
  };
  const Case cases[] = {
      {"cat", {"c", "a", "t"}},
      {"ice cream", {"i", "c", "e", " ", "c", "r", "e", "a", "m"}},
      {"x-ray's", {"x", "-", "r", "a", "y", "'", "s"}},
      {"café2", {"c", "a", "f", "é", "2"}},
      // A decomposed accent stays on its letter: one flower for what the player sees as one letter.
      {"cafe\xCC\x81", {"c", "a", "f", "e\xCC\x81"}},
      {"\xCC\x81"
       "a",
       {"\xCC\x81", "a"}},
      // Bytes that are not UTF-8 stand alone, so the word still splits and joins back.
      {"a\xFF"
       "b\xC3",
       {"a", "\xFF", "b", "\xC3"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    const auto got = splitCharacters(c.word);
    EXPECT_EQ(got, c.characters) << c.word;
    std::string joined;
    for (auto& s : got) joined += s;
    EXPECT_EQ(joined, c.word);
  }
}

TEST(WordCharacters, TemplateNamesCarryTheCharacterCode) {
  EXPECT_EQ(flowerTemplateName("a"), "Pre/o97");
  EXPECT_EQ(flowerTemplateName("A"), "Pre/o65");
  EXPECT_EQ(flowerTemplateName(" "), "Pre/o32");
  EXPECT_EQ(flowerTemplateName("é"), "Pre/o233");
  EXPECT_EQ(flowerTemplateName("2"), "Pre/o50");
  EXPECT_EQ(flowerTemplateName("e\xCC\x81"), "Pre/o101+769");
  EXPECT_EQ(flowerTemplateName("\xFF"), "Pre/o" + std::to_string(0xDC00 + 0xFF));
}
