// SPDX-License-Identifier: GPL-3.0-or-later
// Drives purchases and play credits on a data folder without end, so that tools/kill-loop.sh
// can kill it at random moments, and checks afterwards that every record file is whole and that
// coins and items agree.
//
//   record_kill_driver init DIR    a fresh record: level 10000 (k = 2001), 2 000 000 000 coins
//   record_kill_driver run DIR     starts as the game does, then buys and credits for ever
//   record_kill_driver check DIR   starts as the game does (undoing a cut-off change), then
//                                  checks; prints one line and exits 0 when all agree
//
// At level 10000 no credit of the run changes the level, so every amount is a fixed multiple of
// k: a +5 s bonus costs 2k, an x2 multiplier 4k, and a credit of one right answer with x2 chosen
// gives k points and 3k coins and uses the x2 up. From the files alone: credits C = score / k,
// +5 s bought P5 = the owned +5 s count, x2 bought Px2 = owned x2 + C, and the coins must be
// exactly C0 - 2k P5 - 4k Px2 + 3k C.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/startup.h"
#include "device/desktop_host.h"
#include "engine/log.h"
#include "progress/play_credit.h"
#include "progress/purchase.h"
#include "progress/record_files.h"
#include "storage/app_folder_lock.h"
#include "storage/file_transaction.h"
#include "storage/line_reader.h"
#include "storage/path_app.h"
#include "storage/thao_tac_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 10000;
constexpr std::int64_t kStep = kLevel / 5 + 1;
constexpr std::int64_t kStartCoins = 2000000000;

void installHost(const std::string& dir) {
  device::DesktopHostOptions o;
  o.dataDir = dir;
  device::setHost(std::make_unique<device::DesktopHost>(o));
  PathApp::reset();
}

int start(storage::AppFolderLock& lock) {
  const std::string problem = app::prepareDataFolder(lock, std::chrono::milliseconds{0});
  if (problem.empty()) return 0;
  std::cerr << problem << "\n";
  return 1;
}

[[noreturn]] void runForever() {
  for (;;) {
    progress::buy(progress::Good::Time5);
    progress::buy(progress::Good::MoneyX2);
    // The pick of the item-choice panel: x2 only when one is owned.
    if (muatien::layra(ViTriTien::x2) >= 1) setvetpham::writeFile("2", "0");
    if (setvetpham::layra(VatPhamDaChon::Tien) == 2 && muatien::layra(ViTriTien::x2) >= 1) {
      try {
        progress::creditPlay(1);
      } catch (const std::exception& e) {
        std::cerr << "credit failed: " << e.what() << "\n";
      }
    }
  }
}

// The record lines as numbers; false when a file is missing or a line does not parse.
bool readRecord(const std::string& name, std::size_t count, std::int64_t* out, std::string& why) {
  const std::string path = PathApp::getPathFolder() + "thongtin/" + name;
  try {
    const auto lines = storage::readFirstLines(path, count + 1);
    if (lines.size() != count) {
      why = name + " has " + std::to_string(lines.size()) + " lines";
      return false;
    }
    for (std::size_t i = 0; i < count; ++i)
      out[i] = records::parseRecordLine(path, static_cast<int>(i) + 1, lines[i]);
    return true;
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
}

int check() {
  const std::string folder = PathApp::getPathFolder();
  const bool cutOff = fs::exists(folder + "thongtin/" + storage::FileTransaction::kJournalName);
  int leftovers = 0;
  for (const char* sub : {"", "thongtin/", "log/"}) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder + sub, ec))
      leftovers += storage::isInterimFileName(e.path().filename().string(), nullptr);
  }
  storage::AppFolderLock lock;
  if (start(lock) != 0) return 2;
  std::int64_t info[3], money[3], timer[3], chosen[2];
  std::string why;
  const bool whole = readRecord("thongtin.txt", 3, info, why) && readRecord("muatien.txt", 3, money, why) &&
                     readRecord("muatimer.txt", 3, timer, why) &&
                     readRecord("setvatpham.txt", 2, chosen, why);
  std::printf("cutoff=%d leftovers=%d ", cutOff ? 1 : 0, leftovers);
  if (!whole) {
    std::printf("BAD damaged: %s\n", why.c_str());
    return 1;
  }
  const std::int64_t credits = info[1] / kStep;
  const std::int64_t bought5 = timer[0];
  const std::int64_t boughtX2 = money[0] + credits;
  const std::int64_t expectedCoins =
      kStartCoins - 2 * kStep * bought5 - 4 * kStep * boughtX2 + 3 * kStep * credits;
  std::printf("purchases=%lld credits=%lld coins=%lld ", static_cast<long long>(bought5 + boughtX2),
              static_cast<long long>(credits), static_cast<long long>(info[2]));
  const bool agree = info[0] == kLevel && info[1] % kStep == 0 && info[2] == expectedCoins && money[1] == 0 &&
                     money[2] == 0 && timer[1] == 0 && timer[2] == 0 && (chosen[0] == 1 || chosen[0] == 2) &&
                     chosen[1] == 0 && money[0] >= 0;
  // After the start: no journal and no temporary file of a dead process left.
  bool clean = !fs::exists(folder + "thongtin/" + storage::FileTransaction::kJournalName);
  for (const char* sub : {"", "thongtin/", "log/"}) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder + sub, ec))
      if (storage::isInterimFileName(e.path().filename().string(), nullptr)) clean = false;
  }
  if (!agree || !clean) {
    std::printf("BAD level=%lld score=%lld expected_coins=%lld x2=%lld leftovers_after_start=%d\n",
                static_cast<long long>(info[0]), static_cast<long long>(info[1]),
                static_cast<long long>(expectedCoins), static_cast<long long>(money[0]), clean ? 0 : 1);
    return 1;
  }
  std::printf("ok\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: record_kill_driver init|run|check DIR\n";
    return 2;
  }
  const std::string command = argv[1];
  engine::platformLog().setEcho(false);
  installHost(argv[2]);
  try {
    if (command == "init") {
      storage::AppFolderLock lock;
      if (start(lock) != 0) return 1;
      ThongTin::writeFile(std::to_string(kLevel), "0", std::to_string(kStartCoins));
      muatien::writeFile("0", "0", "0");
      muatimer::writeFile("0", "0", "0");
      setvetpham::writeFile("1", "0");
      return 0;
    }
    if (command == "run") {
      storage::AppFolderLock lock;
      if (start(lock) != 0) return 1;
      runForever();
    }
    if (command == "check") return check();
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 3;
  }
  std::cerr << "unknown command " << command << "\n";
  return 2;
}
