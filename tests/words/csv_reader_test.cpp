// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/csv_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "words/utf8_check.h"

using words::CsvError;
using words::parseCsv;

namespace {

// Checks parseCsv on well-formed and malformed text, and firstInvalidUtf8 on whole and broken byte
// sequences. Good texts are paired with the records they must yield, bad texts with the problem
// and line that the thrown CsvError must carry, and GoogleTest runs each pair as a test of its
// own. Expected records sit in a small local type that compares itself with the parser's own
// record type.
struct Row {
  int line;
  std::vector<std::string> fields;
  // Both parts must match, so a record with the right text but the wrong starting line fails too.
  bool operator==(const words::CsvRecord& r) const { return line == r.line && fields == r.fields; }
};

struct GoodCase {
  std::string text;
  std::vector<Row> rows;
};

// GoogleTest finds this overload through the argument's namespace. PrintToString escapes line ends
// and quotes, which would be unreadable in a failure message otherwise.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class CsvGoodTest : public testing::TestWithParam<GoodCase> {};

TEST_P(CsvGoodTest, Parses) {
  const auto records = parseCsv(GetParam().text);
  // Must stop the test on a mismatch, because the loop below indexes the expected rows with the
  // record index.
  ASSERT_EQ(records.size(), GetParam().rows.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_TRUE(GetParam().rows[i] == records[i])
        << "record " << i << " line " << records[i].line << ": " << testing::PrintToString(records[i].fields);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvGoodTest,
    testing::Values(GoodCase{"", {}}, GoodCase{"a,b", {{1, {"a", "b"}}}},
                    GoodCase{"a,b\n", {{1, {"a", "b"}}}},
                    GoodCase{"a,\n,b\n", {{1, {"a", ""}}, {2, {"", "b"}}}},
                    GoodCase{"a,b\r\nc,d\re,f", {{1, {"a", "b"}}, {2, {"c", "d"}}, {3, {"e", "f"}}}},
                    GoodCase{"\n\na\n\n", {{3, {"a"}}}},
                    GoodCase{"\"\"\n", {{1, {""}}}},  // a quoted empty field is not a blank line
                    GoodCase{"\"a,b\",\"say \"\"hi\"\"\"", {{1, {"a,b", "say \"hi\""}}}},
                    GoodCase{"\"x\r\ny\",z\nnext,1", {{1, {"x\r\ny", "z"}}, {3, {"next", "1"}}}},
                    GoodCase{"a,b,", {{1, {"a", "b", ""}}}}),
    [](const testing::TestParamInfo<GoodCase>& info) { return "Case" + std::to_string(info.index); });

struct BadCase {
  std::string text;
  CsvError::Problem problem;
  int line;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class CsvBadTest : public testing::TestWithParam<BadCase> {};

TEST_P(CsvBadTest, NamesTheLine) {
  try {
    parseCsv(GetParam().text);
    FAIL() << "parsed";
  } catch (const CsvError& e) {
    EXPECT_EQ(e.problem, GetParam().problem);
    EXPECT_EQ(e.line, GetParam().line);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvBadTest,
                         testing::Values(BadCase{"a,b\nc,\"d", CsvError::Problem::UnclosedQuote, 2},
                                         BadCase{"a,b\n\"c\nd\ne", CsvError::Problem::UnclosedQuote, 2},
                                         BadCase{"a,b\nc\"d,e", CsvError::Problem::QuoteInField, 2},
                                         BadCase{"\"a\"b,c", CsvError::Problem::TextAfterQuote, 1}),
                         [](const testing::TestParamInfo<BadCase>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // index stands in for the text.
                           return "Case" + std::to_string(info.index);
                         });

TEST(Utf8CheckTest, FindsTheFirstBrokenByte) {
  struct Case {
    std::string text;
    std::optional<std::size_t> bad;
  };
  // The offset is that of the first byte of the broken sequence, not of the byte that gives it
  // away: in the surrogate case ED is a valid lead byte and A0 breaks the rule, yet 1 is expected.
  // Decomposed letters count as valid, since only the encoding is checked.
  const std::vector<Case> cases = {
      {"plain", std::nullopt},
      {"tiếng Việt ẩm ướt", std::nullopt},
      {"u\xCC\x81 decomposed", std::nullopt},
      {"\xF0\x9F\x98\x80", std::nullopt},  // U+1F600
      {"ab\xC3", 2},                       // cut short
      {"a\xC0\xAF", 1},                    // overlong "/"
      {"\xE0\x80\xAF", 0},                 // overlong, three bytes
      {"x\xED\xA0\x80", 1},                // surrogate
      {"\xF4\x90\x80\x80", 0},             // above U+10FFFF
      {"ok\x80", 2},                       // lone continuation byte
      {"m\xE1n", 1},                       // Latin-1 "á"
  };
  for (const auto& c : cases)
    EXPECT_EQ(words::firstInvalidUtf8(c.text), c.bad) << testing::PrintToString(c.text);
}

}  // namespace
