// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/words_cli.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "device/sqlite_mapper.h"
#include "device/zip_test_archive.h"
#include "words/get_data.h"
#include "words/user_text.h"
#include "words/word_db_fixture.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// These tests call the words command in-process with argument lists and check its exit status, its
// two output streams and, in places, the SQLite file behind it. A fresh fixture packages a word
// database before each test, and the first command that needs the words provisions the working
// copy from it. Tests usually change something with one command, read that command's output, then
// list the words to see what was really stored. The parameterized suites derive from the same
// fixture, so each bad ID, bad CSV or header line runs on its own database. The streams hold the
// last command's text only, so its output has to be checked before the next command runs.
class WordsCliTest : public fwtest::WordDbTest {
 protected:
  // The package holds no user words and three built-in ones. Listings show user words only, so
  // they start out empty and the first added word gets ID 1, which the expected listings rely on.
  void SetUp() override {
    WordDbTest::SetUp();
    packageWords({}, fwtest::builtInRows(3));
  }

  // Both streams are emptied first, so an assertion can't match text left by an earlier command.
  // The result is the command's exit status: 0 for success, 1 when a well-formed command can't be
  // carried out, 2 when its arguments are wrong.
  int run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    return runWordsCommand(args, out_, err_);
  }

  // This runs a command itself and so replaces what out_ and err_ held. It uses EXPECT_EQ because
  // the ASSERT macros return without a value and can't be used in a function that returns a
  // string.
  std::string listed() {
    EXPECT_EQ(run({"list"}), 0) << err_.str();
    return out_.str();
  }

  // The name is fixed, so a second call in one test replaces the first file's text, and a path
  // kept from the first call then leads to the new text.
  fs::path csv(const std::string& text) {
    const fs::path p = root_ / "words.csv";
    fwtest::writeBytes(p, text);
    return p;
  }

  std::ostringstream out_, err_;
};

TEST_F(WordsCliTest, AddListRemoveRoundTrip) {
  EXPECT_EQ(listed(), "Chưa có từ nào của bạn.\n");
  EXPECT_TRUE(fs::exists(dbPath()));  // provisioned from the package on first use

  ASSERT_EQ(run({"add", "apple", "quả táo"}), 0) << err_.str();
  EXPECT_THAT(out_.str(), HasSubstr("apple = quả táo"));
  // The spaces around the word are trimmed before it is stored, as the next listing shows.
  ASSERT_EQ(run({"add", "  pear ", "quả lê"}), 0);
  EXPECT_EQ(listed(), "1\tapple\tquả táo\n2\tpear\tquả lê\n");

  ASSERT_EQ(run({"remove", "1"}), 0) << err_.str();
  EXPECT_THAT(out_.str(), HasSubstr("apple"));
  // The remaining word keeps ID 2: removing a row doesn't renumber the others, so an ID seen in an
  // earlier listing still means the same word.
  EXPECT_EQ(listed(), "2\tpear\tquả lê\n");
}

TEST_F(WordsCliTest, TextThatLooksLikeSqlIsStoredAsItIs) {
  // Spliced into an insert statement, the quote and parenthesis would end the value and the rest
  // would run as a statement of its own. The listing afterwards shows both that the table still
  // exists and that the text came through unchanged.
  const std::string hostile = "x'); drop table learnword; --";
  ASSERT_EQ(run({"add", hostile, "nghĩa"}), 0) << err_.str();
  EXPECT_EQ(listed(), "1\t" + hostile + "\tnghĩa\n");
}

// A valid number that no row has gives exit 1, while text that isn't a positive integer gives exit
// 2. The message is a fragment that must occur in the error output, not the whole of it.
struct BadId {
  std::string id;
  int exit;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of BadId.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const BadId& c, std::ostream* os) { *os << "ID \"" << c.id << "\""; }

class RemoveBadIdTest : public WordsCliTest, public testing::WithParamInterface<BadId> {};

TEST_P(RemoveBadIdTest, SaysWhatIsWrongAndChangesNothing) {
  // The word gets ID 1 so that there is something to lose: if "1x" were read as far as its first
  // digit, it would remove this row.
  ASSERT_EQ(run({"add", "apple", "quả táo"}), 0);
  EXPECT_EQ(run({"remove", GetParam().id}), GetParam().exit);
  EXPECT_THAT(err_.str(), HasSubstr(GetParam().message));
  EXPECT_EQ(listed(), "1\tapple\tquả táo\n");
}

// The last ID has twenty digits and exceeds the largest unsigned 64-bit number,
// 18446744073709551615, so overflow must be reported as a bad ID rather than wrap round to some
// other one.
INSTANTIATE_TEST_SUITE_P(Ids, RemoveBadIdTest,
                         testing::Values(BadId{"42", 1, "không có từ nào có ID 42"},
                                         BadId{"abc", 2, "ID phải là một số nguyên dương"},
                                         BadId{"1x", 2, "\"1x\""}, BadId{"-1", 2, "\"-1\""},
                                         BadId{"0", 2, "\"0\""}, BadId{"", 2, "ID phải"},
                                         BadId{"99999999999999999999", 2, "ID phải"}),
                         [](const testing::TestParamInfo<BadId>& info) {
                           // Test names may hold only letters, digits and underscores, which rules
                           // out IDs such as "-1" or the empty one, so the cases are named by
                           // position: Case0 is "42".
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(WordsCliTest, WrongCommandLinesShowUsage) {
  // Besides missing and surplus arguments, the list has values that only look filled in (a
  // no-break space, a zero-width space), a lone UTF-8 lead byte, and control characters. The word
  // with a NUL is built with its length, 3, because a plain literal would end at the NUL and leave
  // just "a".
  for (const auto& args : std::vector<std::vector<std::string>>{{},
                                                                {"fly"},
                                                                {"add", "only-word"},
                                                                {"add", "", "nghĩa"},
                                                                {"add", "w", " "},
                                                                {"add", "w", "\xC3"},
                                                                {"add", "\xC2\xA0", "nghĩa"},
                                                                {"add", "w", "\u200B"},
                                                                {"add", "ap\nple", "quả táo"},
                                                                {"add", "red\x1B[31m", "đỏ"},
                                                                {"add", std::string("a\0b", 3), "x"},
                                                                {"import"},
                                                                {"list", "extra"},
                                                                {"remove"}}) {
    EXPECT_EQ(run(args), 2);
    EXPECT_THAT(err_.str(), HasSubstr("Cách dùng: fernwick words")) << testing::PrintToString(args);
  }
  // One listing after the loop is enough: a row stored by any of the refused commands would still
  // be there.
  EXPECT_EQ(listed(), "Chưa có từ nào của bạn.\n");
}

TEST_F(WordsCliTest, ImportsQuotedFieldsCommasAndWindowsLineEnds) {
  ASSERT_EQ(run({"add", "first", "đầu tiên"}), 0);
  // The file starts with a byte order mark, which must not keep the first line from being taken as
  // the header. The empty line is skipped without an error, and a doubled quote inside a quoted
  // field stands for one quote, so three words remain.
  const auto file =
      csv("\xEF\xBB\xBFword,meaning\r\n"
          "apple,quả táo\r\n"
          "\"ice cream\",\"kem, loại ngọt\"\r\n"
          "\r\n"
          "quote,\"dấu \"\"nháy\"\"\"\r\n");
  ASSERT_EQ(run({"import", file.string()}), 0) << err_.str();
  EXPECT_THAT(out_.str(), HasSubstr("Đã nhập 3 từ"));
  // The imported words continue after the existing ID 1 and take 2 to 4 in file order.
  EXPECT_EQ(listed(),
            "1\tfirst\tđầu tiên\n2\tapple\tquả táo\n3\tice cream\tkem, loại ngọt\n"
            "4\tquote\tdấu \"nháy\"\n");
}

struct BadCsv {
  std::string name;
  std::string text;
  int line;
  std::string problem;
};

void PrintTo(const BadCsv& c, std::ostream* os) { *os << c.name; }

class ImportBadCsvTest : public WordsCliTest, public testing::WithParamInterface<BadCsv> {};

// One transaction: a bad line anywhere leaves the table as it was, good lines before it too.
TEST_P(ImportBadCsvTest, NamesTheLineAndAddsNothing) {
  const auto& c = GetParam();
  // A word stored beforehand lets the last check tell a table left as it was from one that was
  // emptied.
  ASSERT_EQ(run({"add", "first", "đầu tiên"}), 0);
  const auto file = csv(c.text);

  EXPECT_EQ(run({"import", file.string()}), 1);
  // The colon and space belong to the match: without them an expected "dòng 2" would also accept
  // "dòng 21".
  EXPECT_THAT(err_.str(), HasSubstr(file.string() + ", dòng " + std::to_string(c.line) + ": "));
  EXPECT_THAT(err_.str(), HasSubstr(c.problem));
  EXPECT_THAT(err_.str(), HasSubstr("Không có từ nào được nhập."));
  EXPECT_EQ(listed(), "1\tfirst\tđầu tiên\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImportBadCsvTest,
    testing::Values(
        BadCsv{"MissingColumn", "word,meaning\napple,quả táo\npear\nplum,mận\n", 3, "thiếu cột meaning"},
        BadCsv{"EmptyWord", "word,meaning\napple,quả táo\n  ,mận\n", 3, "từ (word) bị trống"},
        BadCsv{"EmptyMeaning", "word,meaning\napple,\"\"\n", 2, "nghĩa (meaning) bị trống"},
        BadCsv{"ExtraColumn", "word,meaning\napple,quả táo,thêm\n", 2, "có 3 cột"},
        BadCsv{"NotUtf8", "word,meaning\napple,quả táo\nplum,m\xE1n\n", 3, "UTF-8"},
        BadCsv{"Utf16", std::string("\xFF\xFEw\0o\0r\0d\0", 10), 1, "UTF-8"},
        BadCsv{"UnclosedQuote", "word,meaning\napple,quả táo\nplum,\"mận\n", 3, "chưa được đóng"},
        BadCsv{"QuoteInsideField", "word,meaning\nap\"ple,quả táo\n", 2, "dấu ngoặc kép"},
        BadCsv{"LineBreakInsideMeaning", "word,meaning\nnote,\"dòng một\ndòng hai\"\nplum,mận\n", 2,
               "nghĩa (meaning) có chỗ xuống dòng"},
        BadCsv{"LineBreakInsideWord", "apple,quả táo\n\"ice\r\ncream\",kem\n", 2,
               "từ (word) có chỗ xuống dòng"},
        BadCsv{"UnicodeLineSeparator", "apple,quả táo\npear,quả\u2028lê\n", 2, "xuống dòng"},
        BadCsv{"NulByte", std::string("word,meaning\napple,quả táo\nbad\0word,xấu\n", 39), 3,
               "ký tự điều khiển U+0000"},
        BadCsv{"TerminalEscape", "word,meaning\n\x1B[2J\x1B[31mred,màu đỏ\n", 2, "ký tự điều khiển U+001B"},
        BadCsv{"TabInsideWord", "word,meaning\nap\tple,quả táo\n", 2, "U+0009"},
        BadCsv{"C1Control", "word,meaning\napple,quả\xC2\x9Btáo\n", 2, "U+009B"},
        BadCsv{"OnlyNoBreakSpace", "word,meaning\napple,quả táo\n\xC2\xA0,khoảng trắng\n", 3,
               "từ (word) bị trống hoặc chỉ có khoảng trắng"},
        BadCsv{"OnlyInvisibleMarks", "word,meaning\napple,\u200B\uFEFF\u3000\n", 2,
               "nghĩa (meaning) bị trống hoặc chỉ có khoảng trắng"},
        BadCsv{"EmptyFile", "", 1, "tệp trống"},
        BadCsv{"CombiningMarksOnly", "word,meaning\napple,quả táo\n\u0301\u0301\u0301,dấu\n", 3,
               "từ (word) không có chữ cái nào"},
        BadCsv{"MeaningOfMarksOnly", "word,meaning\napple,\u0301\u0300\n", 2,
               "nghĩa (meaning) không có chữ cái hay chữ số nào"},
        BadCsv{"WordOfDigitsOnly", "word,meaning\n123,một hai ba\n", 2, "từ (word) không có chữ cái nào"},
        BadCsv{"WordOverTheLimit", "word,meaning\n" + std::string(33, 'a') + ",quá dài\n", 2,
               "từ (word) dài 33 ký tự, quá giới hạn 32 ký tự"},
        BadCsv{"MeaningOverTheLimit", "word,meaning\napple,quả táo\nlong," + std::string(49, 'x') + "\n", 3,
               "nghĩa (meaning) dài 49 ký tự, quá giới hạn 48 ký tự"},
        BadCsv{"HugeWord", "word,meaning\napple,quả táo\n" + std::string(100000, 'w') + ",to\n", 3,
               "dài 100000 ký tự"},
        BadCsv{"OneColumnFirstLine", "word\napple,quả táo\n", 1, "thiếu cột meaning"}),
    [](const testing::TestParamInfo<BadCsv>& info) { return info.param.name; });

// Says whether the first line must be taken as column names, and so skipped, or as a word to
// import.
struct HeaderCase {
  std::string name;
  std::string firstLine;
  bool isHeader;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class ImportHeaderTest : public WordsCliTest, public testing::WithParamInterface<HeaderCase> {};

// A file without a header line must not lose its first word.
TEST_P(ImportHeaderTest, FirstLineIsAHeaderOnlyWhenItNamesTheColumns) {
  const auto& c = GetParam();
  const auto file = csv(c.firstLine + "\npear,quả lê\n");
  ASSERT_EQ(run({"import", file.string()}), 0) << err_.str();
  const std::string firstLineNote = "dòng 1 không phải dòng tiêu đề word,meaning nên được nhập như một từ";
  if (c.isHeader) {
    EXPECT_EQ(out_.str(), "Đã nhập 1 từ (tệp " + file.string() + ").\n");
    EXPECT_EQ(listed(), "1\tpear\tquả lê\n");
  } else {
    EXPECT_EQ(out_.str(), "Đã nhập 2 từ (tệp " + file.string() + "); " + firstLineNote + ".\n");
    // Only the second row is matched, because the first one differs from case to case.
    EXPECT_THAT(listed(), HasSubstr("\tpear\tquả lê\n"));
  }
}

// Headers match in either language, whatever the letter case, outer spaces or accent encoding: u,
// U+031B and U+0300 compose to "ừ", so the decomposed line reads "từ,nghĩa". Both columns must be
// named, so "word,từ", which names the word column twice, is imported as a word.
INSTANTIATE_TEST_SUITE_P(FirstLines, ImportHeaderTest,
                         testing::Values(HeaderCase{"English", "word,meaning", true},
                                         HeaderCase{"EnglishAnyCase", "Word,MEANING", true},
                                         HeaderCase{"EnglishSpaced", " word , meaning ", true},
                                         HeaderCase{"Vietnamese", "từ,nghĩa", true},
                                         HeaderCase{"VietnameseCapitals", "TỪ,Nghĩa", true},
                                         HeaderCase{"VietnameseDecomposed", "tu\u031B\u0300,nghi\u0303a",
                                                    true},
                                         HeaderCase{"AWord", "apple,quả táo", false},
                                         HeaderCase{"AWordNamedWord", "word,từ", false},
                                         HeaderCase{"OtherColumnNames", "english,vietnamese", false}),
                         [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// "quả táo xanh" is 12 characters; typed with decomposed accents it is 14 code points and
// would drop out of the short-meaning quiz.
TEST_F(WordsCliTest, DecomposedAccentsAreStoredComposed) {
  const std::string composed = "quả táo xanh";
  const std::string decomposed = "qua\u0309 ta\u0301o xanh";
  ASSERT_EQ(run({"add", "green apple", decomposed}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Đã thêm từ 1: green apple = " + composed + "\n");
  const auto file = csv("word,meaning\nsour lime,qua\u0309 chanh chua\n");
  ASSERT_EQ(run({"import", file.string()}), 0) << err_.str();
  EXPECT_EQ(listed(), "1\tgreen apple\t" + composed + "\n2\tsour lime\tquả chanh chua\n");

  // Reading the file directly shows the stored text itself, apart from anything the list command
  // might do to it when printing.
  device::SqliteConnection db(dbPath().string(), device::OpenFlags::ReadOnly);
  const auto twelve = db.query<LearnWord>("select * from learnword where length(LEARNWORD_MEAN) = 12");
  // SQLite's length() counts code points, so "green apple" is found only if its meaning was stored
  // composed. "quả chanh chua" has 14 characters and stays out of the result.
  ASSERT_EQ(twelve.size(), 1u);
  EXPECT_EQ(twelve[0].LEARNWORD_NAME, "green apple");
  // The short-meaning quiz finds it among the user words instead of topping up.
  const auto quizWords = GetData::getListLearnWord_SPDD(1);
  ASSERT_EQ(quizWords.size(), 1u);
  EXPECT_EQ(quizWords[0].LEARNWORD_NAME, "green apple");
}

TEST_F(WordsCliTest, ExactRepeatsAreSkippedAndCounted) {
  // A repeat is not an error: the second add also exits with 0 and names the ID of the row already
  // there.
  ASSERT_EQ(run({"add", "apple", "quả táo"}), 0);
  // The same word typed with decomposed accents is the same word.
  ASSERT_EQ(run({"add", "apple", "qua\u0309 ta\u0301o"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Từ này đã có (ID 1): apple = quả táo; không thêm lại.\n");

  // Of the seven rows, the first "pear", "Apple" and "apple" as "táo tây" are new. The three other
  // "pear" rows repeat a row of this same file and "apple" as "quả táo" repeats the stored word,
  // which makes 3 imported and 4 skipped.
  const auto file =
      csv("word,meaning\n"
          "pear,quả lê\n"
          "pear,quả lê\n"
          " pear ,quả lê\n"
          "\u00A0pear\u200B,quả lê\u3000\n"  // invisible ends are not part of the word
          "apple,quả táo\n"
          "Apple,quả táo\n"    // another letter case is another word
          "apple,táo tây\n");  // and another meaning another sense
  ASSERT_EQ(run({"import", file.string()}), 0) << err_.str();
  EXPECT_EQ(out_.str(),
            "Đã nhập 3 từ (tệp " + file.string() + "); bỏ qua 4 từ đã có (trùng cả từ lẫn nghĩa).\n");
  EXPECT_EQ(listed(), "1\tapple\tquả táo\n2\tpear\tquả lê\n3\tApple\tquả táo\n4\tapple\ttáo tây\n");

  // By now all seven rows match stored words, so importing the same file again adds nothing and
  // still succeeds.
  ASSERT_EQ(run({"import", file.string()}), 0);
  EXPECT_EQ(out_.str(),
            "Đã nhập 0 từ (tệp " + file.string() + "); bỏ qua 7 từ đã có (trùng cả từ lẫn nghĩa).\n");
}

// A long list goes in many rows at a time: the order of the file, and repeats found across those
// groups, both in the list (an empty table) and among the stored words.
TEST_F(WordsCliTest, ALongImportKeepsTheFileOrderAndFindsRepeatsAnywhere) {
  std::string text = "word,meaning\n";
  std::string expected;
  for (int i = 0; i < 250; ++i) {
    text += "w" + std::to_string(i) + ",nghĩa " + std::to_string(i) + "\n";
    // IDs start at 1 while the words are numbered from 0, so w3 is expected with ID 4. The repeat
    // added below has no line here and must not use up an ID: w121 still gets 122.
    expected += std::to_string(i + 1) + "\tw" + std::to_string(i) + "\tnghĩa " + std::to_string(i) + "\n";
    if (i == 120) text += "w3,ngh\u0129a 3\n";  // a repeat of a word in an earlier group
  }
  const auto first = csv(text);
  ASSERT_EQ(run({"import", first.string()}), 0) << err_.str();
  EXPECT_EQ(out_.str(),
            "Đã nhập 250 từ (tệp " + first.string() + "); bỏ qua 1 từ đã có (trùng cả từ lẫn nghĩa).\n");
  EXPECT_EQ(listed(), expected);

  // The repeats are the last and the first stored word, each placed after a new one, so skipping
  // them must neither disturb the order of the new words nor leave a gap: they get 251 and 252.
  const auto second = csv("word,meaning\nnew1,mới\nw249,nghĩa 249\nnew2,mới\nw0,nghĩa 0\n");
  ASSERT_EQ(run({"import", second.string()}), 0) << err_.str();
  EXPECT_EQ(out_.str(),
            "Đã nhập 2 từ (tệp " + second.string() + "); bỏ qua 2 từ đã có (trùng cả từ lẫn nghĩa).\n");
  EXPECT_EQ(listed(), expected + "251\tnew1\tmới\n252\tnew2\tmới\n");
}

// Rows that came in another way (an older version, the companion app) may hold anything.
TEST_F(WordsCliTest, ListAndRemoveNeverPrintAControlCharacterRaw) {
  listed();  // provisions the database
  // A direct connection gets round the checks of add and import, which would refuse these
  // characters.
  device::SqliteConnection db(dbPath().string(), device::OpenFlags::ReadWrite);
  db.execute("insert into learnword (LEARNWORD_NAME, LEARNWORD_MEAN) values (?, ?)",
             std::string("\x1B]0;owned\x07\x1B[2Jred"), std::string("đỏ\ttươi\r\nx\xC2\x9B\xFFy"));
  EXPECT_EQ(listed(), "1\t\\x1B]0;owned\\x07\\x1B[2Jred\tđỏ\\ttươi\\r\\nx\\u009B\\xFFy\n");
  ASSERT_EQ(run({"remove", "1"}), 0);
  EXPECT_EQ(out_.str().find('\x1B'), std::string::npos) << out_.str();
  // The error message quotes the ID it refuses, so text from the command line needs the same
  // escaping as text from the database.
  EXPECT_EQ(run({"remove", "\x1B[2J"}), 2);
  EXPECT_EQ(err_.str().find('\x1B'), std::string::npos) << err_.str();
}

// The limits count characters as stored: composed Vietnamese letters count once.
TEST_F(WordsCliTest, TheLengthLimitsAreThoseOfTheSharedWordsCode) {
  // This meaning has as many letters as the limit allows but twice as many code points, so it is
  // accepted only if it is composed before it is counted.
  std::string longestMeaning;
  for (std::size_t i = 0; i < words::kMaxMeaningLength; ++i)
    longestMeaning += "ư\u0300";  // 2 code points, 1 letter
  const std::string longestWord(words::kMaxWordLength, 'w');
  ASSERT_EQ(run({"add", longestWord, longestMeaning}), 0) << err_.str();
  // A text that is too long is a wrong argument here and gives exit 2, whereas the same fault in
  // an imported file gives 1.
  EXPECT_EQ(run({"add", longestWord + "s", "nghĩa"}), 2);
  EXPECT_THAT(err_.str(), HasSubstr("từ (WORD) dài 33 ký tự, quá giới hạn 32 ký tự"));
  EXPECT_EQ(run({"add", "word", longestMeaning + "a"}), 2);
  EXPECT_THAT(err_.str(), HasSubstr("nghĩa (MEANING) dài 49 ký tự, quá giới hạn 48 ký tự"));
  EXPECT_EQ(run({"add", "\u0301\u0301\u0301", "dấu"}), 2);
  EXPECT_THAT(err_.str(), HasSubstr("không có chữ cái nào"));
  EXPECT_EQ(run({"add", "five", "5"}), 0) << err_.str();  // a meaning may be a number
  // The expected meaning is composed too, because the list prints the stored form and not the one
  // that was typed.
  EXPECT_EQ(listed(), "1\t" + longestWord + "\t" + words::composedText(longestMeaning) + "\n2\tfive\t5\n");
}

TEST_F(WordsCliTest, ImportRefusesWhatIsNotARegularFileWithoutWaiting) {
  const fs::path folder = root_ / "words-folder";
  fs::create_directories(folder);
  EXPECT_EQ(run({"import", folder.string()}), 1);
  EXPECT_THAT(err_.str(), HasSubstr(folder.string() + " là một thư mục"));
  // A problem with the file must not be reported in the words used for a database failure.
  EXPECT_THAT(err_.str(), testing::Not(HasSubstr("cơ sở dữ liệu")));

  // Nobody writes to this pipe: opening it for reading would wait for ever.
  const fs::path fifo = root_ / "words.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(run({"import", fifo.string()}), 1);
  EXPECT_THAT(err_.str(), HasSubstr("không phải tệp thường"));
  // The message offers a way that does work for a pipe: let the shell open it and import from
  // standard input with "-".
  EXPECT_THAT(err_.str(), HasSubstr("fernwick words import - < " + fifo.string()));
  EXPECT_EQ(listed(), "Chưa có từ nào của bạn.\n");
}

// Standard input is read in a separate step that fills a WordsCommandInput, and the command then
// runs from that. The test doesn't go through run(), so nothing empties the streams; the exact
// comparison works because no command has written to them yet.
TEST_F(WordsCliTest, ImportDashReadsStandardInput) {
  std::istringstream in("word,meaning\napple,quả táo\n");
  WordsCommandInput input;
  ASSERT_EQ(readWordsCommandInput({"import", "-"}, in, err_, input), 0);
  EXPECT_EQ(runWordsCommand({"import", "-"}, input, out_, err_), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Đã nhập 1 từ (đầu vào chuẩn).\n");
  EXPECT_EQ(listed(), "1\tapple\tquả táo\n");
}

// The repeat check is one lookup on an indexed key, also in a database made before the key.
TEST_F(WordsCliTest, RepeatsAreFoundByAnIndexedKeyInOldDatabasesToo) {
  // This replaces the package from SetUp, and has to come before the first command, which makes
  // the working copy from it. The meaning of "apple" is packaged with decomposed accents, yet the
  // composed text below must match it.
  packageWords({{"apple", "qua\u0309 ta\u0301o"}, {"pear", "quả lê"}}, fwtest::builtInRows(3));
  ASSERT_EQ(run({"add", "apple", "quả táo"}), 0) << err_.str();
  EXPECT_THAT(out_.str(), HasSubstr("đã có (ID 1)"));

  device::SqliteConnection db(dbPath().string(), device::OpenFlags::ReadWrite);
  // The query fills a struct through its columns() list, so the name given there must be that of a
  // column in the result.
  struct Plan {
    std::string detail;
    static constexpr auto columns() { return std::tuple{device::column("detail", &Plan::detail)}; }
  };
  // The statement is only planned, not carried out, so the bound "k" needs no matching row.
  const auto plan =
      db.query<Plan>("explain query plan select * from learnword where LEARNWORD_KEY = ? limit 1", "k");
  // A single plan row means a single step, so no further scan or sort hides behind the index
  // lookup.
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_THAT(plan[0].detail, HasSubstr("USING INDEX learnword_by_key"));
  // The columns the games read are there as before.
  struct Column {
    std::string name;
    static constexpr auto columns() { return std::tuple{device::column("name", &Column::name)}; }
  };
  std::vector<std::string> names;
  for (const auto& c : db.query<Column>("select name from pragma_table_info('learnword')"))
    names.push_back(c.name);
  // The order is checked as well as the names: the key comes last, so the other columns keep their
  // positions.
  EXPECT_THAT(names, testing::ElementsAre("LEARNWORD_ID", "LEARNWORD_NAME", "LEARNWORD_MEAN",
                                          "LEARNWORD_TYPE", "WORD_NAME", "LEARNWORD_KEY"));

  // A word changed or added by another program is still found.
  db.execute("update learnword set LEARNWORD_MEAN = 'quả lê xanh' where LEARNWORD_NAME = 'pear'");
  db.execute("insert into learnword (LEARNWORD_NAME, LEARNWORD_MEAN) values ('plum', 'quả mận')");
  // The repeat is found under the new meaning, so the key must follow a change made by plain SQL.
  ASSERT_EQ(run({"add", "pear", "quả lê xanh"}), 0);
  EXPECT_THAT(out_.str(), HasSubstr("đã có (ID 2)"));
  // "plum" repeats the row inserted above and is skipped. "pear" as "quả lê" counts as new,
  // because the stored row now has another meaning; a stale key would have skipped it too. There
  // is no header, so both lines are words.
  const auto file = csv("plum,quả mận\npear,quả lê\n");
  ASSERT_EQ(run({"import", file.string()}), 0) << err_.str();
  EXPECT_THAT(out_.str(), HasSubstr("Đã nhập 1 từ"));
  EXPECT_THAT(out_.str(), HasSubstr("bỏ qua 1 từ đã có"));
}

TEST_F(WordsCliTest, ImportOfAMissingFileFails) {
  EXPECT_EQ(run({"import", (root_ / "nope.csv").string()}), 1);
  EXPECT_THAT(err_.str(), HasSubstr("không mở được tệp"));
}

TEST_F(WordsCliTest, UnavailableDatabaseIsAClearErrorNotACrash) {
  // The package goes before any command has run, so there is no working copy yet and nothing to
  // make one from.
  fs::remove(packagedZip());
  EXPECT_EQ(run({"list"}), 1);
  EXPECT_THAT(err_.str(), HasSubstr("Lỗi: không làm được với cơ sở dữ liệu từ"));
  // The failed attempt must not leave a database file behind, since a later command could take it
  // for a provisioned one.
  EXPECT_FALSE(fs::exists(dbPath()));
}

}  // namespace
