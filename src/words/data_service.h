// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain opener: copies an unpacked database file of the package into the persistent-data
// folder once, then opens it read-write (creating it if needed). No screen uses it.

#include <string>

#include "device/sqlite_mapper.h"

class DataService {
 public:
  // Throws when the package file cannot be read or the database cannot be opened.
  explicit DataService(const std::string& DatabaseName);

  device::SqliteConnection& connection() { return _connection; }

 private:
  device::SqliteConnection _connection;
};
