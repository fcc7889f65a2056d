// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/stats_cli.h"

#include <ctime>
#include <filesystem>
#include <memory>

#include "learning/learning_record.h"
#include "learning/learning_stats.h"
#include "storage/path_app.h"

namespace learning {

int runStatsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool json = false;
  for (const auto& a : args) {
    if (a == "--json") {
      json = true;
    } else {
      err << "fernwick stats: không hiểu \"" << a << "\" (chỉ nhận --json)\n";
      return 2;
    }
  }
  const std::time_t now = std::time(nullptr);
  LearningStats stats = emptyStats(now);
  try {
    // A player who never played has no record yet: reading it must not make one.
    const std::string path = PathApp::getPathFolder() + LearningRecord::kFileName;
    if (std::error_code ec; std::filesystem::exists(path, ec)) {
      auto record = std::make_unique<LearningRecord>(path);
      // Another process is writing: what it has committed can still be read.
      if (record->busy()) record = std::make_unique<LearningRecord>(path, LearningRecord::Access::ReadOnly);
      if (const std::string notice = record->takeNotice(); !notice.empty())
        err << "fernwick stats: " << notice << "\n";
      if (!record->usable()) {
        // Never a 0 for a record that is there but cannot be read now.
        err << "fernwick stats: " << record->problem() << (record->busy() ? "; hãy thử lại sau" : "")
            << ".\n";
        return 1;
      }
      stats = readStats(*record->connection(), now);
    }
  } catch (const std::exception& e) {
    err << "fernwick stats: " << e.what() << "\n";
    return 1;
  }
  out << (json ? statsJson(stats) : statsText(stats));
  return 0;
}

}  // namespace learning
