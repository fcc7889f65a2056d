// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/screens/level_compare.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "progress/record_files.h"
#include "progress/screens/template_copy.h"
#include "storage/file_dat.h"
#include "storage/path_app.h"

namespace {

// Compares the player's level with the one kept in info.txt, and copies the level-up templates
// when the player's is higher. getCapdoInfo has checkFileInfo create the file first, so a first
// run compares against 0.
std::string infoPath() { return PathApp::getPathFolder() + "thongtin/info.txt"; }

// The first line of info.txt as a 32-bit decimal integer (white space around it allowed).
int readCelebratedLevel(const std::string& path) {
  const auto lines = records::readRecordLines(path, 1);
  if (lines.empty()) throw RecordParseError(path, 1, "the line is missing");
  return records::parseRecordLine(path, 1, lines[0]);
}

}  // namespace

LevelCompare::LevelCompare() {
  expose("checkFileInfo", &LevelCompare::checkFileInfo);
  expose("getCapdoInfo", &LevelCompare::getCapdoInfo);
  expose("demo", &LevelCompare::demo);
}

void LevelCompare::checkFileInfo() {
  std::error_code ec;
  // symlink_status does not follow links, so a link with no target still counts as present and is
  // not replaced by "0".
  if (!std::filesystem::exists(std::filesystem::symlink_status(infoPath(), ec)))
    FileDat::ghiFile("info", "0");
}

void LevelCompare::getCapdoInfo() {
  checkFileInfo();
  const int celebrated = readCelebratedLevel(infoPath());
  const int level = ThongTin::layra(ThongTinDau::CapDo);
  // A jump from 2 to 5 gives one celebration, and a level that has dropped leaves info.txt
  // unchanged.
  if (celebrated >= level) return;
  if (anilencap) copyInPlace(engine(), *anilencap);
  if (textcapdo) copyInPlace(engine(), *textcapdo);
  // Written last, so if a copy throws, the level still counts as not celebrated.
  FileDat::ghiFile("info", std::to_string(level));
}
