// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one word-database connection of the process, shared by every query.

#include <cstdint>
#include <optional>
#include <string>

#include "device/sqlite_mapper.h"

class Conn {
 public:
  // The shared connection, provisioning and opening <dbname>.db on first use (read-write, never
  // creating an empty file). Once open, it is returned whatever the name. On failure the error
  // goes to the platform log and nullptr is returned; the next call tries again, copy included.
  static device::SqliteConnection* getConnection(const std::string& dbname);

  // A seed for RANDOM() in the word queries (the program's --seed): the connection opened from
  // now on, and the one open already, pick the same "random" words on every run. None: SQLite's own.
  static void setRandomSeed(std::optional<std::uint32_t> seed);

  // Closes and forgets the shared connection (tests and tools).
  static void reset();
};
