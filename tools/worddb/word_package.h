// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns checked word rows into the word database file and the archive that the app package
// ships. Both files are written under a temporary name and renamed into place, so an interrupted
// build never leaves a half-written one behind.

#include <filesystem>
#include <string_view>
#include <vector>

#include "word_table.h"

namespace worddb {

/// The player's own words; shipped empty.
inline constexpr std::string_view kLearnWordSchema =
    "CREATE TABLE learnword (LEARNWORD_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
    "LEARNWORD_NAME TEXT NOT NULL, LEARNWORD_MEAN TEXT NOT NULL, "
    "LEARNWORD_TYPE TEXT NOT NULL DEFAULT '', WORD_NAME TEXT NOT NULL DEFAULT '')";

/// The built-in words, one row per table row.
inline constexpr std::string_view kDefaultLearnWordSchema =
    "CREATE TABLE default_learnword (DEFAULT_LEARNWORD_ID INTEGER PRIMARY KEY, "
    "DEFAULT_LEARNWORD_NAME TEXT NOT NULL, DEFAULT_LEARNWORD_TRANS TEXT NOT NULL, "
    "DEFAULT_LEARNWORD_MEAN TEXT NOT NULL, DEFAULT_LEARNWORD_NOTE TEXT NOT NULL, "
    "DEFAULT_LEARNWORD_TOPIC TEXT NOT NULL DEFAULT '', DEFAULT_LEARNWORD_LEVEL TEXT NOT NULL DEFAULT '')";

/// The version of the built-in words in a database: a player's copy whose version is older than
/// the package's gets the package's default_learnword (its own learnword is kept).
inline constexpr std::string_view kBuiltInVersionSchema =
    "CREATE TABLE default_learnword_version (version INTEGER NOT NULL)";

/// Name of the database inside the archive; unpacking the archive yields this file.
inline constexpr std::string_view kArchiveEntryName = "tudien.db";

/// Writes a fresh database at `dbPath` with both tables; `default_learnword` gets ids 1..N in
/// row order, and default_learnword_version holds `version`. Replaces an existing file only once
/// the new one is complete. Throws on failure.
void writeWordDatabase(const std::vector<WordRow>& rows, const std::filesystem::path& dbPath,
                       int version = 0);

/// Packs `dbPath` into a zip archive at `zipPath` holding the single top-level entry
/// `kArchiveEntryName`, with a fixed time stamp so equal input gives an equal archive.
/// Throws std::runtime_error on failure.
void packWordArchive(const std::filesystem::path& dbPath, const std::filesystem::path& zipPath);

}  // namespace worddb
