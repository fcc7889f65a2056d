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

std::string infoPath() { return PathApp::getPathFolder() + "thongtin/info.txt"; }

// The first line of info.txt as a 32-bit decimal integer (white space around it allowed).
int readCelebratedLevel(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("Cannot read " + path);
  std::string line;
  if (!std::getline(in, line)) throw std::runtime_error(path + " line 1: the line is missing");
  in.close();
  const auto first = line.find_first_not_of(" \t\r\n\v\f");
  const auto last = line.find_last_not_of(" \t\r\n\v\f");
  std::int32_t value = 0;
  if (first != std::string::npos) {
    const char* begin = line.data() + first;
    const char* end = line.data() + last + 1;
    if (*begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc() && ptr == end) return value;
  }
  throw std::runtime_error(path + " line 1: \"" + line + "\" is not a decimal integer");
}

}  // namespace

LevelCompare::LevelCompare() {
  expose("checkFileInfo", &LevelCompare::checkFileInfo);
  expose("getCapdoInfo", &LevelCompare::getCapdoInfo);
  expose("demo", &LevelCompare::demo);
}

void LevelCompare::checkFileInfo() {
  std::error_code ec;
  if (!std::filesystem::exists(infoPath(), ec)) FileDat::ghiFile("info", "0");
}

void LevelCompare::getCapdoInfo() {
  checkFileInfo();
  const int celebrated = readCelebratedLevel(infoPath());
  const int level = ThongTin::layra(ThongTinDau::CapDo);
  if (celebrated >= level) return;
  if (anilencap) copyInPlace(engine(), *anilencap);
  if (textcapdo) copyInPlace(engine(), *textcapdo);
  FileDat::ghiFile("info", std::to_string(level));
}
