// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <climits>

#include "bench_folder.h"
#include "progress/play_credit.h"
#include "progress/purchase.h"
#include "progress/record_files.h"
#include "progress/tinhdiem.h"

namespace {

void BM_LayraThreeLineRecord(benchmark::State& state) {
  BenchFolder folder;
  ThongTin::writeFile("10", "480", "125");
  for (auto _ : state) benchmark::DoNotOptimize(ThongTin::layra(ThongTinDau::TongTien));
}
BENCHMARK(BM_LayraThreeLineRecord)->Unit(benchmark::kMicrosecond);

// What a results screen does with 10 right answers at level 10 and an x2 multiplier chosen,
// from a starting score: 0 (no level step) or 499 (529 > T(10) = 500: one level step).
void BM_ResultsScreenCreditLevel10(benchmark::State& state) {
  BenchFolder folder;
  muatien::writeFile("1000000", "0", "0");
  const std::string startScore = std::to_string(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    ThongTin::writeFile("10", startScore, "0");
    setvetpham::writeFile("2", "0");
    state.ResumeTiming();
    const int points = tinhdiem::Tongdiemtrencau(10);
    const int coins = tinhdiem::TongTienChuaBaoGomVatPham(10) + tinhdiem::TienBonus(10);
    tinhdiem::themdiem(points);
    tinhdiem::themtien(coins);
  }
}
BENCHMARK(BM_ResultsScreenCreditLevel10)->Arg(0)->Arg(499)->Unit(benchmark::kMillisecond);

// One shop purchase, all or nothing: the journal, the item file and the coin file, each flushed.
void BM_ShopPurchase(benchmark::State& state) {
  BenchFolder folder;
  ThongTin::writeFile("10", "0", "2000000000");
  muatimer::writeFile("0", "0", "0");
  for (auto _ : state) benchmark::DoNotOptimize(progress::buy(progress::Good::Time5).price);
}
BENCHMARK(BM_ShopPurchase)->Unit(benchmark::kMillisecond);

// The same purchase as two plain rewrites (the shop before it was all or nothing), to compare.
void BM_ShopPurchaseAsTwoRewrites(benchmark::State& state) {
  BenchFolder folder;
  ThongTin::writeFile("10", "0", "2000000000");
  muatimer::writeFile("0", "0", "0");
  int count = 0;
  for (auto _ : state) {
    ++count;
    muatimer::writeFile(std::to_string(count), "0", "0");
    ThongTin::writeFile("10", "0", std::to_string(2000000000 - 6 * count));
  }
}
BENCHMARK(BM_ShopPurchaseAsTwoRewrites)->Unit(benchmark::kMillisecond);

// The results-screen credit as one change, from the same starting scores as above.
void BM_CreditPlayLevel10(benchmark::State& state) {
  BenchFolder folder;
  muatien::writeFile("1000000", "0", "0");
  const std::string startScore = std::to_string(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    ThongTin::writeFile("10", startScore, "0");
    setvetpham::writeFile("2", "0");
    state.ResumeTiming();
    benchmark::DoNotOptimize(progress::creditPlay(10).coins());
  }
}
BENCHMARK(BM_CreditPlayLevel10)->Arg(0)->Arg(499)->Unit(benchmark::kMillisecond);

// The largest gain from level 1: 20 723 level steps, each one rewrite, to level 20 724.
void BM_ThemdiemMaxFromLevel1(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state) {
    state.PauseTiming();
    ThongTin::writeFile("1", "0", "0");
    state.ResumeTiming();
    tinhdiem::themdiem(INT_MAX);
  }
}
BENCHMARK(BM_ThemdiemMaxFromLevel1)->Unit(benchmark::kMillisecond);

}  // namespace
