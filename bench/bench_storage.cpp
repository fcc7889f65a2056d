// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "bench_folder.h"
#include "storage/ghi_log.h"
#include "storage/thao_tac_file.h"

namespace {

void rewriteThreeLines(const std::string& dir) {
  ThaoTacFile file;
  file.setPathFile(dir);
  file.setFileName("thongtin.txt");
  file.openFile();
  file.write("10");
  file.write("480");
  file.write("125");
  file.close();
}

// A whole-file rewrite of a three-line record as every final write does it: temporary file,
// flush to disk, atomic replacement.
void BM_CrashSafeRewriteThreeLines(benchmark::State& state) {
  BenchFolder folder;
  const std::string dir = folder.appFolder() + "thongtin/";
  ThaoTacFile(dir, "thongtin.txt");
  for (auto _ : state) rewriteThreeLines(dir);
}
BENCHMARK(BM_CrashSafeRewriteThreeLines)->Unit(benchmark::kMicrosecond);

// The same rewrite as a level step makes it: no flush, the replacement still atomic.
void BM_InterimRewriteThreeLines(benchmark::State& state) {
  BenchFolder folder;
  const std::string dir = folder.appFolder() + "thongtin/";
  ThaoTacFile(dir, "thongtin.txt");
  const storage::InterimRewrites interim;
  for (auto _ : state) rewriteThreeLines(dir);
}
BENCHMARK(BM_InterimRewriteThreeLines)->Unit(benchmark::kMicrosecond);

// The parts of a rewrite, with plain system calls, to choose between them:
//   arg 0, the flush: 0 none, 1 fdatasync, 2 fsync;
//   arg 1, the replacement: 0 rename over the old file, 1 exchange the names and unlink the old.
void BM_RewriteParts(benchmark::State& state) {
  BenchFolder folder;
  const std::string dir = folder.appFolder() + "thongtin/";
  ThaoTacFile(dir, "thongtin.txt");
  const std::string target = dir + "thongtin.txt";
  const std::string temp = dir + ".thongtin.txt.bench.tmp";
  const auto flush = state.range(0);
  const bool exchange = state.range(1) == 1;
  for (auto _ : state) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, "10\n480\n125\n", 11) != 11) {
      state.SkipWithError("cannot write the temporary file");
      break;
    }
    if (flush == 1) ::fdatasync(fd);
    if (flush == 2) ::fsync(fd);
    ::close(fd);
    if (exchange) {
      ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
      ::unlink(temp.c_str());
    } else {
      ::rename(temp.c_str(), target.c_str());
    }
  }
}
BENCHMARK(BM_RewriteParts)
    ->ArgNames({"flush", "exchange"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_AppendLogEntry(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state) GhiLog::ghiLogFile("laycsdl", "std::runtime_error: database is locked");
}
BENCHMARK(BM_AppendLogEntry)->Unit(benchmark::kMicrosecond);

}  // namespace
