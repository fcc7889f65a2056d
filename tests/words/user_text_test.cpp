// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/user_text.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string utf8(utf8proc_int32_t cp) {
  utf8proc_uint8_t buffer[4];
  const auto n = utf8proc_encode_char(cp, buffer);
  return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

// utf8proc's own composition, whatever the text.
std::string referenceNfc(const std::string& text) {
  utf8proc_uint8_t* out = nullptr;
  const auto n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                              static_cast<utf8proc_ssize_t>(text.size()), &out,
                              static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(out, &std::free);
  if (n < 0) return "(invalid)";
  return std::string(reinterpret_cast<const char*>(out), static_cast<std::size_t>(n));
}

// Text that the quick look takes as composed must be what the full mapping makes of it: each
// code point it accepts is unchanged by composing, alone and beside every other one it accepts.
TEST(ComposedText, WhatTheQuickLookTakesAsComposedIsWhatTheFullMappingGives) {
  std::vector<utf8proc_int32_t> quick;
  for (utf8proc_int32_t cp = 1; cp <= 0x10FFFF; ++cp)
    if ((cp < 0xD800 || cp > 0xDFFF) && words::isPlainlyComposed(utf8(cp))) quick.push_back(cp);
  ASSERT_GE(quick.size(), 0x300u + 0x100u - 1);  // Latin and the Vietnamese letters at least
  for (const utf8proc_int32_t first : quick) {
    // first, b for every b: each pair stands side by side once, in both orders across the text.
    std::string text;
    for (const utf8proc_int32_t second : quick) text += utf8(first) + utf8(second);
    ASSERT_TRUE(words::isPlainlyComposed(text));
    ASSERT_EQ(referenceNfc(text), text) << "U+" << std::hex << first;
  }
}

struct ComposeCase {
  const char* name;
  std::string text;
  std::string composed;
};

class ComposedTextCase : public testing::TestWithParam<ComposeCase> {};

TEST_P(ComposedTextCase, MatchesTheFullMapping) {
  EXPECT_EQ(words::composedText(GetParam().text), GetParam().composed);
  EXPECT_EQ(referenceNfc(GetParam().text), GetParam().composed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ComposedTextCase,
    testing::Values(ComposeCase{"Ascii", "apple", "apple"},
                    ComposeCase{"PrecomposedVietnamese", "nghĩa của từ", "nghĩa của từ"},
                    // A quick-range letter followed by a combining mark joins it.
                    ComposeCase{"LetterThenAccent", "e\u0301", "\u00E9"},
                    ComposeCase{"FirstCombiningMark", "a\u0300", "\u00E0"},
                    ComposeCase{"VietnameseLetterThenAccent", "\u00EA\u0301", "\u1EBF"},
                    ComposeCase{"AccentsInTheMiddle", "nghi\u0303a", "nghĩa"},
                    // Just outside the quick ranges: a singleton and Hangul jamo that join.
                    ComposeCase{"AngstromSign", "\u212B", "\u00C5"},
                    ComposeCase{"HangulJamo", "\u1100\u1161", "\uAC00"},
                    ComposeCase{"GreekExtendedSingleton", "\u1F71", "\u03AC"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PrepareCase {
  const char* name;
  std::string text;
  std::string stored;
};

class PreparedText : public testing::TestWithParam<PrepareCase> {};

TEST_P(PreparedText, IsTrimmedAndComposed) {
  std::string text = GetParam().text;
  const auto problem = words::prepareUserText(text, "nghĩa", words::UserField::Meaning);
  ASSERT_FALSE(problem) << problem->message;
  EXPECT_EQ(text, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PreparedText,
    testing::Values(PrepareCase{"Plain", "quả táo", "quả táo"},
                    PrepareCase{"TabsAndSpaces", " \t quả táo\t ", "quả táo"},
                    PrepareCase{"InvisibleEnds", "\u200B\u00A0quả táo\u3000\uFEFF", "quả táo"},
                    PrepareCase{"InnerBlanksKept", "quả\u00A0\u200Btáo", "quả\u00A0\u200Btáo"},
                    PrepareCase{"OneCharacter", "\u00A0x\u00A0", "x"},
                    PrepareCase{"DecomposedBeforeAnInvisibleEnd", "ta\u0301o\u0301\u200B", "táó"},
                    PrepareCase{"MultibyteLetterAtTheEnd", "\u00A0t\u1EEB", "t\u1EEB"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
