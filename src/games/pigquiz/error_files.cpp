// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pigquiz/error_files.h"

#include <exception>

#include "engine/error_text.h"
#include "engine/log.h"
#include "storage/path_app.h"
#include "storage/thao_tac_file.h"

namespace pigquiz {

// Opens, writes and closes the file inside one try block, so a standard exception from any of
// these steps ends in the log and the caller carries on.
void appendErrorEntry(const std::string& fileName, const std::string& entry) {
  try {
    ThaoTacFile file(PathApp::getPathFolder(), fileName);
    file.openFileOverWrite();
    file.write(entry);
    file.close();
  } catch (const std::exception& e) {
    engine::log("Could not write " + fileName + ": " + engine::stackTrace(e));
  }
}

}  // namespace pigquiz
