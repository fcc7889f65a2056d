// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readies the app data folder before the game or a words command touches it: the folder is
// found (the --data-dir folder when one was given), created and tested for writing, locked for
// the life of the process, a change cut off by a kill is undone, and leftover temporary files go.
// Nothing is written anywhere before the folder has passed these tests.

#include <chrono>
#include <string>

#include "storage/app_folder_lock.h"

namespace app {

// How long a words command waits for a game that holds the folder.
constexpr std::chrono::milliseconds kWordsLockWait{3000};

// Returns "" when the folder is ready (and `lock` holds it), otherwise the message for the
// player, in Vietnamese. `lockWait`: how long to wait for another process to let go.
std::string prepareDataFolder(storage::AppFolderLock& lock, std::chrono::milliseconds lockWait);

}  // namespace app
