// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/conn.h"

#include <exception>
#include <memory>

#include "engine/error_text.h"
#include "engine/log.h"
#include "words/builtin_upgrade.h"
#include "words/db_helper.h"

namespace {
// Holds the process's one connection and the optional random seed in function-local statics, which
// the Conn methods share. The first getConnection puts the database file in place, opens it,
// upgrades its built-in words and applies the seed; later calls return the same pointer at once.
// That pointer stays owned here, so reset() leaves earlier copies of it dangling.
std::unique_ptr<device::SqliteConnection>& shared() {
  static std::unique_ptr<device::SqliteConnection> conn;
  return conn;
}
std::optional<std::uint32_t>& randomSeed() {
  static std::optional<std::uint32_t> seed;
  return seed;
}
}  // namespace

device::SqliteConnection* Conn::getConnection(const std::string& dbname) {
  auto& conn = shared();
  if (conn) return conn.get();
  try {
    DBHelper helper(dbname);
    const std::string path = helper.getPathDB();
    engine::logDetail("Path of db = " + path);
    // If opening throws, `conn` stays empty and the next call starts over; an error after this
    // line is logged, but the open connection is still returned.
    conn = std::make_unique<device::SqliteConnection>(path, device::OpenFlags::ReadWrite);
    // Beyond copying a missing file: a copy made by an older version gets the newer built-in words.
    words::upgradeBuiltInWords(*conn);
    if (randomSeed()) conn->seedRandom(*randomSeed());
  } catch (const std::exception& e) {
    engine::log(engine::errorMessage(e));
    engine::log(engine::stackTrace(e));
  } catch (...) {
    engine::log("unknown error");
    engine::log(engine::currentErrorTrace());
  }
  return conn.get();
}

void Conn::setRandomSeed(std::optional<std::uint32_t> seed) {
  randomSeed() = seed;
  if (seed && shared()) shared()->seedRandom(*seed);
}

void Conn::reset() { shared().reset(); }
