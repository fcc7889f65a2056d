// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "device/host.h"
#include "device/scripted_host.h"
#include "device/sqlite_mapper.h"
#include "word_package.h"
#include "words/conn.h"
#include "words/get_data.h"
#include "words/words_cli.h"

// Targets: first provisioning < 50 ms; getListLearnWord(15) over 100,000 user words < 30 ms,
// over the shipped tables < 1 ms; getListArraySPDD(500) < 5 ms; "words add" of one word with
// 100,000 own words <= 30 ms; "words import" of 100,000 words <= 0.5 s.

namespace {

namespace fs = std::filesystem;

// The archive that the build lays into the app package, beside this program's folder.
fs::path shippedArchive() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  const fs::path zip = self.parent_path().parent_path() / "package" / "assets" / "tudien.zip";
  return fs::is_regular_file(zip, ec) ? zip : fs::path();
}

void makeWordDb(const fs::path& path, int userWords, int builtInWords) {
  fs::remove(path);
  device::SqliteConnection db(path.string(), device::OpenFlags::ReadWrite | device::OpenFlags::Create);
  db.execute(std::string(worddb::kLearnWordSchema));
  db.execute(std::string(worddb::kDefaultLearnWordSchema));
  device::SqliteTransaction t(db);
  for (int i = 0; i < userWords; ++i)
    db.execute("insert into learnword (LEARNWORD_NAME, LEARNWORD_MEAN) values (?, ?)",
               "word" + std::to_string(i), "nghĩa-của từ " + std::to_string(i));
  for (int i = 0; i < builtInWords; ++i)
    db.execute(
        "insert into default_learnword (DEFAULT_LEARNWORD_NAME, DEFAULT_LEARNWORD_TRANS, "
        "DEFAULT_LEARNWORD_MEAN, DEFAULT_LEARNWORD_NOTE) values (?, ?, ?, ?)",
        "built" + std::to_string(i), "/bɪlt/", "số " + std::to_string(i % 100),
        "nghĩa-hiện " + std::to_string(i));
  t.commit();
}

void zipFile(const fs::path& file, const fs::path& zip) {
  int code = 0;
  zip_t* za = zip_open(zip.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) throw std::runtime_error("cannot create " + zip.string());
  zip_source_t* src = zip_source_file(za, file.string().c_str(), 0, -1);
  if (!src || zip_file_add(za, "tudien.db", src, ZIP_FL_ENC_UTF_8) < 0 || zip_close(za) != 0)
    throw std::runtime_error("cannot write " + zip.string());
}

// A package folder holding assets/tudien.zip: the shipped one, else 1,500 generated words.
class WordPackage {
 public:
  explicit WordPackage(int userWords = -1) {
    fs::create_directories(dir() / "assets");
    const fs::path zip = dir() / "assets" / "tudien.zip";
    const fs::path shipped = shippedArchive();
    if (userWords < 0 && !shipped.empty()) {
      fs::copy_file(shipped, zip, fs::copy_options::overwrite_existing);
      source_ = "shipped " + shipped.string();
    } else {
      const fs::path db = dir() / "made.db";
      makeWordDb(db, std::max(userWords, 0), 1500);
      zipFile(db, zip);
      fs::remove(db);
      source_ = "generated, " + std::to_string(std::max(userWords, 0)) + " user words";
    }
    static_cast<device::ScriptedHost&>(device::host()).setPackagePath(dir().string());
    Conn::reset();
  }
  ~WordPackage() {
    Conn::reset();
    std::error_code ec;
    fs::remove_all(dir(), ec);
  }
  const std::string& source() const { return source_; }

 private:
  static fs::path dir() {
    return fs::temp_directory_path() / ("fw-bench-package-" + std::to_string(::getpid()));
  }
  std::string source_;
};

void BM_FirstProvisioning(benchmark::State& state) {
  BenchFolder folder;
  WordPackage package;
  const std::string app = folder.appFolder();
  for (auto _ : state) {
    state.PauseTiming();
    Conn::reset();
    fs::remove(app + "tudien.db");
    fs::remove(app + "tudien.zip");
    state.ResumeTiming();
    if (!Conn::getConnection("tudien")) state.SkipWithError("no connection");
  }
  state.SetLabel(package.source());
}
BENCHMARK(BM_FirstProvisioning)->Unit(benchmark::kMillisecond);

void BM_GetListLearnWord15(benchmark::State& state) {
  BenchFolder folder;
  WordPackage package(static_cast<int>(state.range(0)) - 1);
  Conn::getConnection("tudien");
  for (auto _ : state) {
    auto words = GetData::getListLearnWord(15);
    if (words.size() != 15) state.SkipWithError("short list");
    benchmark::DoNotOptimize(words);
  }
  state.SetLabel(package.source());
}
// 0: the shipped tables (no user words); 100001: 100,000 user words.
BENCHMARK(BM_GetListLearnWord15)->Arg(0)->Arg(100001)->Unit(benchmark::kMicrosecond);

void BM_GetListArraySPDD500(benchmark::State& state) {
  BenchFolder folder;
  WordPackage package;
  Conn::getConnection("tudien");
  for (auto _ : state) {
    auto meanings = GetData::getListArraySPDD(500);
    benchmark::DoNotOptimize(meanings);
  }
  state.SetLabel(package.source());
}
BENCHMARK(BM_GetListArraySPDD500)->Unit(benchmark::kMicrosecond);

// One "words add" as the command runs it: open the database, look for the same word, insert it.
// The first add to a database made before the repeat key fills the key of every row once; the
// figure is that of the adds after it.
void BM_WordsAddOneAt100kOwnWords(benchmark::State& state) {
  BenchFolder folder;
  WordPackage package(100000);
  std::ostringstream out, err;
  if (runWordsCommand({"add", "first", "đầu tiên"}, out, err) != 0) state.SkipWithError(err.str().c_str());
  int n = 0;
  for (auto _ : state) {
    if (runWordsCommand({"add", "added" + std::to_string(n++), "thêm vào"}, out, err) != 0)
      state.SkipWithError(err.str().c_str());
  }
  state.SetLabel(package.source());
}
BENCHMARK(BM_WordsAddOneAt100kOwnWords)->Unit(benchmark::kMillisecond);

// Times the words command `args` on a fresh connection to the word database, after `before`
// (untimed).
template <class Before>
void timeWordsCommand(benchmark::State& state, const std::string& app, const std::vector<std::string>& args,
                      Before before) {
  std::ostringstream out, err;
  for (auto _ : state) {
    state.PauseTiming();
    Conn::reset();
    fs::remove(app + "tudien.db");
    if (!Conn::getConnection("tudien")) state.SkipWithError("no connection");
    Conn::reset();
    before(out, err);
    state.ResumeTiming();
    if (runWordsCommand(args, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
}
void nothingBefore(std::ostringstream&, std::ostringstream&) {}

// The one-time fill of the repeat key in a database of 100,000 own words made without it.
void BM_WordsFirstAddFillsTheKeysOf100kOwnWords(benchmark::State& state) {
  BenchFolder folder;
  WordPackage package(100000);
  timeWordsCommand(state, folder.appFolder(), {"add", "first", "đầu tiên"}, nothingBefore);
  state.SetLabel(package.source());
}
BENCHMARK(BM_WordsFirstAddFillsTheKeysOf100kOwnWords)->Unit(benchmark::kMillisecond)->Iterations(3);

// A CSV file of 100,000 new words, "<prefix>0" to "<prefix>99999", in the app folder.
fs::path writeImportFile(const std::string& app, const std::string& prefix) {
  const fs::path csv = fs::path(app) / "import.csv";
  std::ofstream f(csv);
  f << "word,meaning\n";
  for (int i = 0; i < 100000; ++i) f << prefix << i << ",nghĩa của từ " << i << "\n";
  return csv;
}

// "words import" of a CSV file of 100,000 new words into the shipped database.
void BM_WordsImport100k(benchmark::State& state) {
  BenchFolder folder;
  WordPackage package;
  const std::string app = folder.appFolder();
  timeWordsCommand(state, app, {"import", writeImportFile(app, "word").string()}, nothingBefore);
  state.SetLabel(package.source());
}
BENCHMARK(BM_WordsImport100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// "words import" of 100,000 new words beside 100,000 own words (their keys filled before): each
// word is then looked up among the stored ones.
void BM_WordsImport100kBeside100kOwnWords(benchmark::State& state) {
  BenchFolder folder;
  WordPackage package(100000);
  const std::string app = folder.appFolder();
  timeWordsCommand(state, app, {"import", writeImportFile(app, "new").string()},
                   [&](std::ostringstream& out, std::ostringstream& err) {
                     if (runWordsCommand({"add", "first", "đầu tiên"}, out, err) != 0)
                       state.SkipWithError(err.str().c_str());
                   });
  state.SetLabel(package.source());
}
BENCHMARK(BM_WordsImport100kBeside100kOwnWords)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
