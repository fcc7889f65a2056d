// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/record_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <map>
#include <vector>

#include "engine/log.h"
#include "storage/file_transaction.h"
#include "storage/folders.h"
#include "storage/line_reader.h"
#include "storage/log_text.h"
#include "storage/path_app.h"
#include "storage/thao_tac_file.h"

namespace {

// Stores small text records whose lines are picked by a number counted from 1. A layra call goes
// through readValue, which creates a missing file, fetches the lines and parses the selected one.
// A writeFile call goes through rewrite, which writes the file at once, or only fills the thread's
// overlay while a RecordTransaction is open. Reads look in that overlay before the disk. The
// outermost commit hands the overlay to storage::FileTransaction as one change.
struct Record {
  const char* fileName;
  std::initializer_list<const char*> defaults;  // also gives the number of lines read
};

const Record kThongTin{"thongtin.txt", {"0", "0", "0"}};
const Record kMuaTien{"muatien.txt", {"0", "0", "0"}};
const Record kMuaTimer{"muatimer.txt", {"0", "0", "0"}};
const Record kSetVatPham{"setvatpham.txt", {"1", "0"}};

std::string recordFolder() { return PathApp::getPathFolder() + "thongtin/"; }

// The open RecordTransaction of this thread: the record files it has rewritten so far, by name.
struct Overlay {
  int depth = 0;
  bool broken = false;  // an inner scope ended without commit
  std::map<std::string, std::vector<std::string>> files;
};
thread_local Overlay overlay;

// Null means either that no transaction is open or that this record has not been rewritten in it;
// both send the caller to the disk. The pointer leads into the overlay, so it must not be kept
// past the end of the transaction.
const std::vector<std::string>* staged(const std::string& fileName) {
  if (overlay.depth == 0) return nullptr;
  const auto it = overlay.files.find(fileName);
  return it == overlay.files.end() ? nullptr : &it->second;
}

// A change that could not be put back in full is undone before anything is read or written.
void settlePendingChange() {
  if (storage::FileTransaction::recoveryPending()) storage::FileTransaction::recover(recordFolder());
}

void rewrite(const Record& record, std::initializer_list<std::string> lines) {
  if (overlay.depth > 0) {
    // A second rewrite of the same record replaces the first, so only the last lines reach commit.
    overlay.files[record.fileName] = std::vector<std::string>(lines);
    return;
  }
  settlePendingChange();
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
  // The length of a braced list is fixed in the source, so a record with a number of lines other
  // than two or three needs a branch of its own here.
  if (d.size() == 3)
    rewrite(record, {d.begin()[0], d.begin()[1], d.begin()[2]});
  else
    rewrite(record, {d.begin()[0], d.begin()[1]});
}

// The record's path, after creating the file with its defaults when it is missing.
std::string ensureRecord(const Record& record) {
  const std::string path = recordFolder() + record.fileName;
  // A staged record counts as present even if its file is missing; otherwise the defaults would
  // replace the lines just staged.
  if (staged(record.fileName)) return path;
  settlePendingChange();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // Only ENOENT means missing. After another error, such as a denied folder, writing defaults
    // could wipe out a record that does exist.
    if (errno != ENOENT) throw std::runtime_error("Cannot read " + path + ": " + std::strerror(errno));
    // Inside a transaction this only stages the defaults, so merely reading a missing record adds
    // it to the change, and without a commit the file stays missing.
    writeDefaults(record);
  }
  return path;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

int records::parseRecordLine(const std::string& path, int lineNumber, const std::string& text) {
  // The reader keeps only the start of a huge line: say so rather than quote a wrong length.
  if (text.size() > storage::kMaxLineBytes)
    throw RecordParseError(path, lineNumber,
                           storage::quoted(text.substr(0, storage::kQuotedChars)) + "... is longer than " +
                               std::to_string(storage::kMaxLineBytes) + " bytes, not a decimal integer");
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  std::size_t digits = begin;
  // std::from_chars takes a minus sign but no plus, so the plus is stepped over here.
  if (digits < end && text[digits] == '+') ++digits;  // "+5" is a number; "+-5" is not
  // Without this check "+-5" would pass as -5, because from_chars would see "-5" after the plus.
  const bool signOk = digits == begin || (digits < end && text[digits] >= '0' && text[digits] <= '9');
  std::int32_t value = 0;
  const char* first = text.data() + digits;
  const char* last = text.data() + end;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // The ptr test rejects trailing text: "12a" parses as 12 but stops at the "a". For " +42\r" the
  // trimmed range is "+42", from_chars reads "42" up to last, and the result is 42.
  if (!signOk || begin == end || ec != std::errc() || ptr != last) {
    const char* why =
        ec == std::errc::result_out_of_range ? " is out of the 32-bit range" : " is not a decimal integer";
    throw RecordParseError(path, lineNumber, storage::quoted(text) + why);
  }
  return value;
}

namespace {

std::vector<std::string> readLines(const Record& record, const std::string& path) {
  if (const auto* lines = staged(record.fileName)) return *lines;
  return storage::readFirstLines(path, record.defaults.size());
}

int readValue(const Record& record, std::int32_t selector) {
  const std::string path = ensureRecord(record);
  const std::size_t count = record.defaults.size();
  const std::vector<std::string> lines = readLines(record, path);
  // A selector that names no line yields 0, but only after the file has been created if missing
  // and read, so such a call can still throw.
  if (selector < 1 || static_cast<std::size_t>(selector) > count) return 0;
  if (static_cast<std::size_t>(selector) > lines.size())
    throw RecordParseError(path, selector, "the line is missing");
  return records::parseRecordLine(path, selector, lines[static_cast<std::size_t>(selector) - 1]);
}

std::vector<std::string> ensureAndRead(const Record& record) {
  return readLines(record, ensureRecord(record));
}

}  // namespace

// The base is initialised before the members, so the message is built while path still holds its
// text; only then is it moved into path_.
RecordParseError::RecordParseError(std::string path, int line, const std::string& problem)
    : std::runtime_error(path + " line " + std::to_string(line) + ": " + problem),
      path_(std::move(path)),
      line_(line) {}

// The enumerator's value is the line number, so it must agree with the order in writeFile:
// TongTien is 3 and tien is the third line.
int ThongTin::layra(ThongTinDau a) { return readValue(kThongTin, static_cast<std::int32_t>(a)); }
void ThongTin::writeFile(const std::string& capdo, const std::string& diem, const std::string& tien) {
  rewrite(kThongTin, {capdo, diem, tien});
}
void ThongTin::readFile() {
  // The lines are logged as text without parsing, so a damaged number shows up in the log instead
  // of throwing.
  for (const auto& line : ensureAndRead(kThongTin)) engine::log(line);
}

int muatien::layra(ViTriTien a) { return readValue(kMuaTien, static_cast<std::int32_t>(a)); }
void muatien::writeFile(const std::string& muax2tien, const std::string& muax3tien,
                        const std::string& muax4tien) {
  rewrite(kMuaTien, {muax2tien, muax3tien, muax4tien});
}
void muatien::readFile() { ensureAndRead(kMuaTien); }

int muatimer::layra(ViTriThoiGian a) { return readValue(kMuaTimer, static_cast<std::int32_t>(a)); }
void muatimer::writeFile(const std::string& mua5s, const std::string& mua10s, const std::string& mua15s) {
  rewrite(kMuaTimer, {mua5s, mua10s, mua15s});
}
void muatimer::readFile() { ensureAndRead(kMuaTimer); }

int setvetpham::layra(VatPhamDaChon a) { return readValue(kSetVatPham, static_cast<std::int32_t>(a)); }
void setvetpham::writeFile(const std::string& tien, const std::string& thoigian) {
  rewrite(kSetVatPham, {tien, thoigian});
}
void setvetpham::readFile() { ensureAndRead(kSetVatPham); }

RecordTransaction::RecordTransaction() { ++overlay.depth; }

RecordTransaction::~RecordTransaction() {
  // commit has already lowered the depth, so doing it again here would end an outer transaction
  // early.
  if (committed_) return;
  if (--overlay.depth == 0) {
    overlay.files.clear();
    overlay.broken = false;
  } else {
    // The inner scope's staged lines stay visible to reads until the outermost scope ends, but the
    // flag makes that scope's commit refuse them all.
    overlay.broken = true;
  }
}

void RecordTransaction::commit() {
  if (committed_) throw std::logic_error("RecordTransaction committed twice");
  if (overlay.depth > 1) {
    // An inner scope: its changes go with the outer one.
    committed_ = true;
    --overlay.depth;
    return;
  }
  // The thread's state is taken over and reset before anything below can throw. A failed commit
  // therefore leaves no open transaction behind, and the destructor has nothing left to do.
  const bool broken = overlay.broken;
  auto files = std::move(overlay.files);
  overlay.files.clear();
  overlay.broken = false;
  committed_ = true;
  overlay.depth = 0;
  if (broken) throw std::logic_error("a part of this change failed: nothing was written");
  settlePendingChange();
  const std::string folder = recordFolder();
  storage::ensureFolder(folder);
  storage::FileTransaction change(folder);
  for (auto& [name, lines] : files) change.stage(name, std::move(lines));
  change.commit();
}

// Goes straight to the file: lines staged in an open RecordTransaction are not seen, and a missing
// file is not given defaults.
std::vector<std::string> records::readRecordLines(const std::string& path, std::size_t count) {
  return storage::readFirstLines(path, count);
}

void records::recoverCutOffChange() {
  const std::string folder = recordFolder();
  storage::FileTransaction::recover(folder);
}
