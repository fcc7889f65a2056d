// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// New built-in words for players who already have a word database.
//
// The database is copied out of the package only when it is missing, so a newer list of built-in
// words would never reach a player who has one. The package therefore carries the version of its
// built-in words (assets/tudien.version, also kept in the database's default_learnword_version).
// When the package's version is newer than the player's copy, default_learnword is replaced by the
// package's in one transaction; learnword, the player's own words, is left as it is.

namespace device {
class SqliteConnection;
}

namespace words {

// The version of the built-in words in `db` (0 for a database without one).
int builtInVersion(device::SqliteConnection& db);

// Replaces default_learnword of `db` when the package's built-in words are newer. Never throws:
// on any failure the old table stays whole and the failure is logged. True when replaced.
bool upgradeBuiltInWords(device::SqliteConnection& db);

}  // namespace words
