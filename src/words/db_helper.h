// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Provisioning of one word database in the app data folder from the app package's archive.

#include <string>

class DBHelper {
 public:
  // Logs the start and copies the packaged archive when the database file is missing.
  // Throws when the app data folder cannot be made or the copy fails.
  explicit DBHelper(std::string db);

  // Whether <app data folder><dbName>.db exists (logs the path and the answer).
  bool exist() const;
  // <app data folder><dbName>.db
  std::string getPathDB() const;
  // Copies assets/<dbName>.zip of the package to <app data folder><dbName>.zip and unpacks it
  // there. The database file appears only once it is whole, so a cut-off copy is done again
  // next time instead of leaving a broken database for good. Throws on any failure.
  void copyDB() const;

  void setDBName(std::string dbName) { this->dbName = std::move(dbName); }
  const std::string& getDBName() const { return dbName; }

 private:
  std::string dbName;
};
