// SPDX-License-Identifier: GPL-3.0-or-later
#include "selfcheck/data_repair.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>
#include <stdexcept>

#include "audio/audio_manager.h"
#include "device/sqlite_mapper.h"
#include "engine/log.h"
#include "progress/record_files.h"
#include "storage/folders.h"
#include "storage/line_reader.h"
#include "storage/path_app.h"
#include "storage/thao_tac_file.h"
#include "words/conn.h"
#include "words/db_helper.h"
#include "words/get_data.h"
#include "words/user_word_store.h"

namespace selfcheck {

namespace {

// Finds damaged record files and a damaged word database, and rebuilds each from what can still be
// read. Finding and repairing share recordLayouts, valueText and presence, so a line that counts
// as damaged is also one that a repair replaces by its default. A repair first reads the usable
// content into memory, then keeps the dated copy, and only then writes under the old name; a
// failure while reading or copying therefore leaves the original in place. Files are repaired
// independently, and their outcomes are collected in one RepairReport.
const char* const kDatabase = "tudien";

// One record file: its name, default lines and whether its values are decimals (the volume).
struct RecordLayout {
  const char* name;
  // The size is also the number of lines the file is expected to hold; both the search and the
  // repair read that many.
  std::vector<std::string> defaults;
  bool isVolume = false;
};

const std::vector<RecordLayout>& recordLayouts() {
  static const std::vector<RecordLayout> layouts = {
      {"thongtin.txt", {"0", "0", "0"}},
      {"muatien.txt", {"0", "0", "0"}},
      {"muatimer.txt", {"0", "0", "0"}},
      {"setvatpham.txt", {"1", "0"}},
      {"info.txt", {"0"}},
      {"amthanhtronggame.txt", {"1"}, true},
  };
  return layouts;
}

std::string recordFolder() { return PathApp::getPathFolder() + "thongtin/"; }
std::string databasePath() { return PathApp::getPathFolder() + kDatabase + ".db"; }

// The value of a line as it is written back, or "" when it does not parse.
std::string valueText(const RecordLayout& layout, const std::string& path, int number,
                      const std::string& text) {
  // A parse failure becomes an empty text, which cannot be mistaken for a number because
  // std::to_string never returns one.
  try {
    if (layout.isVolume) return volumeText(parseVolume(text));
    return std::to_string(records::parseRecordLine(path, number, text));
  } catch (const std::exception&) {
    return {};
  }
}

enum class Presence { Missing, RegularFile, Other };

Presence presence(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link is Other even when it leads to a regular file.
  // An error besides ENOENT also gives Other, so a path that cannot be examined is reported
  // instead of being taken for missing.
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? Presence::Missing : Presence::Other;
  return S_ISREG(st.st_mode) ? Presence::RegularFile : Presence::Other;
}

std::string datedName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The stamp needs 15 characters and the closing zero. A second copy within the same second ends
  // in "-2", a third in "-3".
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  std::string name = path + ".hong-" + text;
  // Two repairs within one second keep both copies.
  for (int n = 2; presence(name) != Presence::Missing; ++n)
    name = path + ".hong-" + text + "-" + std::to_string(n);
  return name;
}

// Keeps the damaged file under a dated name: a copy of a regular file, the thing itself
// otherwise (a folder or a pipe cannot be copied and must leave the name free).
std::string keepDatedCopy(const std::string& path) {
  const std::string copy = datedName(path);
  if (presence(path) == Presence::RegularFile) {
    // The original stays under its own name here, unlike after the rename below: repairRecord then
    // replaces it, and repairDatabase has to unlink it.
    storage::replaceWholeFile(copy, storage::readRegularFile(path));
  } else if (::rename(path.c_str(), copy.c_str()) != 0) {
    throw std::runtime_error("Cannot move " + path + " aside: " + std::strerror(errno));
  }
  return copy;
}

// Row types for the queries below: columns() ties a result column's name to a member, which is why
// the counting queries say "as n".
struct Quick {
  std::string quick_check;
  static constexpr auto columns() { return std::tuple{device::column("quick_check", &Quick::quick_check)}; }
};
struct Count {
  std::int64_t n = 0;
  static constexpr auto columns() { return std::tuple{device::column("n", &Count::n)}; }
};
struct OwnWord {
  std::int64_t LEARNWORD_ID = 0;
  std::string LEARNWORD_NAME;
  std::string LEARNWORD_MEAN;
  static constexpr auto columns() {
    return std::tuple{device::column("LEARNWORD_ID", &OwnWord::LEARNWORD_ID),
                      device::column("LEARNWORD_NAME", &OwnWord::LEARNWORD_NAME),
                      device::column("LEARNWORD_MEAN", &OwnWord::LEARNWORD_MEAN)};
  }
};

std::string problemOf(device::SqliteConnection& db) {
  // SQLite answers with the single row "ok" for a sound database and otherwise with rows
  // describing the faults, of which the first is passed on.
  const auto check = db.query<Quick>("PRAGMA quick_check");
  if (check.empty() || check.front().quick_check != "ok")
    return "quick check: " + (check.empty() ? std::string("no answer") : check.front().quick_check);
  // The count is dropped because 0 is normal for a player without own words; the query only has to
  // run without throwing. The built-in table, by contrast, must have rows.
  db.query<Count>("select count(*) as n from learnword");
  const auto builtIn = db.query<Count>("select count(*) as n from default_learnword");
  if (builtIn.empty() || builtIn.front().n == 0) return "the built-in word table is empty";
  return {};
}

// The player's own words that can still be read: all at once, or else one by one.
std::vector<words::NewWord> readableOwnWords(const std::string& path, int& lost) {
  std::vector<words::NewWord> found;
  if (presence(path) != Presence::RegularFile) return found;
  try {
    device::SqliteConnection db(path, device::OpenFlags::ReadOnly);
    try {
      for (const auto& w : db.query<OwnWord>(
               "select LEARNWORD_ID, LEARNWORD_NAME, LEARNWORD_MEAN from learnword order by LEARNWORD_ID"))
        found.push_back({w.LEARNWORD_NAME, w.LEARNWORD_MEAN});
      return found;
    } catch (const std::exception&) {
      // The pass below starts again from id 1, so anything gathered so far would be added twice.
      found.clear();
    }
    // A damaged page loses its rows, not the whole table.
    std::int64_t last = 0;
    try {
      const auto top = db.query<Count>("select max(LEARNWORD_ID) as n from learnword");
      if (!top.empty()) last = top.front().n;
    } catch (const std::exception&) {
      // Without the highest id the probing has no end to aim for, so no words are carried over;
      // lost stays as it was, their number being unknown.
      return found;
    }
    // Bounds the work when the highest id is huge. Ids above this limit are neither read nor
    // counted as lost.
    const std::int64_t kMostProbed = 100000;
    for (std::int64_t id = 1; id <= last && id <= kMostProbed; ++id) {
      try {
        const auto rows = db.query<OwnWord>(
            "select LEARNWORD_ID, LEARNWORD_NAME, LEARNWORD_MEAN from learnword where LEARNWORD_ID = ?", id);
        for (const auto& w : rows) found.push_back({w.LEARNWORD_NAME, w.LEARNWORD_MEAN});
      } catch (const std::exception&) {
        // Counts only reads that failed: an id without a row gives an empty result, so gaps in the
        // numbering are not lost words.
        ++lost;
      }
    }
  } catch (const std::exception& e) {
    // A database that cannot even be opened must not stop its own repair: the caller goes on with
    // the words found so far, possibly none.
    engine::log(std::string("Cannot read own words from the damaged database: ") + e.what());
  }
  return found;
}

void repairRecord(const DamagedFile& d, RepairReport& report) {
  const RecordLayout* layout = nullptr;
  for (const auto& s : recordLayouts())
    if (d.name == s.name) layout = &s;
  // Thrown before anything is touched; repair() turns it into a failed entry.
  if (!layout) throw std::logic_error("not a record file: " + d.name);
  // Starting from the defaults covers both bad and missing lines: muatien.txt with the lines "4"
  // and "x" and no third one is rewritten as 4, 0, 0.
  std::vector<std::string> lines = layout->defaults;
  if (presence(d.path) == Presence::RegularFile) {
    const auto old = records::readRecordLines(d.path, layout->defaults.size());
    for (std::size_t i = 0; i < old.size(); ++i) {
      const std::string value = valueText(*layout, d.path, static_cast<int>(i) + 1, old[i]);
      if (!value.empty()) lines[i] = value;
    }
  }
  report.copies.push_back(keepDatedCopy(d.path));
  std::string content;
  for (const auto& l : lines) content += l + "\n";
  storage::replaceWholeFile(d.path, content);
}

void repairDatabase(const DamagedFile& d, RepairReport& report) {
  Conn::reset();  // the shared connection may hold the damaged file open
  int lost = 0;
  const auto own = readableOwnWords(d.path, lost);
  report.copies.push_back(keepDatedCopy(d.path));
  // A database that was moved aside is already missing here, while a copied one still stands and
  // has to go, or no fresh one would be unpacked.
  if (presence(d.path) != Presence::Missing && ::unlink(d.path.c_str()) != 0)
    throw std::runtime_error("Cannot remove " + d.path + ": " + std::strerror(errno));
  DBHelper helper(kDatabase);  // unpacks a fresh copy, the file being gone
  device::SqliteConnection db(helper.getPathDB(), device::OpenFlags::ReadWrite);
  words::UserWordStore store(db);
  for (const auto& w : own) {
    // Words are added one at a time, so one that the store refuses does not keep the others out.
    try {
      store.add(w);
      ++report.wordsCarried;
    } catch (const std::exception&) {
      ++lost;
    }
  }
  // Adds up both kinds of loss: of 10 words with 2 unreadable and 1 refused by the store, 7 are
  // carried and 3 are lost.
  report.wordsLost += lost;
}

}  // namespace

std::string DataRepair::wordDatabaseProblem() {
  const std::string path = databasePath();
  // Only Other ends the check here; with a missing file it goes on, and the connection decides.
  if (presence(path) == Presence::Other) return path + " is not a regular file";
  device::SqliteConnection* conn = Conn::getConnection(kDatabase);
  if (!conn) return "no connection to " + path;
  try {
    if (std::string problem = problemOf(*conn); !problem.empty()) return problem;
  } catch (const std::exception& e) {
    return e.what();
  }
  // This query absorbs database failures, so an empty list is the only sign of one.
  if (GetData::getListLearnWord(5).empty()) return "the random-word query found no word";
  return {};
}

std::vector<DamagedFile> DataRepair::findDamage() {
  std::vector<DamagedFile> found;
  const std::string folder = recordFolder();
  for (const auto& layout : recordLayouts()) {
    DamagedFile d{layout.name, folder + layout.name, "", {}, false};
    const Presence p = presence(d.path);
    // A missing record file is not damage: it is neither listed nor created by a repair.
    if (p == Presence::Missing) continue;
    if (p == Presence::Other) {
      d.problem = "not a regular file";
      found.push_back(d);
      continue;
    }
    try {
      const auto lines = records::readRecordLines(d.path, layout.defaults.size());
      for (std::size_t i = 0; i < layout.defaults.size(); ++i) {
        // Line numbers count from 1. If only two good lines of thongtin.txt come back, the
        // expected third is missing and badLines becomes {3}.
        if (i >= lines.size() || valueText(layout, d.path, static_cast<int>(i) + 1, lines[i]).empty())
          d.badLines.push_back(static_cast<int>(i) + 1);
      }
      if (!d.badLines.empty()) d.problem = "lines that do not parse";
    } catch (const std::exception& e) {
      d.problem = e.what();
    }
    if (!d.problem.empty()) found.push_back(d);
  }
  const std::string db = databasePath();
  if (presence(db) != Presence::Missing) {
    if (std::string problem = wordDatabaseProblem(); !problem.empty())
      found.push_back({std::string(kDatabase) + ".db", db, problem, {}, true});
  }
  return found;
}

RepairReport DataRepair::repair(const std::vector<DamagedFile>& damaged) {
  RepairReport report;
  for (const auto& d : damaged) {
    try {
      if (d.isDatabase)
        repairDatabase(d, report);
      else
        repairRecord(d, report);
      // Reached only when the whole repair went through, so one pass puts a file in repaired or in
      // failed, not in both. A failed file may still have left an entry in report.copies.
      report.repaired.push_back(d.name);
      engine::log("Repaired " + d.path + " (" + d.problem + ")");
    } catch (const std::exception& e) {
      // The check screen cuts this text at the first colon to show the name, so the name has to
      // come first and contain no colon.
      report.failed.push_back(d.name + ": " + e.what());
      engine::log("Cannot repair " + d.path + ": " + e.what());
    }
  }
  return report;
}

}  // namespace selfcheck
