// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player record files under thongtin/ of the app data folder: a fixed number of lines, one
// decimal 32-bit integer per line, identified by position. Nothing is cached: every read opens
// the file again, so a write is seen by the next read anywhere.
//
// Reading parses only the selected line (white space around the number is accepted); a missing
// line or one that is not a 32-bit decimal integer throws RecordParseError and leaves the file
// as it is; so does anything other than a regular file in the file's place. A leading UTF-8
// byte-order mark is accepted. A missing file is recreated with its default lines first. Writing replaces the
// file as a whole, crash-safely (see ThaoTacFile). Other failures throw std::runtime_error.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Selects a line of thongtin.txt; KhongBiet selects none.
enum class ThongTinDau : std::int32_t { KhongBiet = 0, CapDo = 1, TongDiem = 2, TongTien = 3 };
// Selects a line of muatien.txt (owned coin multipliers); x1 selects none.
enum class ViTriTien : std::int32_t { x1 = 0, x2 = 1, x3 = 2, x4 = 3 };
// Selects a line of muatimer.txt (owned time bonuses); None selects none.
enum class ViTriThoiGian : std::int32_t { None = 0, _5s = 1, _10s = 2, _15s = 3 };
// Selects a line of setvatpham.txt (the chosen items); KhongCo selects none.
enum class VatPhamDaChon : std::int32_t { KhongCo = 0, Tien = 1, ThoiGian = 2 };
// Coin multiplier values, as stored in line 1 of setvatpham.txt (1 means none).
enum class BonusTien : std::int32_t { x2 = 2, x3 = 3, x4 = 4 };
// Time bonus values in seconds, as stored in line 2 of setvatpham.txt (0 means none).
enum class ThemThoiGian : std::int32_t { _5s = 5, _10s = 10, _15s = 15 };

// A selected record line that is absent or not a decimal 32-bit integer.
class RecordParseError : public std::runtime_error {
 public:
  RecordParseError(std::string path, int line, const std::string& problem);
  const std::string& path() const { return path_; }
  int line() const { return line_; }

 private:
  std::string path_;
  int line_;
};

// thongtin.txt: level, total score, total coins. Defaults "0", "0", "0".
class ThongTin {
 public:
  static int layra(ThongTinDau a);
  static void writeFile(const std::string& capdo, const std::string& diem, const std::string& tien);
  // Makes sure the file exists and writes its lines to the platform log.
  static void readFile();
};

// muatien.txt: owned x2, x3, x4 coin multipliers. Defaults "0", "0", "0".
class muatien {
 public:
  static int layra(ViTriTien a);
  static void writeFile(const std::string& muax2tien, const std::string& muax3tien,
                        const std::string& muax4tien);
  static void readFile();
};

// muatimer.txt: owned +5, +10, +15 s time bonuses. Defaults "0", "0", "0".
class muatimer {
 public:
  static int layra(ViTriThoiGian a);
  static void writeFile(const std::string& mua5s, const std::string& mua10s, const std::string& mua15s);
  static void readFile();
};

// Groups record-file rewrites of this thread into one change that is written all together or
// not at all (see storage::FileTransaction). While it is open, rewrites are held in memory and
// every read of this thread sees them, so the rules keep reading back what they have just
// written. commit() writes them; a scope left without commit() writes nothing. A transaction
// opened inside another joins it: only the outermost commit writes, and an inner one left
// without commit() makes the outer commit fail, writing nothing. commit() throws
// storage::TransactionError when the change could not be saved (the files are then as before).
class RecordTransaction {
 public:
  RecordTransaction();
  ~RecordTransaction();
  RecordTransaction(const RecordTransaction&) = delete;
  RecordTransaction& operator=(const RecordTransaction&) = delete;
  void commit();

 private:
  bool committed_ = false;
};

namespace records {
// The first `count` lines of a small record file (a leading byte-order mark dropped, only a
// regular file read).
std::vector<std::string> readRecordLines(const std::string& path, std::size_t count);
// One record line as a signed decimal 32-bit integer, white space around it allowed; throws
// RecordParseError naming the file and line.
int parseRecordLine(const std::string& path, int lineNumber, const std::string& text);
// Undoes a change of the record files that a kill cut off (at start).
void recoverCutOffChange();
}  // namespace records

// setvatpham.txt: chosen multiplier (1 = none) and chosen time bonus in seconds (0 = none).
// Defaults "1", "0".
class setvetpham {
 public:
  static int layra(VatPhamDaChon a);
  static void writeFile(const std::string& tien, const std::string& thoigian);
  static void readFile();
};
