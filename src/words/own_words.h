// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own words as the game's own screen changes them: the rules of "fernwick words
// add" and "words import" (the same checks, composition, limits and repeats), with the outcome
// told in one short text for the screen.

#include <string>
#include <string_view>

#include "device/sqlite_mapper.h"

namespace words {

struct OwnWordsOutcome {
  bool ok = false;       // done as asked (an exact repeat counts): nothing was refused
  bool changed = false;  // something was stored
  std::string message;   // for the player (Vietnamese)
};

// Adds one word and meaning, checked and composed as "words add" does; an exact repeat of a
// stored word is not added again.
OwnWordsOutcome addOwnWord(device::SqliteConnection& db, std::string word, std::string meaning);

// Adds the words of a CSV text as "words import" does: all of them (exact repeats skipped and
// counted) or, at the first bad line, none. `source` names the file in the message.
OwnWordsOutcome importOwnWords(device::SqliteConnection& db, std::string_view csvText,
                               const std::string& source);

// Reads a regular file as "words import FILE" does, and imports it.
OwnWordsOutcome importOwnWordFile(device::SqliteConnection& db, const std::string& path);

}  // namespace words
