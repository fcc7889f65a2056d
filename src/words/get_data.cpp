// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/get_data.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/error_text.h"
#include "engine/log.h"
#include "storage/ghi_log.h"
#include "words/conn.h"
#include "words/default_learn_word.h"

namespace {

// Draws random words for the games. The user's own table is queried first and the built-in table
// then supplies the number still lacking, while the third query reads built-in rows only. Built-in
// rows pass through Default_LearnWord::castList, so callers see one type whichever table a word
// came from. Each result vector is declared outside the try block: when a later step throws, the
// failure is logged and the words gathered up to then are still returned.
const char* const kDatabase = "tudien";
const char* const kFailureLog = "laycsdl";

// The fixed statements; each is followed directly by the decimal row limit.
const char* const kUserWords = "select * from learnword order by RANDOM() limit ";
const char* const kBuiltInWords = "select * from default_learnword order by RANDOM() limit ";
// SQLite's length() counts the characters of a text value, not its bytes, so a composed accented
// letter counts once. A NULL gives NULL, and the comparison then leaves the row out.
const char* const kUserWordsShort =
    "select * from learnword  where length(LEARNWORD_MEAN)<13  order by RANDOM() limit ";
const char* const kBuiltInWordsShort =
    "select * from default_learnword  where length(DEFAULT_LEARNWORD_MEAN)<13 order by "
    "RANDOM() limit ";
const char* const kBuiltInMeanings =
    "select * from default_learnword  where length(DEFAULT_LEARNWORD_MEAN)<13  order by "
    "RANDOM() limit ";

// Turns a null connection into an exception, so that a missing database ends in the same catch
// blocks as a failing statement.
device::SqliteConnection& connection() {
  device::SqliteConnection* conn = Conn::getConnection(kDatabase);
  if (!conn) throw std::runtime_error("no connection to the word database");
  return *conn;
}

// The limit is always a number from the code, appended as text to a fixed statement.
std::string withLimit(const char* sql, int limit) {
  // SQLite reads a negative limit as "no limit": never hand it one.
  return sql + std::to_string(std::max(limit, 0));
}

// Joins the parts around a hyphen without a space: "a-b" becomes "ab". The row passed in keeps its
// hyphens.
LearnWord copyWithoutHyphens(const LearnWord& word) {
  LearnWord copy = word;
  std::erase(copy.LEARNWORD_MEAN, '-');
  return copy;
}

// A failure while logging a failure must not reach the game either.
void logFailure(const std::string& trace) {
  try {
    GhiLog::ghiLogFile(kFailureLog, trace);
  } catch (const std::exception& e) {
    engine::log("Cannot write log " + std::string(kFailureLog) + ": " + e.what());
  }
}

// A null pointer stands for an exception that does not derive from std::exception. Call this
// inside the catch block, while that exception is still the current one.
std::string traceOf(const std::exception* e) {
  return e ? engine::stackTrace(*e) : engine::currentErrorTrace();
}

}  // namespace

std::vector<LearnWord> GetData::getListLearnWord(int limit) {
  std::vector<LearnWord> result;
  // Shared by both handlers; the trace is made once and goes to the log file and to the engine
  // log.
  auto onError = [](const std::exception* e) {
    const std::string trace = traceOf(e);
    logFailure(trace);
    engine::log("Loi lay csdl" + (e ? engine::errorMessage(*e) : std::string("unknown error")));
    engine::log("Loi lay csdl" + trace);
  };
  try {
    auto& db = connection();
    const auto rows = db.query<LearnWord>(withLimit(kUserWords, limit));
    const int count = static_cast<int>(rows.size());
    engine::log("List size from real db = " + std::to_string(count));
    if (!rows.empty()) engine::log("word 0 from real db = " + rows.front().toString());
    for (const auto& row : rows) result.push_back(copyWithoutHyphens(row));

    // With limit 10 and 4 user words, 6 built-in words are asked for. A limit of 0 or less gives
    // count 0 and skips this branch.
    if (count < limit) {
      const auto builtIn =
          Default_LearnWord::castList(db.query<Default_LearnWord>(withLimit(kBuiltInWords, limit - count)));
      engine::log("List size from DEFAULT db = " + std::to_string(builtIn.size()));
      for (const auto& word : builtIn) result.push_back(copyWithoutHyphens(word));
    }
  } catch (const std::exception& e) {
    onError(&e);
  } catch (...) {
    onError(nullptr);
  }
  return result;
}

std::vector<LearnWord> GetData::getListLearnWord_SPDD(int limit) {
  std::vector<LearnWord> result;
  try {
    auto& db = connection();
    const auto rows = db.query<LearnWord>(withLimit(kUserWordsShort, limit));
    engine::log("SPDD: List size from real db = " + std::to_string(rows.size()));
    for (const auto& row : rows) {
      result.push_back(copyWithoutHyphens(row));
      engine::log("list of spdd: " + result.back().toString());
    }

    const int count = static_cast<int>(rows.size());
    if (count < limit) {
      // Equals limit - count, since the loop above pushed one copy for each row.
      const int missing = limit - static_cast<int>(result.size());
      const auto builtIn =
          Default_LearnWord::castList(db.query<Default_LearnWord>(withLimit(kBuiltInWordsShort, missing)));
      engine::log("SPDD: List size from DEFAULT db = " + std::to_string(builtIn.size()));
      for (const auto& word : builtIn) result.push_back(copyWithoutHyphens(word));
    }
  } catch (const std::exception& e) {
    logFailure(traceOf(&e));
  } catch (...) {
    logFailure(traceOf(nullptr));
  }
  return result;
}

std::vector<std::string> GetData::getListArraySPDD(int limit) {
  engine::log("limit = " + std::to_string(limit));
  std::vector<std::string> meanings;
  try {
    auto& db = connection();
    const auto rows = db.query<Default_LearnWord>(withLimit(kBuiltInMeanings, limit));
    engine::log("count after get limit = " + std::to_string(rows.size()));
    // Not const, because the loop below moves each meaning out instead of copying it.
    auto words = Default_LearnWord::castList(rows);
    engine::log("SPDD RANDOM: List size from DEFAULT db = " + std::to_string(words.size()));
    meanings.reserve(words.size());
    for (auto& word : words) meanings.push_back(std::move(word.LEARNWORD_MEAN));
  } catch (const std::exception& e) {
    logFailure(traceOf(&e));
  } catch (...) {
    logFailure(traceOf(nullptr));
  }
  return meanings;
}
