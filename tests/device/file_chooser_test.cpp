// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's file dialog, played by small stand-in programs on PATH.

#include "device/file_chooser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Each test sees a PATH that holds nothing but one private folder, so the search for a dialog
// finds only what the test put there with program(). A script that has run leaves its arguments in
// args.txt, and arguments() reads them back. PATH is saved before it is replaced and restored
// before the folder is deleted.
class FileChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    bin_ = fs::temp_directory_path() / ("fernwick-chooser-" + std::to_string(::getpid()));
    fs::create_directories(bin_);
    ::setenv("PATH", bin_.c_str(), 1);  // only the stand-ins
  }
  void TearDown() override {
    ::setenv("PATH", savedPath_.c_str(), 1);
    fs::remove_all(bin_);
  }
  // A program that prints its arguments to args.txt, then `output`, and exits with `status`.
  void program(const std::string& name, const std::string& output, int status = 0) {
    const fs::path file = bin_ / name;
    // The output becomes the format string of the script's printf, so "\\n" in a test turns into a
    // line end, and a percent sign or single quote would not come through as written. The
    // temporary stream closes at the semicolon; a script still open for writing could not be
    // executed.
    std::ofstream(file) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (bin_ / "args.txt").string()
                        << "'\nprintf '" << output << "'\nexit " << status << "\n";
    fs::permissions(file, fs::perms::owner_all);
  }
  std::string arguments() {
    std::ifstream in(bin_ / "args.txt");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path bin_;
  std::string savedPath_;
};

TEST_F(FileChooserTest, NoDialogProgramMeansNoChooser) {
  EXPECT_FALSE(device::findFileChooser("t").has_value());
}

TEST_F(FileChooserTest, ZenityIsPreferredAndItsChoiceIsThePath) {
  program("kdialog", "/tmp/k.csv\\n");
  // Octal escapes keep the script plain ASCII: \303\253 is printed as the bytes C3 AB, which the
  // expected path below spells in hex.
  program("zenity", "/home/an/t\\303\\253 v\\341\\273\\233i.csv\\n");
  const auto chooser = device::findFileChooser("Chọn tệp");
  ASSERT_TRUE(chooser.has_value());
  EXPECT_EQ(fs::path(chooser->program).filename(), "zenity");
  EXPECT_EQ(device::runFileChooser(*chooser), "/home/an/t\xC3\xAB v\xE1\xBB\x9Bi.csv");
  // The title and the filter are arguments of their own, spaces and all.
  EXPECT_NE(arguments().find("--title=Chọn tệp\n"), std::string::npos) << arguments();
  EXPECT_NE(arguments().find("--file-filter=CSV (*.csv) | *.csv *.CSV\n"), std::string::npos);
}

TEST_F(FileChooserTest, KdialogServesWhenThereIsNoZenity) {
  program("kdialog", "/tmp/w.csv\\n");
  const auto chooser = device::findFileChooser("t");
  ASSERT_TRUE(chooser.has_value());
  EXPECT_EQ(fs::path(chooser->program).filename(), "kdialog");
  EXPECT_EQ(device::runFileChooser(*chooser), "/tmp/w.csv");
}

TEST_F(FileChooserTest, ACancelOrAnAnswerThatIsNotOnePathChoosesNothing) {
  struct Case {
    const char* output;
    int status;
  };
  // In order: a cancel, a path with a failing status, a relative path, and two paths. Each round
  // overwrites the same zenity script.
  for (Case c :
       {Case{"", 1}, Case{"/tmp/a.csv\\n", 5}, Case{"a.csv\\n", 0}, Case{"/tmp/a.csv\\n/tmp/b.csv\\n", 0}}) {
    SCOPED_TRACE(c.output);
    program("zenity", c.output, c.status);
    EXPECT_EQ(device::runFileChooser(*device::findFileChooser("t")), "");
  }
}

}  // namespace
