// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/builtin_upgrade.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "device/sqlite_mapper.h"
#include "device/zip_extractor.h"
#include "engine/log.h"
#include "storage/path_app.h"
#include "words/package_file.h"

namespace words {

namespace fs = std::filesystem;

namespace {

// Compares the version number in a small package asset with the one in the open database and, when
// the package's is higher, unpacks the packaged archive into a scratch folder, attaches its
// database as "goi" and copies two tables across in one transaction. The small asset is read
// first, so the archive is unpacked only when it has something newer to give. Success and failure
// both detach "goi" before the scratch folder is removed.
const char* const kVersionAsset = "tudien.version";
const char* const kArchiveAsset = "tudien.zip";
const char* const kUnpackFolder = "tudien-moi";

struct Number {
  std::int64_t n = 0;
  static constexpr auto columns() { return std::tuple{device::column("n", &Number::n)}; }
};

struct Sql {
  std::string sql;
  static constexpr auto columns() { return std::tuple{device::column("sql", &Sql::sql)}; }
};

// Looks in sqlite_master first, because selecting from a missing table is an SQL error; a missing
// table and an empty one both give 0. A schema name cannot be a bound parameter, so `schema` goes
// into the text as it is and must be a fixed name, here "main" or "goi".
int versionIn(device::SqliteConnection& db, const std::string& schema) {
  const auto tables =
      db.query<Number>("SELECT count(*) AS n FROM " + schema +
                       ".sqlite_master WHERE type = 'table' AND name = 'default_learnword_version'");
  if (tables.empty() || tables.front().n == 0) return 0;
  const auto rows =
      db.query<Number>("SELECT coalesce(max(version), 0) AS n FROM " + schema + ".default_learnword_version");
  return rows.empty() ? 0 : static_cast<int>(rows.front().n);
}

// The package's version, or 0 when the package gives none.
int packageVersion() {
  std::string text;
  try {
    text = readPackageAsset(kVersionAsset);
  } catch (const std::exception&) {
    return 0;
  }
  std::istringstream in(text);
  int version = 0;
  // "7\n" gives 7; empty text, words, 0 and negative numbers give 0, which the caller takes as
  // nothing to offer.
  return in >> version && version > 0 ? version : 0;
}

// Copies the package's two built-in tables over those of `main`, from the attached "goi".
void replaceTables(device::SqliteConnection& db) {
  // One transaction covers both tables, so the words and the version number describing them change
  // together.
  device::SqliteTransaction replace(db);
  for (const char* table : {"default_learnword", "default_learnword_version"}) {
    // Using the package's own CREATE statement gives the new table the same columns in the same
    // order, which the SELECT * copy below relies on.
    const auto create =
        db.query<Sql>("SELECT sql FROM goi.sqlite_master WHERE type = 'table' AND name = ?", table);
    if (create.empty()) throw std::runtime_error(std::string("the package's database has no table ") + table);
    db.execute(std::string("DROP TABLE IF EXISTS main.") + table);
    db.execute(create.front().sql);
    // Dropping the table dropped its indexes too. Those SQLite makes itself for PRIMARY KEY or
    // UNIQUE have a null sql and return with the table, so they are left out here.
    for (const auto& index : db.query<Sql>(
             "SELECT sql FROM goi.sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
             table))
      db.execute(index.sql);
    db.execute(std::string("INSERT INTO main.") + table + " SELECT * FROM goi." + table);
  }
  replace.commit();
}

}  // namespace

int builtInVersion(device::SqliteConnection& db) { return versionIn(db, "main"); }

bool upgradeBuiltInWords(device::SqliteConnection& db) {
  const int offered = packageVersion();
  if (offered == 0) return false;
  std::string folder;
  bool attached = false;
  try {
    const int have = builtInVersion(db);
    if (offered <= have) return false;
    engine::log("Built-in words: version " + std::to_string(have) + " here, " + std::to_string(offered) +
                " in the package: replacing default_learnword");

    folder = PathApp::getPathFolder() + kUnpackFolder + "/";
    std::error_code ec;
    // Clears what an interrupted run may have left; an error here is ignored, while a folder that
    // cannot be made throws on the next line.
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    writeWholeFile(folder + kArchiveAsset, readPackageAsset(kArchiveAsset));
    device::extractZip(folder + kArchiveAsset, folder);

    db.execute("ATTACH DATABASE ? AS goi", folder + "tudien.db");
    attached = true;
    // If the asset said 5 and the database held 4, the copy would leave the player at 4 and the
    // replacement would run again at every opening.
    if (versionIn(db, "goi") != offered)
      throw std::runtime_error("the package's database does not hold version " + std::to_string(offered));
    replaceTables(db);
    // Comes after the commit, since SQLite refuses to detach a database that is still part of a
    // transaction.
    db.execute("DETACH DATABASE goi");
    attached = false;
    fs::remove_all(folder, ec);
    engine::log("Built-in words: now version " + std::to_string(offered));
    return true;
  } catch (const std::exception& e) {
    engine::log(std::string("Built-in words: not replaced, ") + e.what());
  }
  // The cleanup has its own try because DETACH can throw as well, and no exception may leave this
  // function.
  try {
    if (attached) db.execute("DETACH DATABASE goi");
  } catch (const std::exception&) {
  }
  if (!folder.empty()) {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  return false;
}

}  // namespace words
