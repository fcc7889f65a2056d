// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "storage/app_folder_fixture.h"

namespace fs = std::filesystem;
using device::ScriptedHost;

namespace {

// Checks how PathApp settles on a storage root and makes the app folder beneath it. The sources
// are tried in order: a chosen root, the external files directory, the list of phone folders, the
// persistent directory and finally "../". A scripted host plays each situation, and both the root
// and the exact log lines are compared. PathApp keeps the root it has found, so a test that
// installs another host must call PathApp::reset() before it asks again.
enum class External { Throws, Missing, Present };

// One state of the host, with the root and the log it must lead to. The test's own folders have
// names known only at run time, so the table uses placeholders that expand() fills in.
struct ResolveCase {
  const char* name;
  External external;
  std::set<std::string> candidates;  // Android roots that exist
  // When false, the host still names a persistent directory, but one that does not exist.
  bool persistentExists;
  // Expected root; "EXT" and "PERSIST" stand for the test's own folders.
  std::string root;
  std::vector<std::string> log;  // the exact lines, same placeholders
};

class PathAppResolve : public fwtest::AppFolderTest {
 protected:
  // Puts the test's real paths in place of the placeholders. The search goes on behind the
  // inserted text, so a path that itself contained the word would not be expanded again without
  // end.
  std::string expand(std::string s) const {
    auto replace = [&](const std::string& from, const std::string& to) {
      for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
    };
    replace("EXT", (root_ / "ext").string());
    replace("PERSIST", (root_ / "persist").string());
    return s;
  }
};

const std::string kBridgeError = "bridge missing";
// A single log entry made of two lines: the message, then the type and text of the error. It
// therefore fills one element of the expected list.
const std::string kBridgeLog =
    "Cannot getExternalFilesDir: bridge missing\ndevice::HostError: bridge missing";

// The rows take the sources away one after another. In the second row two candidates exist, and
// /sdcard wins because it stands first in PathApp::listPaths(); the order written in the row has
// no effect, as candidates is a set. A bridge that throws is logged, while an external directory
// that is merely missing is not.
const ResolveCase kResolveCases[] = {
    {"external dir wins over /sdcard",
     External::Present,
     {"/sdcard"},
     true,
     "EXT/",
     {"External file dir =EXT"}},
    {"failed bridge walks the list in order",
     External::Throws,
     {"/storage/emulated/0", "/sdcard"},
     true,
     "/sdcard/",
     {kBridgeLog, "Found path from array = /sdcard"}},
    {"missing external dir is not logged",
     External::Missing,
     {"/storage/emulated/0"},
     true,
     "/storage/emulated/0/",
     {"Found path from array = /storage/emulated/0"}},
    {"last candidate",
     External::Throws,
     {"/storage/usbcard1"},
     true,
     "/storage/usbcard1/",
     {kBridgeLog, "Found path from array = /storage/usbcard1"}},
    {"persistent directory when no candidate exists",
     External::Throws,
     {},
     true,
     "PERSIST/",
     {kBridgeLog, "Not found path from existing array", "Found Persistent path: PERSIST"}},
    {"relative last resort",
     External::Missing,
     {},
     false,
     "../",
     {"Not found path from existing array", "NOT found Persistent path"}},
};

using PathAppTest = fwtest::AppFolderTest;

}  // namespace

TEST_F(PathAppResolve, RootAndLogLinesPerSituation) {
  for (const auto& c : kResolveCases) {
    SCOPED_TRACE(c.name);
    auto h = std::make_unique<ScriptedHost>();
    fs::create_directories(root_ / "persist");
    if (c.external == External::Present) fs::create_directories(root_ / "ext");
    // For Missing the path is set as well, but the folder was not made, so the host names a
    // directory that is not there.
    if (c.external == External::Throws)
      h->setExternalFilesDirThrows(kBridgeError);
    else
      h->setExternalFilesDir((root_ / "ext").string());
    for (const auto& p : c.candidates) h->setDirectory(p, true);
    h->setPersistentDataPath(c.persistentExists ? (root_ / "persist").string()
                                                : (root_ / "no-persist").string());
    // From here on host_ refers to the fixture's host, which is no longer the one in use, so the
    // test sets everything through h before handing it over.
    device::setHost(std::move(h));
    // Without this, each row after the first would get the root kept from the row before.
    PathApp::reset();
    engine::platformLog().clear();

    const std::string root = PathApp::getPathSDCard();
    EXPECT_EQ(root, expand(c.root));
    std::vector<std::string> expectedLog;
    for (const auto& l : c.log) expectedLog.push_back(expand(l));
    EXPECT_EQ(engine::platformLog().lines(), expectedLog);
    // A folder left over here would turn a later Missing row into a Present one.
    fs::remove_all(root_ / "ext");
  }
}

// The desktop's host has no phone roots: an existing "/sdcard" there is not the player's.
TEST_F(PathAppResolve, AHostWithoutPhoneRootsSkipsTheListEvenWhenSuchAFolderExists) {
  auto h = std::make_unique<ScriptedHost>();
  fs::create_directories(root_ / "persist");
  h->setExternalFilesDirThrows(kBridgeError);
  h->setDirectory("/sdcard", true);
  h->setDirectory("/storage/emulated/0", true);
  h->setPersistentDataPath((root_ / "persist").string());
  // The host reports both candidates as existing, so this switch alone keeps the list from being
  // used.
  h->setPhoneStorageRoots(false);
  device::setHost(std::move(h));
  PathApp::reset();
  engine::platformLog().clear();

  EXPECT_EQ(PathApp::getPathSDCard(), expand("PERSIST/"));
  EXPECT_EQ(engine::platformLog().lines(),
            (std::vector<std::string>{kBridgeLog, "Not found path from existing array",
                                      expand("Found Persistent path: PERSIST")}));
}

// Deleting the folder between the calls would expose a second look at the disk: the same root must
// come back, and neither of the host's counters may move.
TEST_F(PathAppTest, RootIsKeptAndNeverProbedAgain) {
  fs::create_directories(root_ / "ext");
  host_->setExternalFilesDir((root_ / "ext").string());
  const std::string first = PathApp::getPathSDCard();
  // Taken after the first call, so the test does not fix how many probes the resolving itself
  // needs.
  const int probes = host_->directoryExistsCalls();
  fs::remove_all(root_ / "ext");

  EXPECT_EQ(PathApp::getPathSDCard(), first);
  EXPECT_EQ(host_->externalFilesDirCalls(), 1);
  EXPECT_EQ(host_->directoryExistsCalls(), probes);
  EXPECT_EQ(engine::platformLog().count("External file dir ="), 1u);
}

// The root is kept, but the folder is looked at on every call: it is left alone while it exists
// and made again once it has gone.
TEST_F(PathAppTest, FolderIsCreatedOnceAndEndsInSlash) {
  const std::string folder = PathApp::getPathFolder();
  EXPECT_EQ(folder, root_.string() + "/.zuvovovez/");
  EXPECT_TRUE(fs::is_directory(appFolder()));
  fwtest::writeAll(appFolder() / "keep.txt", "x\n");

  const auto created = host_->createdDirectories().size();
  EXPECT_EQ(PathApp::getPathFolder(), folder);
  EXPECT_EQ(host_->createdDirectories().size(), created) << "an existing folder is not touched";
  EXPECT_EQ(fwtest::readAll(appFolder() / "keep.txt"), "x\n");

  // Removed later: made again under the same root, which is not resolved again.
  fs::remove_all(appFolder());
  EXPECT_EQ(PathApp::getPathFolder(), folder);
  EXPECT_TRUE(fs::is_directory(appFolder()));
  EXPECT_EQ(host_->externalFilesDirCalls(), 1);
}

TEST_F(PathAppTest, RelativeLastResortKeepsTheSlash) {
  // No external directory, no candidate and an empty persistent path leave only the relative root.
  host_->setPersistentDataPath("");
  // Stand-in for the folder relative to the working directory, so the test makes nothing there.
  host_->setDirectory("../.zuvovovez", true);
  EXPECT_EQ(PathApp::getPathSDCard(), "../");
  EXPECT_EQ(PathApp::getPathFolder(), "../.zuvovovez/");
  EXPECT_TRUE(host_->createdDirectories().empty());
}

// A failure to make the folder does not send PathApp on to the next root. The error names the
// folder, and /sdcard/ remains the root afterwards.
TEST_F(PathAppTest, FolderThatCannotBeMadeGoesToTheCaller) {
  host_->setDirectory("/sdcard", true);
  host_->failCreateDirectory("/sdcard/.zuvovovez");
  try {
    PathApp::getPathFolder();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/sdcard/.zuvovovez"), std::string::npos) << e.what();
  }
  EXPECT_EQ(PathApp::getPathSDCard(), "/sdcard/");
}

TEST_F(PathAppTest, ProbeThatThrowsCountsAsMissing) {
  // A host whose probes throw: resolving still ends, at the relative root, without throwing.
  struct ThrowingHost : ScriptedHost {
    // Fails each directory check, so no candidate can be found; the persistent path throws too,
    // which leaves nothing but "../".
    bool directoryExists(const std::string&) override { throw std::runtime_error("probe"); }
    std::string persistentDataPath() override { throw std::runtime_error("no path"); }
  };
  device::setHost(std::make_unique<ThrowingHost>());
  PathApp::reset();
  std::string root;
  EXPECT_NO_THROW(root = PathApp::getPathSDCard());
  EXPECT_EQ(root, "../");
  EXPECT_TRUE(engine::platformLog().contains("NOT found Persistent path"));
}

// The order is part of the contract: the first folder that exists wins, so moving an entry would
// send a device that has several of them to a different data folder.
TEST(PathAppConstants, FolderNameAndCandidateOrder) {
  EXPECT_EQ(PathApp::getFolderName(), ".zuvovovez");
  EXPECT_EQ(PathApp::listPaths(),
            (std::vector<std::string>{"/sdcard", "/mnt/sdcard", "/storage/sdcard0", "/storage/emulated/0",
                                      "/storage/emulated/legacy", "/storage/extSdCard", "/storage/sdcard1",
                                      "/storage/usbcard1"}));
}

// The desktop's --data-dir: it wins over the external directory and every candidate.
TEST_F(PathAppTest, ChosenRootWinsOverEveryProbe) {
  auto h = std::make_unique<ScriptedHost>();
  fs::create_directories(root_ / "ext");
  h->setExternalFilesDir((root_ / "ext").string());
  h->setDirectory("/sdcard", true);
  h->setDirectory("/mnt/sdcard", true);
  // The test does not create this folder, and it is still taken as the root: the choice need not
  // exist beforehand.
  h->setChosenStorageRoot((root_ / "chosen").string());
  device::setHost(std::move(h));
  PathApp::reset();
  engine::platformLog().clear();
  EXPECT_EQ(PathApp::getPathSDCard(), (root_ / "chosen").string() + "/");
  // The whole log is compared, so a line about the external directory or a candidate would fail
  // the test.
  EXPECT_EQ(engine::platformLog().lines(),
            std::vector<std::string>{"Chosen data folder = " + (root_ / "chosen").string()});
}
