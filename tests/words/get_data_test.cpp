// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/get_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "words/conn.h"
#include "words/default_learn_word.h"
#include "words/word_db_fixture.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

// Runs the GetData queries on a packaged test database and checks the words returned, the exact
// SQL sent and the lines logged. The word queries take the player's rows from learnword first and
// fill what is left of the limit from default_learnword, while the array query reads
// default_learnword alone. Tests that need rows package them before they query, because the
// database is made from the package. Failures are looked for both in the platform log and in the
// laycsdl log in the app folder.
std::vector<std::string> names(const std::vector<LearnWord>& words) {
  std::vector<std::string> out;
  for (const auto& w : words) out.push_back(w.LEARNWORD_NAME);
  return out;
}

// rfind with position 0 can match only at the very start, so a name that holds the prefix further
// on is not counted.
int countWithPrefix(const std::vector<LearnWord>& words, const std::string& prefix) {
  return static_cast<int>(std::count_if(words.begin(), words.end(), [&](const LearnWord& w) {
    return w.LEARNWORD_NAME.rfind(prefix, 0) == 0;
  }));
}

using GetDataTest = fwtest::WordDbTest;

// The expected user count is the smaller of userWords and limit, and built-in words make up the
// rest: 3 user words with limit 5 leave 5 - 3 = 2.
struct TopUpCase {
  int userWords;
  int limit;
  int expectedUser;
  int expectedBuiltIn;
  std::vector<std::string> statements;
};

void PrintTo(const TopUpCase& c, std::ostream* os) { *os << c.userWords << " user words, limit " << c.limit; }

class TopUpTest : public GetDataTest, public testing::WithParamInterface<TopUpCase> {};

TEST_P(TopUpTest, UserWordsComeFirstAndBuiltInWordsFillTheRest) {
  const auto& c = GetParam();
  // Twenty built-in rows are more than any limit used here, so the second table never runs short.
  packageWords(fwtest::userRows(c.userWords), fwtest::builtInRows(20));
  auto& statements = traceStatements();

  const auto words = GetData::getListLearnWord(c.limit);
  // Fatal on a mismatch, as the loop below indexes the first expectedUser words.
  ASSERT_EQ(static_cast<int>(words.size()), c.expectedUser + c.expectedBuiltIn);
  EXPECT_EQ(countWithPrefix(words, "user"), c.expectedUser);
  // Order inside the user block is random, so only the block's place at the front can be checked.
  for (int i = 0; i < c.expectedUser; ++i) EXPECT_THAT(words[i].LEARNWORD_NAME, HasSubstr("user"));
  // Comparing the whole list also proves that no second query is sent once the user words fill the
  // limit.
  EXPECT_EQ(statements, c.statements);
  EXPECT_TRUE(engine::platformLog().contains("List size from real db = " + std::to_string(c.expectedUser)));
  // When no built-in words are needed the line must be missing altogether, not present with a size
  // of 0.
  EXPECT_EQ(
      engine::platformLog().contains("List size from DEFAULT db = " + std::to_string(c.expectedBuiltIn)),
      c.expectedBuiltIn > 0);
  EXPECT_EQ(engine::platformLog().contains("word 0 from real db = [LearnWord: "), c.expectedUser > 0);
}

// The last case is the boundary: exactly 5 user words for a limit of 5 leave nothing to fill, so
// default_learnword is not queried.
INSTANTIATE_TEST_SUITE_P(
    Counts, TopUpTest,
    testing::Values(TopUpCase{3,
                              5,
                              3,
                              2,
                              {"select * from learnword order by RANDOM() limit 5",
                               "select * from default_learnword order by RANDOM() limit 2"}},
                    TopUpCase{0,
                              5,
                              0,
                              5,
                              {"select * from learnword order by RANDOM() limit 5",
                               "select * from default_learnword order by RANDOM() limit 5"}},
                    TopUpCase{7, 5, 5, 0, {"select * from learnword order by RANDOM() limit 5"}},
                    TopUpCase{5, 5, 5, 0, {"select * from learnword order by RANDOM() limit 5"}}),
    [](const testing::TestParamInfo<TopUpCase>& info) {
      return std::to_string(info.param.userWords) + "UserWordsLimit" + std::to_string(info.param.limit);
    });

TEST_F(GetDataTest, HyphensLeaveTheMeaningAndNothingElse) {
  packageWords({{"well-known", "nổi-tiếng-lắm", "tính-từ", "w-n"}},
               {{"built-in", "/b-i/", "có-sẵn", "cài-sẵn"}});
  // One row in each table and a limit of 2 fix the order despite RANDOM(): the user word is first,
  // the built-in word second.
  const auto words = GetData::getListLearnWord(2);
  ASSERT_EQ(words.size(), 2u);

  EXPECT_EQ(words[0].LEARNWORD_NAME, "well-known");
  EXPECT_EQ(words[0].LEARNWORD_MEAN, "nổitiếnglắm");
  EXPECT_EQ(words[0].LEARNWORD_TYPE, "tính-từ");
  EXPECT_EQ(words[0].WORD_NAME, "w-n");

  // Built-in words: the note column is the meaning shown, the mean column goes to the type.
  EXPECT_EQ(words[1].LEARNWORD_NAME, "built-in");
  EXPECT_EQ(words[1].LEARNWORD_MEAN, "càisẵn");
  EXPECT_EQ(words[1].LEARNWORD_TYPE, "có-sẵn");
  EXPECT_EQ(words[1].WORD_NAME, "");
  EXPECT_EQ(words[1].LEARNWORD_ID, 1);
}

// Twelve and thirteen characters, each letter two bytes: length() must count characters.
const std::string k12 = "áááááááááááá";
const std::string k13 = k12 + "á";

TEST_F(GetDataTest, ShortMeaningQueriesKeepAtMostTwelveCharacters) {
  // The length filter looks at the mean column, while the meaning shown for a built-in word is its
  // note. So builtShort passes with a note of 42 characters, and builtLong is dropped although its
  // note is short.
  const std::string longNote(40, 'n');
  packageWords({{"userShort", k12}, {"userLong", k13}},
               {{"builtShort", "", k12, longNote + "-x"}, {"builtLong", "", k13, "ngắn"}});
  auto& statements = traceStatements();

  const auto spdd = GetData::getListLearnWord_SPDD(5);
  EXPECT_THAT(names(spdd), ElementsAre("userShort", "builtShort"));
  EXPECT_EQ(spdd[1].LEARNWORD_MEAN, longNote + "x");
  EXPECT_THAT(GetData::getListArraySPDD(5), ElementsAre(longNote + "-x"));  // hyphens kept here

  // The SQL is compared letter by letter, double spaces included. The built-in query of the word
  // list asks for 4 because one user word was found for a limit of 5; the array query has no user
  // part and asks for the full 5.
  EXPECT_THAT(statements, ElementsAre("select * from learnword  where length(LEARNWORD_MEAN)<13  order by "
                                      "RANDOM() limit 5",
                                      "select * from default_learnword  where "
                                      "length(DEFAULT_LEARNWORD_MEAN)<13 order by RANDOM() limit 4",
                                      "select * from default_learnword  where "
                                      "length(DEFAULT_LEARNWORD_MEAN)<13  order by RANDOM() limit 5"));
  const auto& log = engine::platformLog();
  EXPECT_TRUE(log.contains("SPDD: List size from real db = 1"));
  // Two words came back, but only one entry of this kind may be logged.
  EXPECT_EQ(log.count("list of spdd: [LearnWord: "), 1u);
  EXPECT_TRUE(log.contains("SPDD: List size from DEFAULT db = 1"));
  EXPECT_TRUE(log.contains("limit = 5"));
  EXPECT_TRUE(log.contains("count after get limit = 1"));
  EXPECT_TRUE(log.contains("SPDD RANDOM: List size from DEFAULT db = 1"));
}

TEST_F(GetDataTest, MeaningPoolIsLimited) {
  // With 30 rows on hand, the limits of 12 and 7 are what cut the results.
  packageWords({}, fwtest::builtInRows(30));
  EXPECT_EQ(GetData::getListArraySPDD(12).size(), 12u);
  EXPECT_EQ(GetData::getListLearnWord_SPDD(7).size(), 7u);
}

TEST_F(GetDataTest, RandomOrderComesFromTheDatabase) {
  packageWords(fwtest::userRows(40), {});
  std::vector<std::vector<std::string>> draws;
  // The limit equals the number of rows, so every draw holds the same 40 words and only their
  // order can differ.
  for (int i = 0; i < 5; ++i) draws.push_back(names(GetData::getListLearnWord(40)));
  for (const auto& d : draws) EXPECT_EQ(d.size(), 40u);
  // 5 identical orders of 40 rows would mean the order is not random.
  EXPECT_FALSE(std::all_of(draws.begin(), draws.end(), [&](const auto& d) { return d == draws[0]; }));
}

// The program's --seed reaches the word queries: a seeded run draws the same words in the same
// order as the last run with that seed, also when the connection was open before the seed came.
TEST_F(GetDataTest, SeededConnectionDrawsTheSameWordsEveryRun) {
  packageWords(fwtest::userRows(3), fwtest::builtInRows(60));
  // Each run starts without a connection, and openFirst decides whether the seed meets an open one
  // or is set before the first query opens it. A limit of 10 with 3 user words needs 7 built-in
  // ones, so a run covers three random statements: two for the words and one for the meanings.
  auto run = [](bool openFirst) {
    Conn::reset();
    if (openFirst) Conn::getConnection("tudien");
    Conn::setRandomSeed(42);
    std::vector<std::string> drawn = names(GetData::getListLearnWord(10));
    for (auto& m : GetData::getListArraySPDD(10)) drawn.push_back(m);
    return drawn;
  };
  const auto first = run(false);
  EXPECT_EQ(run(false), first);
  EXPECT_EQ(run(true), first);
  // The seed is set through a static call and would reach later tests, so it is cleared before the
  // connection is dropped.
  Conn::setRandomSeed(std::nullopt);
  Conn::reset();
}

// SQLite reads a negative limit as "no limit": a caller's mistake must not hand out the table.
TEST_F(GetDataTest, NegativeLimitReturnsNothing) {
  // Both tables hold rows, so an empty result can only come from the limit.
  packageWords(fwtest::userRows(4), fwtest::builtInRows(4));
  EXPECT_TRUE(GetData::getListLearnWord(-1).empty());
  EXPECT_TRUE(GetData::getListLearnWord_SPDD(-1).empty());
  EXPECT_TRUE(GetData::getListArraySPDD(-1).empty());
}

TEST_F(GetDataTest, UnavailableDatabaseLogsOneEntryPerCall) {
  // No package archive: no connection.
  EXPECT_TRUE(GetData::getListLearnWord(5).empty());
  EXPECT_EQ(fwtest::logLines(appFolder(), "laycsdl").size(), 1u);
  EXPECT_TRUE(engine::platformLog().contains("Loi lay csdlno connection to the word database"));
  EXPECT_TRUE(
      engine::platformLog().contains("Loi lay csdlstd::runtime_error: no connection to the word database"));

  // Cleared so that the lines of the first call cannot satisfy or spoil the check below: the two
  // SPDD queries must write nothing like them to the platform log.
  engine::platformLog().clear();
  EXPECT_TRUE(GetData::getListLearnWord_SPDD(5).empty());
  EXPECT_TRUE(GetData::getListArraySPDD(5).empty());
  EXPECT_FALSE(engine::platformLog().contains("Loi lay csdl"));
  const auto lines = fwtest::logLines(appFolder(), "laycsdl");
  // The log file was not cleared, so it holds the entry of the first call plus one for each of the
  // two SPDD calls.
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& line : lines)
    EXPECT_THAT(line, HasSubstr(": std::runtime_error: no connection to the word database"));
}

TEST_F(GetDataTest, MissingTableIsLoggedAndTheCallerGoesOn) {
  packageWords({}, {});
  // Dropped through the shared connection that GetData uses. learnword still exists but is empty,
  // so getListLearnWord gets past its first query and fails on the built-in one.
  Conn::getConnection("tudien")->execute("drop table default_learnword");

  EXPECT_TRUE(GetData::getListLearnWord(5).empty());
  EXPECT_TRUE(GetData::getListArraySPDD(5).empty());
  const auto lines = fwtest::logLines(appFolder(), "laycsdl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], HasSubstr("no such table: default_learnword"));
}

TEST(WordRecordTest, BuiltInRowConvertsAndPrints) {
  // The conversion puts the last field into the meaning and the fourth into the type, drops the
  // pronunciation and leaves WORD_NAME empty. The hyphen in the meaning survives it, so removing
  // hyphens is not the conversion's work.
  const Default_LearnWord d{7, "apple", "/ˈæp.əl/", "quả táo", "trái-táo"};
  const LearnWord w = static_cast<LearnWord>(d);
  EXPECT_EQ(w, (LearnWord{7, "apple", "trái-táo", "quả táo", ""}));
  // MEAN and TYPE show the values as converted, so the text matches that of the LearnWord below.
  EXPECT_EQ(d.toString(), "[DefaultLearnWord: ID=7, NAME=apple,  MEAN=trái-táo, TYPE=quả táo, WORD_NAME=]");
  EXPECT_EQ(w.toString(),
            "[LearnWord: LEARNWORD_ID=7, LEARNWORD_NAME=apple,  LEARNWORD_MEAN=trái-táo, "
            "LEARNWORD_TYPE=quả táo, WORD_NAME=]");

  const auto list = Default_LearnWord::castList({d, {8, "pear", "", "lê", "quả lê"}});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].LEARNWORD_NAME, "pear");
  EXPECT_EQ(list[1].LEARNWORD_MEAN, "quả lê");
}

}  // namespace
