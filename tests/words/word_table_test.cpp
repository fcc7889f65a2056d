// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in word table, its checker, and the word database and archive built from it.

#include <gtest/gtest.h>
#include <zip.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "utf8_text.h"
#include "word_package.h"
#include "word_table.h"

namespace {

namespace fs = std::filesystem;
using worddb::WordRow;
using worddb::WordTable;

// Follows the built-in words from their text table to the package. The shipped table is held to
// the rules that the games rely on, and the checker is fed small made-up tables whose errors must
// name the right line. The last part reads SQLite files back: the packaged archive must hold the
// same rows as the table in the source tree, so it has to be built from the current table, and the
// writer and packer are tried on sample rows in a fresh folder per test.
const fs::path kTablePath = fs::path(FERNWICK_SOURCE_DIR) / "data" / "words.tsv";
const fs::path kPackagedArchive = fs::path(FERNWICK_PACKAGE_DIR) / "assets" / "tudien.zip";

// Parsed on the first call and shared by the tests after it, which only read it. Errors stay
// inside the table rather than being thrown, so the other tests still look at the rows that were
// accepted.
const WordTable& shippedTable() {
  static const WordTable table = worddb::loadWordTable(kTablePath);
  return table;
}

// Changes A to Z alone and leaves other bytes as they are, so multibyte UTF-8 letters pass through
// whole.
std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Counts code points, not bytes: "quả táo" is 7 although it takes 10 bytes. The limit of 12 must
// stay in step with the length(...)<13 query in the packaged database test.
bool isShortMeaning(const std::string& text) { return worddb::codePointCount(text) <= 12; }

// A fresh folder per test, removed afterwards.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "fw_words_XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, which is why the pattern is a writable
    // string and is the folder's path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error code, a folder that cannot be removed neither throws nor fails the test.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  fs::path dir_;
};

// ---- The shipped table -----------------------------------------------------------------------

TEST(ShippedWordTable, PassesTheChecker) {
  const WordTable& table = shippedTable();
  // Each error becomes a failure of its own, so one run lists all the bad lines with path and
  // number.
  for (const auto& error : table.errors) ADD_FAILURE() << worddb::describeError(kTablePath, error);
}

// Enough words to cover the everyday core of English (the most frequent thousand base forms).
TEST(ShippedWordTable, HasAtLeast2200Words) { EXPECT_GE(shippedTable().rows.size(), 2200u); }

TEST(ShippedWordTable, WordsAreUniqueIgnoringCase) {
  std::set<std::string> seen;
  for (const WordRow& row : shippedTable().rows) {
    // insert gives false when the lowered word is already there, so "Dog" after "dog" fails at the
    // later line.
    EXPECT_TRUE(seen.insert(lowerAscii(row.word)).second) << "line " << row.line << ": " << row.word;
  }
}

TEST(ShippedWordTable, WordsHoldOnlyLettersSpacesHyphensAndApostrophes) {
  // The spelling game drops one flower per character, and there are flowers only for these.
  for (const WordRow& row : shippedTable().rows) {
    for (const char c : row.word) {
      // Works byte by byte: the bytes of an accented letter lie outside both ranges, so such a
      // word fails too.
      const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      EXPECT_TRUE(letter || c == ' ' || c == '-' || c == '\'') << "line " << row.line << ": " << row.word;
    }
  }
}

TEST(ShippedWordTable, NoMeaningOrTranscriptionIsEmpty) {
  for (const WordRow& row : shippedTable().rows) {
    EXPECT_FALSE(row.mean.empty()) << "line " << row.line;
    EXPECT_FALSE(row.note.empty()) << "line " << row.line;
    EXPECT_FALSE(row.trans.empty()) << "line " << row.line;
  }
}

TEST(ShippedWordTable, HasAtLeast1900ShortMeaningsForTheQuiz) {
  std::size_t shortMeanings = 0;
  for (const WordRow& row : shippedTable().rows) {
    if (isShortMeaning(row.mean)) ++shortMeanings;
  }
  EXPECT_GE(shortMeanings, 1900u);
}

TEST(ShippedWordTable, MeaningsArePrecomposedAndHoldNoHyphen) {
  for (const WordRow& row : shippedTable().rows) {
    for (const std::string* text : {&row.mean, &row.note}) {
      const auto decoded = worddb::decodeUtf8(*text);
      // Stops before the loop, since there is nothing to walk through when the text is not valid
      // UTF-8.
      ASSERT_TRUE(decoded.has_value()) << "line " << row.line;
      for (const char32_t cp : *decoded) {
        EXPECT_NE(cp, U'-') << "line " << row.line << ": " << *text;
        // The range is the block of combining marks. A precomposed "è" is the single U+00E8 and
        // passes, while "e" followed by U+0300 is caught at its second code point.
        EXPECT_FALSE(cp >= 0x0300 && cp <= 0x036F)
            << "line " << row.line << " has a combining accent: " << *text;
      }
    }
  }
}

TEST(ShippedWordTable, ShortMeanIsShownAsAShortNote) {
  // The quiz picks words by the length of `mean` but shows `note` on its buttons.
  for (const WordRow& row : shippedTable().rows) {
    // The rule goes one way: a mean of 7 characters with a note of 13 fails, but a long mean may
    // have a note of any length.
    if (isShortMeaning(row.mean)) {
      EXPECT_TRUE(isShortMeaning(row.note)) << "line " << row.line << ": " << row.note;
    }
  }
}

// ---- The checker -----------------------------------------------------------------------------

constexpr const char* kHeader = "word\tmean\tnote\ttrans\n";
constexpr const char* kGoodBefore = "dog\tcon chó\tcon chó\t/dɒɡ/\n";
constexpr const char* kGoodAfter = "bird\tcon chim\tcon chim\t/bɜːd/\n";

// One broken row and what the checker must say of it. The row has no line end, as the test adds
// it, and the fragment is only a part of the message, so the wording around it may change. The
// name becomes part of the test's name and must be unique and made of letters and digits.
struct BadRowCase {
  const char* name;
  std::string row;       // placed on line 3, between two good rows
  std::string fragment;  // expected in the message
};

class RejectsBadRow : public ::testing::TestWithParam<BadRowCase> {};

TEST_P(RejectsBadRow, NamesTheLineAndKeepsTheGoodRows) {
  const BadRowCase& c = GetParam();
  const WordTable table =
      worddb::parseWordTable(std::string(kHeader) + kGoodBefore + c.row + "\n" + kGoodAfter);
  // Exactly one error: a row must break a single rule, or this count fails. It also has to hold
  // before errors[0] is read.
  ASSERT_EQ(table.errors.size(), 1u);
  EXPECT_EQ(table.errors[0].line, 3);
  EXPECT_NE(table.errors[0].message.find(c.fragment), std::string::npos) << table.errors[0].message;
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].line, 2);
  EXPECT_EQ(table.rows[1].line, 4);
}

// Each row is sound but for one fault. "Dog" has a note of its own, so just the word collides,
// while "puppy" has its own word and mean, so just the note does. "CON CHÓ" against "con chó"
// shows that notes are compared without regard to case, for the accented Ó too. The note that is
// too long has 35 characters against the limit of 30.
INSTANTIATE_TEST_SUITE_P(
    WordTableChecker, RejectsBadRow,
    ::testing::Values(BadRowCase{"ThreeColumns", "cat\tcon mèo\t/kæt/", "found 3"},
                      BadRowCase{"FiveColumns", "cat\tcon mèo\tcon mèo\t/kæt/\textra", "found 5"},
                      BadRowCase{"EmptyLine", "", "empty line"},
                      BadRowCase{"EmptyWord", "\tcon mèo\tcon mèo\t/kæt/", "empty word"},
                      BadRowCase{"EmptyMean", "cat\t\tcon mèo\t/kæt/", "empty mean"},
                      BadRowCase{"EmptyNote", "cat\tcon mèo\t\t/kæt/", "empty note"},
                      BadRowCase{"EmptyTrans", "cat\tcon mèo\tcon mèo\t", "empty trans"},
                      BadRowCase{"DigitInWord", "cat5\tcon mèo\tcon mèo\t/kæt/", "only English letters"},
                      BadRowCase{"AccentInWord", "café\tquán cà phê\tquán cà phê\t/ˈkæf.eɪ/",
                                 "only English letters"},
                      BadRowCase{"LeadingSpaceInWord", " cat\tcon mèo\tcon mèo\t/kæt/", "begin and end"},
                      BadRowCase{"DoubleSpaceInWord", "ice  cream\tkem\tkem\t/aɪs kriːm/", "in a row"},
                      BadRowCase{"DuplicateWordOtherCase", "Dog\tchó săn\tchó săn\t/dɒɡ/",
                                 "duplicate word \"Dog\" (first on line 2)"},
                      BadRowCase{"HyphenInMean", "cat\tcon-mèo\tcon mèo\t/kæt/", "hyphen"},
                      BadRowCase{"HyphenInNote", "cat\tcon mèo\tcon-mèo\t/kæt/", "hyphen"},
                      BadRowCase{"DecomposedAccent", "cat\tcon me\xcc\x80o\tcon mèo\t/kæt/", "precomposed"},
                      BadRowCase{"InvalidUtf8", "cat\tcon m\xff\tcon mèo\t/kæt/", "not valid UTF-8"},
                      BadRowCase{"ForeignCharacter", "cat\tcon mèo!\tcon mèo\t/kæt/", "U+0021"},
                      BadRowCase{"TrailingSpaceInNote", "cat\tcon mèo\tcon mèo \t/kæt/", "trailing space"},
                      BadRowCase{"NoteTooLong", "cat\tcon mèo\tcon mèo nhỏ lông trắng mắt xanh dài\t/kæt/",
                                 "longer than 30"},
                      BadRowCase{"TransWithoutSlashes", "cat\tcon mèo\tcon mèo\tkæt", "between slashes"},
                      BadRowCase{"SameNoteAsOtherWord", "puppy\tchó con\tcon chó\t/ˈpʌp.i/", "line 2"},
                      BadRowCase{"SameNoteOtherCase", "hound\tchó săn\tCON CHÓ\t/haʊnd/", "line 2"}),
    [](const ::testing::TestParamInfo<BadRowCase>& info) { return std::string(info.param.name); });

TEST(WordTableChecker, ReadsRowsInOrderWithTheirLines) {
  // A CR before the line end and a missing final newline are both tolerated.
  const WordTable table = worddb::parseWordTable(
      "word\tmean\tnote\ttrans\r\n"
      "apple\tquả táo\tquả táo\t/ˈæp.əl/\r\n"
      "ice cream\tkem\tkem lạnh\t/ˌaɪs ˈkriːm/\n"
      "o'clock\tgiờ đúng\tgiờ đúng\t/əˈklɒk/");
  // The message is built only when the assertion fails, so errors[0] is not touched for a good
  // table.
  ASSERT_TRUE(table.ok()) << table.errors[0].message;
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0].line, 2);
  EXPECT_EQ(table.rows[0].mean, "quả táo");
  EXPECT_EQ(table.rows[0].trans, "/ˈæp.əl/");
  EXPECT_EQ(table.rows[1].word, "ice cream");
  EXPECT_EQ(table.rows[1].note, "kem lạnh");
  EXPECT_EQ(table.rows[2].line, 4);
  EXPECT_EQ(table.rows[2].word, "o'clock");
}

TEST(WordTableChecker, ReportsEveryBadRowAndAWrongHeader) {
  const WordTable table = worddb::parseWordTable(
      "word\tmeaning\n"
      "apple\tquả táo\tquả táo\t/ˈæp.əl/\n"
      "pear\tquả lê\n"
      "plum\tquả mận\tquả mận\t/plʌm/\n"
      "apple\tquả táo\tquả táo\t/ˈæp.əl/\n");
  ASSERT_EQ(table.errors.size(), 3u);
  EXPECT_EQ(table.errors[0].line, 1);
  EXPECT_EQ(table.errors[1].line, 3);
  EXPECT_EQ(table.errors[2].line, 5);
  EXPECT_EQ(table.rows.size(), 2u);
}

TEST(WordTableChecker, RejectsAnEmptyTable) {
  // A text with no bytes at all and one with a header but no rows are both refused, so an empty
  // table cannot pass as a good one.
  for (const char* text : {"", "word\tmean\tnote\ttrans\n"}) {
    const WordTable table = worddb::parseWordTable(text);
    EXPECT_FALSE(table.ok()) << "\"" << text << "\"";
    EXPECT_TRUE(table.rows.empty());
  }
}

TEST(WordTableChecker, UnreadableFileIsAnError) {
  const WordTable table = worddb::loadWordTable("/nonexistent/words.tsv");
  ASSERT_EQ(table.errors.size(), 1u);
  EXPECT_EQ(table.errors[0].line, 0);
}

TEST(WordTableChecker, DescribesErrorsLikeACompiler) {
  EXPECT_EQ(worddb::describeError("data/words.tsv", {7, "empty mean"}), "data/words.tsv:7: empty mean");
  EXPECT_EQ(worddb::describeError("data/words.tsv", {0, "cannot read the word table"}),
            "data/words.tsv: cannot read the word table");
}

TEST(TopicTable, GivesEveryRowItsTopicAndLevelAndReportsWhatDoesNotFit) {
  const std::string words =
      "word\tmean\tnote\ttrans\n"
      "cat\tcon mèo\tcon mèo\t/kæt/\n"
      "dog\tcon chó\tcon chó\t/dɒɡ/\n";
  {
    // applyTopicTable fills in the rows of the table it is given, so this case and each one below
    // start from a newly parsed table.
    WordTable table = worddb::parseWordTable(words);
    const auto errors =
        worddb::applyTopicTable(table, "word\ttopic\tlevel\ncat\tanimals\tA1\ndog\tanimals\tA2\n");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(table.rows[0].topic, "animals");
    EXPECT_EQ(table.rows[0].level, "A1");
    EXPECT_EQ(table.rows[1].level, "A2");
  }
  const struct {
    const char* topics;
    // Line of the topic table where the first error is expected, or 0 when no line of it is to
    // blame, as for "dog" that is never mentioned.
    int line;
    const char* message;
  } cases[] = {
      {"word\ttopic\ncat\tanimals\tA1\ndog\tanimals\tA1\n", 1, "header"},
      {"word\ttopic\tlevel\ncat\tanimals\tA1\ndog\tpets\tA1\n", 3, "unknown topic \"pets\""},
      {"word\ttopic\tlevel\ncat\tanimals\tC2\ndog\tanimals\tA1\n", 2, "unknown level"},
      {"word\ttopic\tlevel\ncat\tanimals\tA1\ndog\tanimals\n", 3, "3 tab-separated columns"},
      {"word\ttopic\tlevel\ncat\tanimals\tA1\n", 0, "\"dog\" (line 3 of the word table) has no topic"},
      {"word\ttopic\tlevel\ncat\tanimals\tA1\ndog\tanimals\tA1\ncat\tfood\tA1\n", 4,
       "already given on line 2"},
      {"word\ttopic\tlevel\ncat\tanimals\tA1\ndog\tanimals\tA1\nowl\tanimals\tA2\n", 4,
       "not in the word table"},
  };
  for (const auto& c : cases) {
    WordTable table = worddb::parseWordTable(words);
    const auto errors = worddb::applyTopicTable(table, c.topics);
    ASSERT_FALSE(errors.empty()) << c.topics;  // a refused line also leaves its word without a topic
    EXPECT_EQ(errors[0].line, c.line) << c.topics;
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }
}

TEST(Utf8Text, CountsCharactersAndRejectsMalformedText) {
  EXPECT_EQ(worddb::codePointCount("quả táo"), 7u);
  // Three characters in six bytes: two for "đ", three for "ẹ" and one for "p".
  EXPECT_EQ(worddb::codePointCount("đẹp"), 3u);
  EXPECT_EQ(worddb::decodeUtf8("mèo"), std::u32string(U"mèo"));
  // In turn: an overlong form, a surrogate, a sequence cut short, a continuation byte on its own
  // and a five-byte form, none of which UTF-8 allows.
  for (const char* bad : {"\xc0\xaf", "\xed\xa0\x80", "\xe1\xba", "\x80", "\xf8\x88\x80\x80\x80"}) {
    EXPECT_FALSE(worddb::decodeUtf8(bad).has_value()) << bad;
  }
}

// ---- Database and archive --------------------------------------------------------------------

struct Column {
  std::string name;
  std::string type;
  bool notNull;
  bool primaryKey;
  // Compares all four fields, so two vectors of columns are equal only if the columns also come in
  // the same order.
  bool operator==(const Column&) const = default;
};

std::vector<Column> columnsOf(SQLite::Database& db, const std::string& table) {
  std::vector<Column> out;
  SQLite::Statement query(db, "PRAGMA table_info(" + table + ")");
  while (query.executeStep()) {
    out.push_back({query.getColumn("name").getString(), query.getColumn("type").getString(),
                   query.getColumn("notnull").getInt() != 0, query.getColumn("pk").getInt() != 0});
  }
  return out;
}

// Leaves out the tables that SQLite keeps for itself, whose names begin with "sqlite_".
std::set<std::string> userTables(SQLite::Database& db) {
  std::set<std::string> out;
  SQLite::Statement query(db,
                          "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
  while (query.executeStep()) out.insert(query.getColumn(0).getString());
  return out;
}

// Gives the first column of the first row as a number, so it serves for MIN, MAX and the version
// as well as for COUNT.
int countRows(SQLite::Database& db, const std::string& sql) { return db.execAndGet(sql).getInt(); }

// Lists the entry names of an archive and unpacks the entry `tudien.db` into `dir`.
std::vector<std::string> unpackDatabase(const fs::path& archivePath, const fs::path& dir) {
  int code = 0;
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &code);
  if (archive == nullptr) {
    // ASSERT macros need a function that returns void, so the failure is recorded here and an
    // empty list returned.
    ADD_FAILURE() << "cannot open " << archivePath << " (libzip error " << code << ")";
    return {};
  }
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    // Copied at once: the name belongs to the archive and is gone after zip_discard.
    names.emplace_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
  }
  // Without such an entry no file is written; callers notice by comparing the names.
  if (zip_file_t* entry = zip_fopen(archive, "tudien.db", 0)) {
    std::ofstream out(dir / "tudien.db", std::ios::binary);
    char buffer[65536];
    // zip_fread gives 0 at the end of the entry and -1 on an error, and either ends the loop.
    zip_int64_t got = 0;
    while ((got = zip_fread(entry, buffer, sizeof buffer)) > 0) out.write(buffer, got);
    zip_fclose(entry);
  }
  // Closes the archive without writing anything back, which is all that a reader needs.
  zip_discard(archive);
  return names;
}

// Expected columns in order, as name, type, NOT NULL and primary key. The id is not marked NOT
// NULL because the flag reports what the schema declares, and a primary key does not set it.
const std::vector<Column> kLearnWordColumns = {
    {"LEARNWORD_ID", "INTEGER", false, true}, {"LEARNWORD_NAME", "TEXT", true, false},
    {"LEARNWORD_MEAN", "TEXT", true, false},  {"LEARNWORD_TYPE", "TEXT", true, false},
    {"WORD_NAME", "TEXT", true, false},
};
const std::vector<Column> kDefaultLearnWordColumns = {
    {"DEFAULT_LEARNWORD_ID", "INTEGER", false, true}, {"DEFAULT_LEARNWORD_NAME", "TEXT", true, false},
    {"DEFAULT_LEARNWORD_TRANS", "TEXT", true, false}, {"DEFAULT_LEARNWORD_MEAN", "TEXT", true, false},
    {"DEFAULT_LEARNWORD_NOTE", "TEXT", true, false},  {"DEFAULT_LEARNWORD_TOPIC", "TEXT", true, false},
    {"DEFAULT_LEARNWORD_LEVEL", "TEXT", true, false},
};

using PackagedArchive = TempDir;

TEST_F(PackagedArchive, HoldsTheWordDatabaseAtTopLevel) {
  ASSERT_TRUE(fs::exists(kPackagedArchive)) << kPackagedArchive;
  // Equality with a one-name list rules out a folder in front of the name and any second entry.
  EXPECT_EQ(unpackDatabase(kPackagedArchive, dir_), std::vector<std::string>{"tudien.db"});
  ASSERT_TRUE(fs::exists(dir_ / "tudien.db"));

  SQLite::Database db((dir_ / "tudien.db").string(), SQLite::OPEN_READONLY);
  EXPECT_EQ(userTables(db),
            (std::set<std::string>{"default_learnword", "default_learnword_version", "learnword"}));
  EXPECT_EQ(columnsOf(db, "learnword"), kLearnWordColumns);
  EXPECT_EQ(columnsOf(db, "default_learnword"), kDefaultLearnWordColumns);
  // The table for the user's own words is shipped empty.
  EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM learnword"), 0);

  const auto& rows = shippedTable().rows;
  // rows.back() at the end of this test needs at least one row.
  ASSERT_FALSE(rows.empty());
  const int n = static_cast<int>(rows.size());
  // The ids are a primary key and so distinct: n of them with the smallest 1 and the largest n
  // must be 1 to n without a gap. For n = 3 that leaves just 1, 2 and 3.
  EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM default_learnword"), n);
  EXPECT_EQ(countRows(db, "SELECT MIN(DEFAULT_LEARNWORD_ID) FROM default_learnword"), 1);
  EXPECT_EQ(countRows(db, "SELECT MAX(DEFAULT_LEARNWORD_ID) FROM default_learnword"), n);
  // Every built-in row has a topic and a level, and the version is the one the package announces.
  EXPECT_EQ(countRows(db,
                      "SELECT COUNT(*) FROM default_learnword WHERE DEFAULT_LEARNWORD_TOPIC = '' OR "
                      "DEFAULT_LEARNWORD_LEVEL NOT IN ('A1', 'A2', 'B1+')"),
            0);
  std::ifstream announced(kPackagedArchive.parent_path() / "tudien.version");
  int version = 0;
  ASSERT_TRUE(announced >> version);
  EXPECT_GT(version, 0);
  EXPECT_EQ(countRows(db, "SELECT version FROM default_learnword_version"), version);

  // SQLite's length() counts characters: it must agree with the table's count of short meanings.
  int shortMeanings = 0;
  for (const WordRow& row : rows) shortMeanings += isShortMeaning(row.mean) ? 1 : 0;
  EXPECT_EQ(countRows(db,
                      "SELECT COUNT(*) FROM default_learnword "
                      "WHERE length(DEFAULT_LEARNWORD_MEAN)<13"),
            shortMeanings);

  // The row with id n must be the last of the table, which ties the ids to the order of the rows:
  // the first row has id 1.
  SQLite::Statement last(db, "SELECT * FROM default_learnword WHERE DEFAULT_LEARNWORD_ID = ?");
  last.bind(1, n);
  ASSERT_TRUE(last.executeStep());
  EXPECT_EQ(last.getColumn("DEFAULT_LEARNWORD_NAME").getString(), rows.back().word);
  EXPECT_EQ(last.getColumn("DEFAULT_LEARNWORD_TRANS").getString(), rows.back().trans);
  EXPECT_EQ(last.getColumn("DEFAULT_LEARNWORD_MEAN").getString(), rows.back().mean);
  EXPECT_EQ(last.getColumn("DEFAULT_LEARNWORD_NOTE").getString(), rows.back().note);
}

using WordPackage = TempDir;

// Fields in order: line, word, mean, note, transcription, topic, level. Mean and note differ in
// the first two rows, so a writer that swapped them would be noticed.
std::vector<WordRow> sampleRows() {
  return {{2, "apple", "quả táo", "quả táo đỏ", "/ˈæp.əl/", "food", "A1"},
          {3, "ice cream", "kem", "kem lạnh", "/ˌaɪs ˈkriːm/", "food", "A1"},
          {4, "o'clock", "giờ đúng", "giờ đúng", "/əˈklɒk/", "time", "A1"}};
}

TEST_F(WordPackage, WritesRowsInOrderAndReplacesAnOlderDatabase) {
  const fs::path dbPath = dir_ / "tudien.db";
  worddb::writeWordDatabase(sampleRows(), dbPath);
  // Writes two of the rows in reverse over the first database. "ice cream" must then get id 1
  // although its line number is the higher one, so ids follow the order given, not the lines.
  worddb::writeWordDatabase({sampleRows()[1], sampleRows()[0]}, dbPath);
  worddb::packWordArchive(dbPath, dir_ / "tudien.zip");

  // Nothing but the two results is left beside them.
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir_)) files.insert(entry.path().filename());
  // A temporary file left by the writer or the packer would show up here as an extra name.
  EXPECT_EQ(files, (std::set<std::string>{"tudien.db", "tudien.zip"}));

  SQLite::Database db(dbPath.string(), SQLite::OPEN_READONLY);
  SQLite::Statement query(db,
                          "SELECT DEFAULT_LEARNWORD_ID, DEFAULT_LEARNWORD_NAME, "
                          "DEFAULT_LEARNWORD_MEAN, DEFAULT_LEARNWORD_NOTE "
                          "FROM default_learnword ORDER BY DEFAULT_LEARNWORD_ID");
  ASSERT_TRUE(query.executeStep());
  EXPECT_EQ(query.getColumn(0).getInt(), 1);
  EXPECT_EQ(query.getColumn(1).getString(), "ice cream");
  EXPECT_EQ(query.getColumn(2).getString(), "kem");
  EXPECT_EQ(query.getColumn(3).getString(), "kem lạnh");
  ASSERT_TRUE(query.executeStep());
  EXPECT_EQ(query.getColumn(0).getInt(), 2);
  EXPECT_EQ(query.getColumn(1).getString(), "apple");
  // There is no third row, so "o'clock" of the first write is gone. Reaching the end also finishes
  // the query and releases its read lock, which could otherwise block the insert below.
  EXPECT_FALSE(query.executeStep());

  // A user word can be saved into the shipped empty table with only its name and meaning.
  SQLite::Database writable(dbPath.string(), SQLite::OPEN_READWRITE);
  // All columns of this table but the id are NOT NULL, so the insert works only while the schema
  // gives defaults to the two that are left out.
  writable.exec("INSERT INTO learnword (LEARNWORD_NAME, LEARNWORD_MEAN) VALUES ('cat', 'mèo')");
  EXPECT_EQ(countRows(writable, "SELECT LEARNWORD_ID FROM learnword"), 1);
}

TEST_F(WordPackage, FailedWriteLeavesTheOldDatabaseWhole) {
  const fs::path dbPath = dir_ / "tudien.db";
  worddb::writeWordDatabase(sampleRows(), dbPath);
  // A folder in the way of the temporary file makes the next write fail before the rename.
  fs::create_directories(dir_ / "tudien.db.tmp" / "blocker");
  // The folder has another inside it, so a plain remove could not clear it out of the way either.
  EXPECT_ANY_THROW(worddb::writeWordDatabase({sampleRows()[0]}, dbPath));

  SQLite::Database db(dbPath.string(), SQLite::OPEN_READONLY);
  // Three rows are those of the first write; the failed one would have left a single row.
  EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM default_learnword"), 3);
}

TEST_F(WordPackage, PackingAMissingDatabaseFailsAndMakesNoArchive) {
  EXPECT_THROW(worddb::packWordArchive(dir_ / "missing.db", dir_ / "tudien.zip"), std::runtime_error);
  EXPECT_FALSE(fs::exists(dir_ / "tudien.zip"));
  // Neither the archive nor its temporary file may remain after the failure.
  EXPECT_FALSE(fs::exists(dir_ / "tudien.zip.tmp"));
}

TEST_F(WordPackage, ArchiveUnpacksToTheSameDatabase) {
  const fs::path dbPath = dir_ / "tudien.db";
  worddb::writeWordDatabase(sampleRows(), dbPath);
  worddb::packWordArchive(dbPath, dir_ / "tudien.zip");
  // The entry has the same name as the original, so unpacking beside it would overwrite the file
  // it is compared with.
  const fs::path unpacked = dir_ / "unpacked";
  fs::create_directories(unpacked);
  EXPECT_EQ(unpackDatabase(dir_ / "tudien.zip", unpacked), std::vector<std::string>{"tudien.db"});

  std::ifstream a(dbPath, std::ios::binary), b(unpacked / "tudien.db", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being read as the declaration
  // of a function.
  const std::string original((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
  const std::string copy((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
  // Two files that could not be opened would give two empty strings, which are equal; this keeps
  // such a run from passing.
  EXPECT_FALSE(original.empty());
  EXPECT_EQ(original, copy);
}

}  // namespace
