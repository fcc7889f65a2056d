// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_package.h"

#include <zip.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace worddb {

namespace {

// 2024-01-01 00:00:00 UTC: the archive entry's time stamp, so rebuilds are byte-identical.
constexpr std::time_t kArchiveTime = 1704067200;

// The suffix goes on the full name, so tudien.db gives tudien.db.tmp in the same directory and the
// later rename does not have to cross file systems.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
  return std::filesystem::path(target.string() + ".tmp");
}

// The error_code overload keeps a failed removal from throwing, which in the catch blocks below
// would replace the exception being passed on.
void removeQuietly(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// Expects a path without a database, since the plain CREATE TABLE statements fail if the tables
// exist. All changes share one transaction, which rolls back if an exception leaves before the
// commit. The database closes on return, so the caller renames a closed file.
void fillDatabase(const std::vector<WordRow>& rows, const std::filesystem::path& path, int version) {
  SQLite::Database db(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  SQLite::Transaction transaction(db);
  db.exec(std::string(kLearnWordSchema));
  db.exec(std::string(kDefaultLearnWordSchema));
  db.exec(std::string(kBuiltInVersionSchema));
  db.exec("INSERT INTO default_learnword_version (version) VALUES (" + std::to_string(version) + ")");
  // The topic sources and the review's new words read by topic and by level.
  db.exec("CREATE INDEX default_learnword_by_topic ON default_learnword (DEFAULT_LEARNWORD_TOPIC)");
  db.exec("CREATE INDEX default_learnword_by_level ON default_learnword (DEFAULT_LEARNWORD_LEVEL)");
  SQLite::Statement insert(db,
                           "INSERT INTO default_learnword (DEFAULT_LEARNWORD_ID, "
                           "DEFAULT_LEARNWORD_NAME, DEFAULT_LEARNWORD_TRANS, "
                           "DEFAULT_LEARNWORD_MEAN, DEFAULT_LEARNWORD_NOTE, DEFAULT_LEARNWORD_TOPIC, "
                           "DEFAULT_LEARNWORD_LEVEL) VALUES (?, ?, ?, ?, ?, ?, ?)");
  int id = 0;
  for (const WordRow& row : rows) {
    insert.bind(1, ++id);
    insert.bind(2, row.word);
    insert.bind(3, row.trans);
    insert.bind(4, row.mean);
    insert.bind(5, row.note);
    insert.bind(6, row.topic);
    insert.bind(7, row.level);
    insert.exec();
    // SQLite refuses new bindings on a statement that has run until it is reset.
    insert.reset();
  }
  transaction.commit();
}

// Serves a failed zip_open, which leaves no archive to ask for its error. The text is copied
// before zip_error_fini releases the error's storage.
std::string zipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// libzip reads and compresses the database during zip_close, not when the source is added, so
// dbPath must stay in place until then and a read error may surface there.
void writeArchive(const std::filesystem::path& dbPath, const std::filesystem::path& path) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (archive == nullptr) {
    throw std::runtime_error("cannot create " + path.string() + ": " + zipErrorText(code));
  }
  // zip_discard frees the archive without writing it; used on every failure below.
  auto fail = [&](const std::string& what) {
    // The text belongs to the archive, so it has to be copied before zip_discard frees it.
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error(what + ": " + reason);
  };

  zip_source_t* source = zip_source_file(archive, dbPath.c_str(), 0, -1);
  if (source == nullptr) fail("cannot read " + dbPath.string());
  const std::string entry(kArchiveEntryName);
  const zip_int64_t index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // The archive owns the source only once zip_file_add has succeeded. Here it must be freed by
    // hand; on the later failures zip_discard takes care of it.
    zip_source_free(source);
    fail("cannot add " + entry + " to " + path.string());
  }
  const auto at = static_cast<zip_uint64_t>(index);
  if (zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, 9) != 0) {
    fail("cannot set compression in " + path.string());
  }
  if (zip_file_set_mtime(archive, at, kArchiveTime, 0) != 0) {
    fail("cannot set the time stamp in " + path.string());
  }
  // A failed zip_close leaves the archive open, so fail can still read its error and discard it.
  if (zip_close(archive) != 0) fail("cannot write " + path.string());
}

}  // namespace

void writeWordDatabase(const std::vector<WordRow>& rows, const std::filesystem::path& dbPath, int version) {
  const auto temporary = temporaryBeside(dbPath);
  // SQLite names its rollback journal this way. An old one left beside a new database could be
  // taken for that database's own.
  const auto journal = std::filesystem::path(temporary.string() + "-journal");
  // Leftovers of an interrupted run would otherwise be reopened as a half-filled database.
  removeQuietly(temporary);
  removeQuietly(journal);
  try {
    fillDatabase(rows, temporary, version);
    std::filesystem::rename(temporary, dbPath);
  } catch (...) {
    removeQuietly(temporary);
    removeQuietly(journal);
    throw;
  }
}

void packWordArchive(const std::filesystem::path& dbPath, const std::filesystem::path& zipPath) {
  const auto temporary = temporaryBeside(zipPath);
  removeQuietly(temporary);
  try {
    writeArchive(dbPath, temporary);
    std::filesystem::rename(temporary, zipPath);
  } catch (...) {
    removeQuietly(temporary);
    throw;
  }
}

}  // namespace worddb
