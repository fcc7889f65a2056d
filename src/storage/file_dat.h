// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-line files under thongtin/ of the app data folder.

#include <string>

struct FileDat {
  // Replaces thongtin/<ten>.txt with the single line `noidung`. Throws on any failure.
  static void ghiFile(const std::string& ten, const std::string& noidung);
};
