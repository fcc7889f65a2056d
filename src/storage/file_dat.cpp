// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_dat.h"

#include "storage/folders.h"
#include "storage/path_app.h"
#include "storage/thao_tac_file.h"

void FileDat::ghiFile(const std::string& ten, const std::string& noidung) {
  const std::string folder = PathApp::getPathFolder() + "thongtin/";
  storage::ensureFolder(folder);
  // No empty file is created first: the rewrite alone brings the file into being, so no moment
  // exists at which it is there but empty.
  ThaoTacFile file;
  file.setPathFile(folder);
  file.setFileName(ten + ".txt");
  file.openFile();
  file.write(noidung);
  file.close();
}
