// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh app data folder and app package per test, with word databases made to order:
// the package path of the scripted host is <root>/package, whose assets/tudien.zip each test
// builds from the rows it needs. The shared connection is forgotten before and after.

#include <filesystem>
#include <string>
#include <vector>

#include "device/sqlite_mapper.h"
#include "storage/app_folder_fixture.h"

namespace fwtest {

struct UserRow {
  std::string name, mean, type = "", wordName = "";
};

struct BuiltInRow {
  std::string name, trans, mean, note;
};

// The built-in words' version of the databases made below.
inline constexpr int kMadeToOrderVersion = 1 << 30;

// Creates a database file with the word tables and these rows.
void makeWordDb(const std::filesystem::path& path, const std::vector<UserRow>& users,
                const std::vector<BuiltInRow>& builtIn);

// `count` rows named prefix0, prefix1, ... with short meanings.
std::vector<UserRow> userRows(int count, const std::string& prefix = "user");
std::vector<BuiltInRow> builtInRows(int count, const std::string& prefix = "built");

// Lines of log/<name>.txt in the app data folder (0 when the file is missing).
std::vector<std::string> logLines(const std::filesystem::path& appFolder, const std::string& name);

class WordDbTest : public AppFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path packageDir() const { return root_ / "package"; }
  std::filesystem::path packagedZip() const { return packageDir() / "assets" / "tudien.zip"; }
  std::filesystem::path dbPath() const { return appFolder() / "tudien.db"; }

  // Builds assets/tudien.zip of the package holding tudien.db with these rows.
  void packageWords(const std::vector<UserRow>& users, const std::vector<BuiltInRow>& builtIn);
  // The same, as a package whose built-in words are of `version` (in the archive's database and in
  // assets/tudien.version, which says `announced` instead when that is not 0).
  void packageVersionedWords(const std::vector<BuiltInRow>& builtIn, int version, int announced = 0);

  // The statements run on the shared connection from now on (opens it first).
  std::vector<std::string>& traceStatements();

  std::vector<std::string> statements_;
};

}  // namespace fwtest
