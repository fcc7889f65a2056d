#include <benchmark/benchmark.h>

#include "bench_folder.h"
#include "storage/ghi_log.h"
#include "storage/thao_tac_file.h"

namespace {

// A whole-file rewrite of a three-line record: temporary file, flush to disk, rename.
void BM_CrashSafeRewriteThreeLines(benchmark::State& state) {
  BenchFolder folder;
  const std::string dir = folder.appFolder() + "thongtin/";
  ThaoTacFile(dir, "thongtin.txt");
  for (auto _ : state) {
    ThaoTacFile file;
    file.setPathFile(dir);
    file.setFileName("thongtin.txt");
    file.openFile();
    file.write("10");
    file.write("480");
    file.write("125");
    file.close();
  }
}
BENCHMARK(BM_CrashSafeRewriteThreeLines)->Unit(benchmark::kMicrosecond);

void BM_AppendLogEntry(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state) GhiLog::ghiLogFile("laycsdl", "std::runtime_error: database is locked");
}
BENCHMARK(BM_AppendLogEntry)->Unit(benchmark::kMicrosecond);

}  // namespace
