// fernwick-worddb IN.tsv OUT_DIR: checks the built-in word table and writes OUT_DIR/tudien.db
// and OUT_DIR/tudien.zip (the archive that the app package ships). Any bad row fails the build
// with its line number.

#include <exception>
#include <filesystem>
#include <iostream>

#include "word_package.h"
#include "word_table.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: fernwick-worddb IN.tsv OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path input = argv[1];
  const std::filesystem::path outDir = argv[2];

  const worddb::WordTable table = worddb::loadWordTable(input);
  if (!table.ok()) {
    for (const auto& error : table.errors) {
      std::cerr << worddb::describeError(input, error) << "\n";
    }
    std::cerr << "fernwick-worddb: " << table.errors.size()
              << " problem(s) in the word table; no database written\n";
    return 1;
  }

  try {
    std::filesystem::create_directories(outDir);
    const auto dbPath = outDir / worddb::kArchiveEntryName;
    worddb::writeWordDatabase(table.rows, dbPath);
    worddb::packWordArchive(dbPath, outDir / "tudien.zip");
  } catch (const std::exception& e) {
    std::cerr << "fernwick-worddb: " << e.what() << "\n";
    return 1;
  }
  std::cout << "fernwick-worddb: " << table.rows.size() << " words written to "
            << (outDir / "tudien.zip").string() << "\n";
  return 0;
}
