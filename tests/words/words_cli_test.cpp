#include "words/words_cli.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "device/zip_test_archive.h"
#include "words/word_db_fixture.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

class WordsCliTest : public fwtest::WordDbTest {
protected:
  void SetUp() override {
    WordDbTest::SetUp();
    packageWords({}, fwtest::builtInRows(3));
  }

  int run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    return runWordsCommand(args, out_, err_);
  }

  std::string listed() {
    EXPECT_EQ(run({"list"}), 0) << err_.str();
    return out_.str();
  }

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
  ASSERT_EQ(run({"add", "  pear ", "quả lê"}), 0);
  EXPECT_EQ(listed(), "1\tapple\tquả táo\n2\tpear\tquả lê\n");

  ASSERT_EQ(run({"remove", "1"}), 0) << err_.str();
  EXPECT_THAT(out_.str(), HasSubstr("apple"));
  EXPECT_EQ(listed(), "2\tpear\tquả lê\n");
}

TEST_F(WordsCliTest, TextThatLooksLikeSqlIsStoredAsItIs) {
  const std::string hostile = "x', ''); drop table learnword; --";
  ASSERT_EQ(run({"add", hostile, "nghĩa"}), 0) << err_.str();
  EXPECT_EQ(listed(), "1\t" + hostile + "\tnghĩa\n");
}

struct BadId {
  std::string id;
  int exit;
  std::string message;
};

void PrintTo(const BadId& c, std::ostream* os) { *os << "ID \"" << c.id << "\""; }

class RemoveBadIdTest : public WordsCliTest, public testing::WithParamInterface<BadId> {};

TEST_P(RemoveBadIdTest, SaysWhatIsWrongAndChangesNothing) {
  ASSERT_EQ(run({"add", "apple", "quả táo"}), 0);
  EXPECT_EQ(run({"remove", GetParam().id}), GetParam().exit);
  EXPECT_THAT(err_.str(), HasSubstr(GetParam().message));
  EXPECT_EQ(listed(), "1\tapple\tquả táo\n");
}

INSTANTIATE_TEST_SUITE_P(
    Ids, RemoveBadIdTest,
    testing::Values(BadId{"42", 1, "không có từ nào có ID 42"},
                    BadId{"abc", 2, "ID phải là một số nguyên dương"},
                    BadId{"1x", 2, "\"1x\""}, BadId{"-1", 2, "\"-1\""},
                    BadId{"0", 2, "\"0\""}, BadId{"", 2, "ID phải"},
                    BadId{"99999999999999999999", 2, "ID phải"}),
    [](const testing::TestParamInfo<BadId>& info) { return "Case" + std::to_string(info.index); });

TEST_F(WordsCliTest, WrongCommandLinesShowUsage) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {}, {"fly"}, {"add", "only-word"}, {"add", "", "nghĩa"}, {"add", "w", " "},
           {"add", "w", "\xC3"}, {"import"}, {"list", "extra"}, {"remove"}}) {
    EXPECT_EQ(run(args), 2);
    EXPECT_THAT(err_.str(), HasSubstr("Cách dùng: fernwick words")) << testing::PrintToString(args);
  }
  EXPECT_EQ(listed(), "Chưa có từ nào của bạn.\n");
}

TEST_F(WordsCliTest, ImportsQuotedFieldsCommasAndWindowsLineEnds) {
  ASSERT_EQ(run({"add", "first", "đầu tiên"}), 0);
  const auto file = csv(
      "\xEF\xBB\xBFword,meaning\r\n"
      "apple,quả táo\r\n"
      "\"ice cream\",\"kem, loại ngọt\"\r\n"
      "\r\n"
      "quote,\"dấu \"\"nháy\"\"\"\r\n");
  ASSERT_EQ(run({"import", file.string()}), 0) << err_.str();
  EXPECT_THAT(out_.str(), HasSubstr("Đã nhập 3 từ"));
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
  ASSERT_EQ(run({"add", "first", "đầu tiên"}), 0);
  const auto file = csv(c.text);

  EXPECT_EQ(run({"import", file.string()}), 1);
  EXPECT_THAT(err_.str(), HasSubstr(file.string() + ", dòng " + std::to_string(c.line) + ": "));
  EXPECT_THAT(err_.str(), HasSubstr(c.problem));
  EXPECT_THAT(err_.str(), HasSubstr("Không có từ nào được nhập."));
  EXPECT_EQ(listed(), "1\tfirst\tđầu tiên\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImportBadCsvTest,
    testing::Values(
        BadCsv{"MissingColumn", "word,meaning\napple,quả táo\npear\nplum,mận\n", 3,
               "thiếu cột meaning"},
        BadCsv{"EmptyWord", "word,meaning\napple,quả táo\n  ,mận\n", 3, "từ (word) bị trống"},
        BadCsv{"EmptyMeaning", "word,meaning\napple,\"\"\n", 2, "nghĩa (meaning) bị trống"},
        BadCsv{"ExtraColumn", "word,meaning\napple,quả táo,thêm\n", 2, "có 3 cột"},
        BadCsv{"NotUtf8", "word,meaning\napple,quả táo\nplum,m\xE1n\n", 3, "UTF-8"},
        BadCsv{"Utf16", std::string("\xFF\xFEw\0o\0r\0d\0", 10), 1, "UTF-8"},
        BadCsv{"UnclosedQuote", "word,meaning\napple,quả táo\nplum,\"mận\n", 3,
               "chưa được đóng"},
        BadCsv{"QuoteInsideField", "word,meaning\nap\"ple,quả táo\n", 2, "dấu ngoặc kép"},
        BadCsv{"LineAfterMultiLineField", "word,meaning\nnote,\"dòng một\ndòng hai\"\nplum\n", 4,
               "thiếu cột meaning"},
        BadCsv{"EmptyFile", "", 1, "tệp trống"},
        BadCsv{"BadHeader", "word\napple,quả táo\n", 1, "dòng tiêu đề"}),
    [](const testing::TestParamInfo<BadCsv>& info) { return info.param.name; });

TEST_F(WordsCliTest, ImportOfAMissingFileFails) {
  EXPECT_EQ(run({"import", (root_ / "nope.csv").string()}), 1);
  EXPECT_THAT(err_.str(), HasSubstr("không mở được tệp"));
}

TEST_F(WordsCliTest, UnavailableDatabaseIsAClearErrorNotACrash) {
  fs::remove(packagedZip());
  EXPECT_EQ(run({"list"}), 1);
  EXPECT_THAT(err_.str(), HasSubstr("Lỗi: không làm được với cơ sở dữ liệu từ"));
  EXPECT_FALSE(fs::exists(dbPath()));
}

}  // namespace
