// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding and, when the player asks for it, mending damaged data files: the record files under
// thongtin/ and the word database tudien.db. Nothing here runs by itself; the check screen lists
// what findDamage() reports and offers a repair button.
//
// A repair keeps a dated copy of each damaged file beside it ("<name>.hong-YYYYMMDD-HHMMSS"),
// then:
// - a record file: every line that parses keeps its value, every other line (a missing one
//   included) gets its default; a folder or a pipe in the file's place is moved to the dated
//   name and the file written with its defaults;
// - tudien.db: a fresh copy is unpacked from the app package and the player's own words that
//   can still be read from the damaged one are added to it.

#include <string>
#include <vector>

namespace selfcheck {

struct DamagedFile {
  std::string name;  // "thongtin.txt", "tudien.db", ...
  std::string path;
  std::string problem;        // for the log
  std::vector<int> badLines;  // record files: the lines that do not parse (1-based)
  bool isDatabase = false;
};

struct RepairReport {
  std::vector<std::string> repaired;  // file names
  std::vector<std::string> failed;    // "name: why"
  std::vector<std::string> copies;    // paths of the dated copies
  int wordsCarried = 0;               // own words moved to the fresh word database
  int wordsLost = 0;                  // own words that could not be read or added
};

class DataRepair {
 public:
  // Every damaged data file, record files first. A missing file is not damaged: it is made
  // with its defaults when first used.
  static std::vector<DamagedFile> findDamage();
  // Whether the word database answers a real query: "" when it does, else the problem. Checks
  // SQLite's quick check, both word tables and a random-word query through the shared connection.
  static std::string wordDatabaseProblem();
  // Repairs each file of the list.
  static RepairReport repair(const std::vector<DamagedFile>& damaged);
};

}  // namespace selfcheck
