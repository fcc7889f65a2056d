#include "progress/record_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "engine/log.h"
#include "storage/folders.h"
#include "storage/path_app.h"
#include "storage/thao_tac_file.h"

namespace {

struct Record {
  const char* fileName;
  std::initializer_list<const char*> defaults;  // also gives the number of lines read
};

const Record kThongTin{"thongtin.txt", {"0", "0", "0"}};
const Record kMuaTien{"muatien.txt", {"0", "0", "0"}};
const Record kMuaTimer{"muatimer.txt", {"0", "0", "0"}};
const Record kSetVatPham{"setvatpham.txt", {"1", "0"}};

std::string recordFolder() { return PathApp::getPathFolder() + "thongtin/"; }

void rewrite(const Record& record, std::initializer_list<std::string> lines) {
  const std::string folder = recordFolder();
  storage::ensureFolder(folder);
  // The rewrite itself brings a missing file into being: never an empty file in between.
  ThaoTacFile file;
  file.setPathFile(folder);
  file.setFileName(record.fileName);
  file.openFile();
  for (const auto& line : lines) file.write(line);
  file.close();
}

void writeDefaults(const Record& record) {
  const auto& d = record.defaults;
  if (d.size() == 3) rewrite(record, {d.begin()[0], d.begin()[1], d.begin()[2]});
  else rewrite(record, {d.begin()[0], d.begin()[1]});
}

// The record's path, after creating the file with its defaults when it is missing.
std::string ensureRecord(const Record& record) {
  const std::string path = recordFolder() + record.fileName;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) throw std::runtime_error("Cannot read " + path + ": " + std::strerror(errno));
    writeDefaults(record);
  }
  return path;
}

// Up to `count` lines of the file, without their "\n"; the file is closed on return.
std::vector<std::string> readLines(const std::string& path, std::size_t count) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("Cannot read " + path + ": " + std::strerror(errno));
  std::vector<std::string> lines;
  std::string current;
  bool open = false;  // `current` holds a started line
  char buffer[512];
  while (lines.size() < count) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      throw std::runtime_error("Cannot read " + path + ": " + std::strerror(err));
    }
    if (n == 0) break;
    for (ssize_t i = 0; i < n && lines.size() < count; ++i) {
      if (buffer[i] == '\n') {
        lines.push_back(std::move(current));
        current.clear();
        open = false;
      } else {
        current += buffer[i];
        open = true;
      }
    }
  }
  ::close(fd);
  if (open && lines.size() < count) lines.push_back(std::move(current));
  return lines;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string printable(const std::string& text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

int parseLine(const std::string& path, int lineNumber, const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  std::size_t digits = begin;
  if (digits < end && text[digits] == '+') ++digits;  // "+5" is a number; "+-5" is not
  const bool signOk = digits == begin || (digits < end && text[digits] >= '0' && text[digits] <= '9');
  std::int32_t value = 0;
  const char* first = text.data() + digits;
  const char* last = text.data() + end;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (!signOk || begin == end || ec != std::errc() || ptr != last) {
    const char* why = ec == std::errc::result_out_of_range ? " is out of the 32-bit range"
                                                           : " is not a decimal integer";
    throw RecordParseError(path, lineNumber, "\"" + printable(text) + "\"" + why);
  }
  return value;
}

int readValue(const Record& record, std::int32_t selector) {
  const std::string path = ensureRecord(record);
  const std::size_t count = record.defaults.size();
  const std::vector<std::string> lines = readLines(path, count);
  if (selector < 1 || static_cast<std::size_t>(selector) > count) return 0;
  if (static_cast<std::size_t>(selector) > lines.size())
    throw RecordParseError(path, selector, "the line is missing");
  return parseLine(path, selector, lines[static_cast<std::size_t>(selector) - 1]);
}

std::vector<std::string> ensureAndRead(const Record& record) {
  return readLines(ensureRecord(record), record.defaults.size());
}

}  // namespace

RecordParseError::RecordParseError(std::string path, int line, const std::string& problem)
    : std::runtime_error(path + " line " + std::to_string(line) + ": " + problem),
      path_(std::move(path)),
      line_(line) {}

int ThongTin::layra(ThongTinDau a) { return readValue(kThongTin, static_cast<std::int32_t>(a)); }
void ThongTin::writeFile(const std::string& capdo, const std::string& diem, const std::string& tien) {
  rewrite(kThongTin, {capdo, diem, tien});
}
void ThongTin::readFile() {
  for (const auto& line : ensureAndRead(kThongTin)) engine::log(line);
}

int muatien::layra(ViTriTien a) { return readValue(kMuaTien, static_cast<std::int32_t>(a)); }
void muatien::writeFile(const std::string& muax2tien, const std::string& muax3tien,
                        const std::string& muax4tien) {
  rewrite(kMuaTien, {muax2tien, muax3tien, muax4tien});
}
void muatien::readFile() { ensureAndRead(kMuaTien); }

int muatimer::layra(ViTriThoiGian a) { return readValue(kMuaTimer, static_cast<std::int32_t>(a)); }
void muatimer::writeFile(const std::string& mua5s, const std::string& mua10s,
                         const std::string& mua15s) {
  rewrite(kMuaTimer, {mua5s, mua10s, mua15s});
}
void muatimer::readFile() { ensureAndRead(kMuaTimer); }

int setvetpham::layra(VatPhamDaChon a) { return readValue(kSetVatPham, static_cast<std::int32_t>(a)); }
void setvetpham::writeFile(const std::string& tien, const std::string& thoigian) {
  rewrite(kSetVatPham, {tien, thoigian});
}
void setvetpham::readFile() { ensureAndRead(kSetVatPham); }
