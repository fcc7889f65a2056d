// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/zip_extractor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "device/zip_test_archive.h"

namespace fs = std::filesystem;
using device::ZipError;
using fwtest::readBytes;
using fwtest::writeZip;
using testing::HasSubstr;

namespace {

// Lists files and folders at every depth, relative to dir. The names are sorted because directory
// iteration has no fixed order, and the tests compare whole lists.
std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    names.push_back(fs::relative(e.path(), dir).string());
  std::sort(names.begin(), names.end());
  return names;
}

// Everything lives under base_: the archive, the target folder, and a sibling folder that stands
// for places an entry must not reach. The archive lies beside the target, so a listing of the
// target shows only what the test put there or what was unpacked.
class ZipExtractorTest : public testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a "/" ("RefusesTheEntryAndWritesNothing/Case0"): one
    // folder per test, so that TearDown removes all of it.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Left in, the slash would make a nested folder, and removing base_ would leave its parent
    // behind.
    std::replace(name.begin(), name.end(), '/', '-');
    base_ = fs::path(testing::TempDir()) / ("fw-zip-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(base_);
    fs::create_directories(target());
    fs::create_directories(outside());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }

  fs::path archive() const { return base_ / "test.zip"; }
  fs::path target() const { return base_ / "target"; }
  fs::path outside() const { return base_ / "outside"; }

  // Extracts and returns the error text, failing the test if no ZipError came.
  std::string extractError() {
    try {
      device::extractZip(archive().string(), target().string());
    } catch (const ZipError& e) {
      return e.what();
    }
    // FAIL() returns without a value and so cannot be used in a function that returns a string;
    // this records the failure and goes on.
    ADD_FAILURE() << "no ZipError";
    return {};
  }

  fs::path base_;
};

TEST_F(ZipExtractorTest, UnpacksFilesAndFoldersAndLeavesNoTemporaryFiles) {
  const std::string big(300000, 'x');  // more than one read buffer
  writeZip(
      archive(),
      {{"tudien.db", "database bytes"}, {"sub/dir/word.txt", "từ vựng"}, {"empty/", ""}, {"big.bin", big}});
  device::extractZip(archive().string(), target().string() + "/");

  EXPECT_EQ(readBytes(target() / "tudien.db"), "database bytes");
  EXPECT_EQ(readBytes(target() / "sub/dir/word.txt"), "từ vựng");
  EXPECT_EQ(readBytes(target() / "big.bin"), big);
  EXPECT_TRUE(fs::is_directory(target() / "empty"));
  // The complete list is compared, so a leftover temporary file under any name would fail the
  // test.
  EXPECT_THAT(namesIn(target()),
              testing::ElementsAre("big.bin", "empty", "sub", "sub/dir", "sub/dir/word.txt", "tudien.db"));
}

TEST_F(ZipExtractorTest, ReplacesAnExistingFile) {
  fwtest::writeBytes(target() / "tudien.db", "old");
  writeZip(archive(), {{"tudien.db", "new"}});
  device::extractZip(archive().string(), target().string());
  EXPECT_EQ(readBytes(target() / "tudien.db"), "new");
}

// An entry name that must be refused, and a piece of the error text that shows which rule refused
// it.
struct RefusedName {
  std::string name;
  std::string reason;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter in
// messages.
void PrintTo(const RefusedName& c, std::ostream* os) { *os << "\"" << c.name << "\""; }

class ZipRefusedNameTest : public ZipExtractorTest, public testing::WithParamInterface<RefusedName> {};

// A good entry comes first: a refusal must leave nothing of the archive behind, not even it.
TEST_P(ZipRefusedNameTest, RefusesTheEntryAndWritesNothing) {
  const auto& p = GetParam();
  // With "a" in place, "a/../../x.txt" is a path the system could really follow, so the refusal
  // cannot come from a missing folder. It is also the one name expected in the target afterwards.
  fs::create_directories(target() / "a");
  writeZip(archive(), {{"good.txt", "fine"}, {p.name, "evil"}});

  const std::string error = extractError();
  EXPECT_THAT(error, HasSubstr(archive().string()));
  EXPECT_THAT(error, HasSubstr("'" + p.name + "'"));
  EXPECT_THAT(error, HasSubstr(p.reason));
  EXPECT_THAT(namesIn(target()), testing::ElementsAre("a"));
  EXPECT_TRUE(namesIn(outside()).empty());
  // This is where "../x.txt" and "a/../../x.txt" would land: one level above the target is base_.
  EXPECT_FALSE(fs::exists(base_ / "x.txt"));
}

// The reasons also fix which rule speaks first: "\x.txt" counts as absolute, while a backslash
// further in is refused as a backslash. Tests are named by index because GoogleTest allows only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    BadNames, ZipRefusedNameTest,
    testing::Values(RefusedName{"", "empty name"}, RefusedName{"/tmp/fw-zip-absolute.txt", "absolute path"},
                    RefusedName{"\\x.txt", "absolute path"}, RefusedName{"a\\..\\..\\x.txt", "backslash"},
                    RefusedName{"C:/x.txt", "drive letter"}, RefusedName{"c:x.txt", "drive letter"},
                    RefusedName{"../x.txt", "\"..\" part"}, RefusedName{"a/../../x.txt", "\"..\" part"},
                    RefusedName{"a/../../outside/", "\"..\" part"}, RefusedName{"..", "\"..\" part"}),
    [](const testing::TestParamInfo<RefusedName>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ZipExtractorTest, RefusesAnEntryThatLeavesThroughASymbolicLink) {
  // The name "link/x.txt" has no ".." and is not absolute, so nothing in the text gives it away.
  // It is caught only by looking at where the folder really leads.
  fs::create_directory_symlink(outside(), target() / "link");
  writeZip(archive(), {{"link/x.txt", "evil"}});
  EXPECT_THAT(extractError(), HasSubstr("outside the target folder"));
  EXPECT_FALSE(fs::exists(outside() / "x.txt"));
}

TEST_F(ZipExtractorTest, TruncatedArchiveIsAnErrorAndKeepsTheOldFile) {
  fwtest::writeBytes(target() / "tudien.db", "old");
  // Stored without compression, the data keeps its 5000 bytes, so cutting the file in half takes
  // part of them as well as the directory that a zip file keeps at its end.
  writeZip(archive(), {{"tudien.db", std::string(5000, 'd')}}, /*stored=*/true);
  fwtest::truncateFile(archive(), fs::file_size(archive()) / 2);

  EXPECT_THAT(extractError(), HasSubstr(archive().string()));
  EXPECT_EQ(readBytes(target() / "tudien.db"), "old");
  EXPECT_THAT(namesIn(target()), testing::ElementsAre("tudien.db"));
}

TEST_F(ZipExtractorTest, DamagedEntryDataIsAnErrorNamingTheEntry) {
  // The entry is stored so that its text stands in the archive as written and damageFile() can
  // find the words to spoil.
  writeZip(archive(), {{"tudien.db", "SQLite format 3 and then some rows"}}, /*stored=*/true);
  fwtest::damageFile(archive(), "and then some");

  const std::string error = extractError();
  EXPECT_THAT(error, HasSubstr(archive().string()));
  EXPECT_THAT(error, HasSubstr("'tudien.db'"));
  EXPECT_TRUE(namesIn(target()).empty());
}

// The database must never appear while a later entry of the same archive turns out damaged.
TEST_F(ZipExtractorTest, DamageInALaterEntryKeepsEarlierEntriesOutOfPlace) {
  // The first entry is whole and would unpack by itself. An empty target therefore shows that
  // nothing is put in place until every entry has been read, and that the folder "sub" is not left
  // behind.
  writeZip(archive(), {{"tudien.db", "whole database"}, {"sub/later.txt", "later bytes here"}},
           /*stored=*/true);
  fwtest::damageFile(archive(), "later bytes");

  EXPECT_THAT(extractError(), HasSubstr("'sub/later.txt'"));
  EXPECT_TRUE(namesIn(target()).empty());
}

TEST_F(ZipExtractorTest, MissingArchiveOrFolderIsAnError) {
  // No archive has been written yet, so this is the error for a missing file, and it must name the
  // path.
  EXPECT_THAT(extractError(), HasSubstr(archive().string()));

  writeZip(archive(), {{"a.txt", "a"}});
  // The archive is good this time and the target folder is missing; that is an error, and the
  // folder is not made on the fly.
  EXPECT_THROW(device::extractZip(archive().string(), (base_ / "nowhere").string()), ZipError);
}

TEST_F(ZipExtractorTest, NotAZipFileIsAnError) {
  fwtest::writeBytes(archive(), "this is plain text, not an archive");
  EXPECT_THAT(extractError(), HasSubstr(archive().string()));
}

}  // namespace
