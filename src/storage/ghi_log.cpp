// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ghi_log.h"

#include <ctime>

#include "storage/path_app.h"
#include "storage/thao_tac_file.h"

namespace {
// Appends one line, stamped with the local time, to a log file, opening and closing that file on
// every call.
std::string localDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(text, n);
}
}  // namespace

void GhiLog::ghiLogFile(const std::string& tenFile, const std::string& noidung) {
  ThaoTacFile file(PathApp::getPathFolder() + "log/", tenFile + ".txt");
  // This opens with O_APPEND, so earlier lines stay; openFile() would replace the whole file.
  file.openFileOverWrite();
  file.write(localDateTime() + ": " + noidung);
  file.close();
}
