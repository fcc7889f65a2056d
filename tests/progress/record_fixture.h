// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Record files on a fresh app data folder, written and read as raw bytes.

#include <cstdint>
#include <string>

#include "storage/app_folder_fixture.h"

namespace fwtest {

class RecordTest : public AppFolderTest {
 protected:
  void SetUp() override {
    AppFolderTest::SetUp();
    // Resolve the root now, so its log lines do not mix with the ones a test looks at.
    PathApp::getPathSDCard();
    engine::platformLog().clear();
  }

  void put(const std::string& file, const std::string& bytes) { writeAll(recordPath(file), bytes); }
  std::string get(const std::string& file) const { return readAll(recordPath(file)); }
  bool has(const std::string& file) const { return std::filesystem::exists(recordPath(file)); }

  static std::string lines(std::initializer_list<std::int64_t> values) {
    std::string out;
    for (auto v : values) out += std::to_string(v) + "\n";
    return out;
  }
  void putRecord(std::int64_t level, std::int64_t score, std::int64_t coins) {
    put("thongtin.txt", lines({level, score, coins}));
  }
};

}  // namespace fwtest
