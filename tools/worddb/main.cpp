// SPDX-License-Identifier: GPL-3.0-or-later
// fernwick-worddb IN.tsv OUT_DIR [TOPICS.tsv VERSION_FILE]: checks the built-in word table (and
// the topic table that gives each row a topic and a level) and writes OUT_DIR/tudien.db,
// OUT_DIR/tudien.zip (the archive that the app package ships) and OUT_DIR/tudien.version (the
// built-in words' version, read at start to tell whether a player's copy is older). Any bad row
// fails the build with its line number.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "word_package.h"
#include "word_table.h"

namespace {

bool readAll(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  out = content.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::cerr << "usage: fernwick-worddb IN.tsv OUT_DIR [TOPICS.tsv VERSION_FILE]\n";
    return 2;
  }
  const std::filesystem::path input = argv[1];
  const std::filesystem::path outDir = argv[2];

  worddb::WordTable table = worddb::loadWordTable(input);
  if (!table.ok()) {
    for (const auto& error : table.errors) {
      std::cerr << worddb::describeError(input, error) << "\n";
    }
    std::cerr << "fernwick-worddb: " << table.errors.size()
              << " problem(s) in the word table; no database written\n";
    return 1;
  }

  int version = 0;
  if (argc == 5) {
    const std::filesystem::path topics = argv[3];
    std::string text, versionText;
    if (!readAll(topics, text)) {
      std::cerr << topics.string() << ": cannot read the topic table\n";
      return 1;
    }
    const auto errors = worddb::applyTopicTable(table, text);
    for (const auto& error : errors) std::cerr << worddb::describeError(topics, error) << "\n";
    if (!errors.empty()) {
      std::cerr << "fernwick-worddb: " << errors.size()
                << " problem(s) in the topic table; no database written\n";
      return 1;
    }
    std::istringstream in(readAll(argv[4], versionText) ? versionText : std::string());
    if (!(in >> version) || version <= 0) {
      std::cerr << argv[4] << ": expected the built-in words' version, a whole number above 0\n";
      return 1;
    }
  }

  try {
    std::filesystem::create_directories(outDir);
    const auto dbPath = outDir / worddb::kArchiveEntryName;
    worddb::writeWordDatabase(table.rows, dbPath, version);
    worddb::packWordArchive(dbPath, outDir / "tudien.zip");
    std::ofstream(outDir / "tudien.version") << version << "\n";
  } catch (const std::exception& e) {
    std::cerr << "fernwick-worddb: " << e.what() << "\n";
    return 1;
  }
  std::cout << "fernwick-worddb: " << table.rows.size() << " words written to "
            << (outDir / "tudien.zip").string() << "\n";
  return 0;
}
