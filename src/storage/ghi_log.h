// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Log files under log/ of the app data folder, appended to and never rotated.

#include <string>

struct GhiLog {
  // Appends "<local date-time>: <noidung>" to log/<tenFile>.txt, creating the folder and file
  // on first use. The date-time is "YYYY-MM-DD HH:MM:SS". Throws on any failure.
  static void ghiLogFile(const std::string& tenFile, const std::string& noidung);
};
