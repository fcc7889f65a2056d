#include "learning/stats_cli.h"

#include <ctime>
#include <filesystem>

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
      LearningRecord record(path);
      if (!record.usable()) {
        err << "fernwick stats: không đọc được " << path << "\n";
        return 1;
      }
      stats = readStats(*record.connection(), now);
    }
  } catch (const std::exception& e) {
    err << "fernwick stats: " << e.what() << "\n";
    return 1;
  }
  out << (json ? statsJson(stats) : statsText(stats));
  return 0;
}

}  // namespace learning
