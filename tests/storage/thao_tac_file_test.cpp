// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>

#include "storage/app_folder_fixture.h"
#include "storage/thao_tac_file.h"

namespace fs = std::filesystem;
using fwtest::entries;
using fwtest::readAll;
using fwtest::writeAll;

namespace {

// Runs ThaoTacFile against real files below root_ and judges it by what is on disk: readAll for
// contents, entries for stray files. The rule under test is that a rewrite collects its lines in a
// temporary file beside the target, and the target changes only when close, or a normal
// destructor, commits. Each failure path (exception, killed process, failed write, failed rename)
// is therefore followed by a check that the old bytes survive. Tests that kill the process or
// lower its limits run that part in a child through EXPECT_EXIT.
class ThaoTacFileTest : public fwtest::AppFolderTest {
 protected:
  // Ends in a slash, the form in which every folder path in these tests is handed over.
  std::string folder() const { return (root_ / "files").string() + "/"; }
  fs::path file() const { return root_ / "files" / "a.txt"; }
};

// In a child process: rewrites a.txt with a line longer than the file size limit allows.
// True when both the write and the close report the failure.
bool rewriteUnderSizeLimit(const std::string& folder) {
  ::signal(SIGXFSZ, SIG_IGN);
  // Soft and hard limit are both 4 bytes, while the line below needs 9 plus its newline, so it
  // cannot fit. Because SIGXFSZ is ignored, the write fails with an error instead of the signal
  // ending the process. A lowered hard limit cannot be raised again without privilege, hence the
  // child process.
  const rlimit limit{4, 4};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ThaoTacFile f(folder, "a.txt");
  f.openFile();
  bool writeFailed = false;
  bool closeFailed = false;
  try {
    f.write("123456789");
  } catch (const std::runtime_error&) {
    writeFailed = true;
  }
  // The close has to fail as well: if it succeeded after a failed write, it would put a cut-off
  // file in place of the good one.
  try {
    f.close();
  } catch (const std::runtime_error&) {
    closeFailed = true;
  }
  return writeFailed && closeFailed;
}

}  // namespace

// ---- writing ------------------------------------------------------------------------------

TEST_F(ThaoTacFileTest, WriteSequences) {
  struct Case {
    const char* name;
    std::string before;  // "" and missing are different: see `exists`
    bool exists;
    bool append;
    std::vector<std::string> lines;
    std::string after;
  };
  // Each write adds one newline, so {""} gives "\n", while {} writes nothing and leaves a
  // rewritten file empty.
  const Case cases[] = {
      {"rewrite drops the old lines", "1\n2\n3\n4\n5\n", true, false, {"7", "8"}, "7\n8\n"},
      {"append keeps them", "1\n2\n", true, true, {"3"}, "1\n2\n3\n"},
      {"empty text is an empty line", "old\n", true, false, {""}, "\n"},
      {"rewrite of a missing file", "", false, false, {"x"}, "x\n"},
      {"append to a missing file", "", false, true, {"x", "y"}, "x\ny\n"},
      {"rewrite with no lines empties", "1\n", true, false, {}, ""},
      {"append with no lines keeps", "1\n", true, true, {}, "1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from an empty folder keeps one case's a.txt from turning the next "missing file"
    // case into an existing one.
    fs::remove_all(root_ / "files");
    fs::create_directories(root_ / "files");
    if (c.exists) writeAll(file(), c.before);

    ThaoTacFile f;
    f.setPathFile(folder());
    f.setFileName("a.txt");
    // Despite its name, openFileOverWrite is the appending open; openFile is the one that replaces
    // the contents.
    if (c.append)
      f.openFileOverWrite();
    else
      f.openFile();
    for (const auto& l : c.lines) f.write(l);
    f.close();

    EXPECT_EQ(readAll(file()), c.after);
    EXPECT_EQ(entries(root_ / "files"), std::vector<std::string>{"a.txt"}) << "no temp file left";
  }
}

// The two-argument constructor makes missing folders and an empty file, which the default
// constructor with setters does not. Other tests rely on that difference to get a missing folder.
TEST_F(ThaoTacFileTest, ConstructorMakesFolderAndFileButNeverEmptiesOne) {
  const std::string nested = (root_ / "x/y").string() + "/";
  ThaoTacFile made(nested, "n.txt");
  EXPECT_TRUE(made.exist());
  EXPECT_EQ(readAll(root_ / "x/y/n.txt"), "");

  writeAll(file(), "keep\n");
  ThaoTacFile existing(folder(), "a.txt");
  // False here means that the file was already there, not that something broke; the contents must
  // stay as they were.
  EXPECT_FALSE(existing.createFile());
  EXPECT_EQ(readAll(file()), "keep\n");
  EXPECT_EQ(existing.getPathFile(), folder());
  EXPECT_EQ(existing.getFileName(), "a.txt");
}

TEST_F(ThaoTacFileTest, ConstructorOnAFolderThatCannotBeMadeThrows) {
  // A regular file stands where a parent folder is needed, so creating the folder fails whatever
  // rights the user has.
  writeAll(root_ / "plain", "x");
  try {
    ThaoTacFile f((root_ / "plain/sub").string() + "/", "a.txt");
    FAIL() << "expected an error";
  } catch (const fs::filesystem_error& e) {
    EXPECT_NE(std::string(e.what()).find("plain"), std::string::npos) << e.what();
  }
}

TEST_F(ThaoTacFileTest, CreateAndDeleteReportAndLogFailures) {
  ThaoTacFile f;
  // Set through the setters, so nothing creates the folder and createFile has to fail.
  f.setPathFile((root_ / "missing").string() + "/");
  f.setFileName("a.txt");
  EXPECT_FALSE(f.createFile());
  EXPECT_TRUE(engine::platformLog().contains("missing/a.txt")) << "the failure is logged";
  EXPECT_TRUE(f.deleteFile()) << "nothing to delete is fine";

  writeAll(file(), "x\n");
  ThaoTacFile g;
  g.setPathFile(folder());
  g.setFileName("a.txt");
  EXPECT_TRUE(g.deleteFile());
  EXPECT_FALSE(g.exist());

  // A folder with something in it cannot be removed by a plain remove. deleteFile must report that
  // and not delete the tree.
  fs::create_directories(root_ / "files/dir/inner");
  // Cleared so that the count of 1 below covers this failed delete alone.
  engine::platformLog().clear();
  g.setFileName("dir");
  EXPECT_FALSE(g.deleteFile());
  EXPECT_TRUE(fs::exists(root_ / "files/dir"));
  EXPECT_EQ(engine::platformLog().lines().size(), 1u);
}

TEST_F(ThaoTacFileTest, MisuseAndOpenFailuresThrowNamingThePath) {
  // Accepts std::runtime_error and what derives from it, fs::filesystem_error included.
  // ADD_FAILURE records a missing throw without leaving the test, so the later checks still run.
  auto expectThrowNaming = [](auto&& action, const std::string& path) {
    try {
      action();
      ADD_FAILURE() << "expected an error for " << path;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  };
  ThaoTacFile f;
  f.setPathFile(folder());
  f.setFileName("a.txt");
  expectThrowNaming([&] { f.write("x"); }, file().string());
  expectThrowNaming([&] { f.close(); }, file().string());

  ThaoTacFile noFolder;
  noFolder.setPathFile((root_ / "missing").string() + "/");
  noFolder.setFileName("a.txt");
  expectThrowNaming([&] { noFolder.openFile(); }, "missing/a.txt");
  expectThrowNaming([&] { noFolder.openFileOverWrite(); }, "missing/a.txt");

  fs::create_directories(root_ / "files/dir");
  ThaoTacFile dir;
  dir.setPathFile(folder());
  dir.setFileName("dir");
  expectThrowNaming([&] { dir.openFile(); }, "files/dir");

  // A completed close puts the object back in the not-open state, so a second close is misuse just
  // like one before any open.
  f.openFile();
  f.write("x");
  f.close();
  expectThrowNaming([&] { f.close(); }, file().string());
}

TEST_F(ThaoTacFileTest, DestructorClosesAndCommits) {
  writeAll(file(), "old\n");
  {
    // No close is called in either block: the end of the scope has to commit the rewrite and,
    // below, finish the append.
    ThaoTacFile f(folder(), "a.txt");
    f.openFile();
    f.write("new");
  }
  EXPECT_EQ(readAll(file()), "new\n");
  {
    ThaoTacFile f(folder(), "a.txt");
    f.openFileOverWrite();
    f.write("more");
  }
  EXPECT_EQ(readAll(file()), "new\nmore\n");
  EXPECT_EQ(entries(root_ / "files"), std::vector<std::string>{"a.txt"});
}

TEST_F(ThaoTacFileTest, RewriteKeepsPermissions) {
  writeAll(file(), "old\n");
  // Owner-only mode, 0600. The rewrite puts a new file under the old name, so the mode has to be
  // carried over or a private file could become readable by others.
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  ThaoTacFile f(folder(), "a.txt");
  f.openFile();
  f.write("new");
  f.close();
  EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// ---- crash-safe rewrite -------------------------------------------------------------------

TEST_F(ThaoTacFileTest, OpenRewriteLeavesOldContentUntilClose) {
  writeAll(file(), "1\n2\n3\n");
  ThaoTacFile f(folder(), "a.txt");
  f.openFile();
  f.write("9");
  EXPECT_EQ(readAll(file()), "1\n2\n3\n") << "readers never see an emptied file";

  // The line is already out of the process, in a temporary file beside the target.
  std::vector<std::string> names = entries(root_ / "files");
  ASSERT_EQ(names.size(), 2u);
  // Picks whichever name is not the target, so the order of entries does not matter.
  const std::string temp = names[0] == "a.txt" ? names[1] : names[0];
  // rfind with start 0 can match only at the beginning, which makes this a prefix test.
  EXPECT_EQ(temp.rfind(".a.txt.", 0), 0u) << temp;
  EXPECT_EQ(readAll(root_ / "files" / temp), "9\n");

  f.close();
  EXPECT_EQ(readAll(file()), "9\n");
}

TEST_F(ThaoTacFileTest, ExceptionMidRewriteKeepsOldContent) {
  writeAll(file(), "1\n2\n3\n");
  try {
    // Declared inside the try block, so its destructor runs during unwinding, before the handler.
    // With an exception in flight it must drop the temporary file, where at a normal scope end it
    // would commit.
    ThaoTacFile f(folder(), "a.txt");
    f.openFile();
    f.write("7");
    throw std::runtime_error("the second value could not be computed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(readAll(file()), "1\n2\n3\n");
  EXPECT_EQ(entries(root_ / "files"), std::vector<std::string>{"a.txt"});
}

TEST_F(ThaoTacFileTest, KillMidRewriteKeepsOldContent) {
  // In the fast style the child is a plain fork that goes straight into the statement, so it works
  // on the same root_ and the a.txt written here.
  GTEST_FLAG_SET(death_test_style, "fast");
  writeAll(file(), "1\n2\n3\n");
  EXPECT_EXIT(
      {
        ThaoTacFile f(folder(), "a.txt");
        f.openFile();
        f.write("7");
        std::_Exit(3);  // no destructor, no close: as if the process were killed here
      },
      testing::ExitedWithCode(3), "");
  EXPECT_EQ(readAll(file()), "1\n2\n3\n");

  // The orphaned temporary file does not stop the next rewrite.
  ThaoTacFile f(folder(), "a.txt");
  f.openFile();
  f.write("8");
  f.close();
  EXPECT_EQ(readAll(file()), "8\n");
}

TEST_F(ThaoTacFileTest, FailingWriteKeepsOldContent) {
  GTEST_FLAG_SET(death_test_style, "fast");
  writeAll(file(), "1\n2\n3\n");
  // A file size limit makes the write fail for real; the child reports what it saw.
  EXPECT_EXIT(std::_Exit(rewriteUnderSizeLimit(folder()) ? 0 : 1), testing::ExitedWithCode(0), "");
  EXPECT_EQ(readAll(file()), "1\n2\n3\n");
  // Here the child's writer is closed and destroyed before _Exit, because it is local to
  // rewriteUnderSizeLimit. Unlike after a kill, no temporary file may remain.
  EXPECT_EQ(entries(root_ / "files"), std::vector<std::string>{"a.txt"});
}

TEST_F(ThaoTacFileTest, FailingCommitKeepsOldContentAndThrows) {
  writeAll(file(), "1\n");
  // The constructor already creates an empty b.txt, which is why it has to be removed before a
  // folder can take the name.
  ThaoTacFile f(folder(), "b.txt");
  f.openFile();
  f.write("new");
  // Something else takes the name meanwhile: the final rename cannot replace a full folder.
  fs::remove(root_ / "files/b.txt");
  // Writing the inner file also creates b.txt as a folder, and its content keeps the rename from
  // replacing it.
  fwtest::writeAll(root_ / "files/b.txt/inner", "x");
  EXPECT_THROW(f.close(), std::runtime_error);
  // The b.txt listed is that folder; the temporary file must be gone after the failed commit.
  EXPECT_EQ(entries(root_ / "files"), (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(readAll(file()), "1\n");
}

TEST_F(ThaoTacFileTest, UnchangedRewriteKeepsTheFileAndAChangedOneReplacesIt) {
  fs::create_directories(file().parent_path());
  writeAll(file(), "1\n0\n");
  struct stat before {};
  ASSERT_EQ(::stat(file().c_str(), &before), 0);
  struct Case {
    std::vector<std::string> lines;
    bool replaced;
    std::string after;
  };
  const Case cases[] = {{{"1", "0"}, false, "1\n0\n"},  // the same bytes: nothing to do
                        {{"1"}, true, "1\n"},           // a prefix is a change
                        {{"1", "5"}, true, "1\n5\n"}};
  // The cases build on each other: "1\n0\n" stays, becomes "1\n", then "1\n5\n". The inode is
  // therefore read afresh in each round.
  for (const Case& c : cases) {
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    ThaoTacFile f(folder(), "a.txt");
    f.openFile();
    for (auto& l : c.lines) f.write(l);
    f.close();
    struct stat now {};
    ASSERT_EQ(::stat(file().c_str(), &now), 0);
    // Equal inode numbers show that the target was left alone. A replacement always shows a
    // different one, since the temporary file and the old file exist side by side before the
    // rename.
    EXPECT_EQ(now.st_ino != st.st_ino, c.replaced) << c.after;
    EXPECT_EQ(readAll(file()), c.after);
    EXPECT_EQ(entries(root_ / "files").size(), 1u) << "no temporary file is left";
  }
}
