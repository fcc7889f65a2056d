// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "device/desktop_host.h"
#include "device/host.h"
#include "device/scripted_host.h"
#include "device/user_dirs.h"
#include "engine/log.h"

namespace fs = std::filesystem;
using device::DesktopHost;
using device::DesktopHostOptions;
using device::HostError;
using device::ScriptedHost;

namespace {

// A folder of its own for one test, named after the process and the running test so that parallel
// runs do not meet. It can only be made inside a test, because current_test_info() is null
// elsewhere.
class TempFolder {
 public:
  TempFolder() {
    path_ = fs::path(testing::TempDir()) / ("fw-host-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left files under the same name, and they would upset the
    // checks for missing paths.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code overload is used because an exception leaving a destructor would end the
    // whole test program.
    fs::remove_all(path_, ec);
  }
  std::string str() const { return path_.string(); }
  fs::path operator/(const std::string& s) const { return path_ / s; }

 private:
  fs::path path_;
};

// Sets or clears an environment variable for the life of the object.
class EnvOverride {
 public:
  EnvOverride(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied at once, since setenv may invalidate the pointer that getenv
    // returned. An empty old_ means the variable was not set, which the destructor restores with
    // unsetenv rather than with an empty value.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~EnvOverride() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

// Tests that look at what the opener wrote, or at its exit status, pass wait = true; otherwise
// they could check before the program has finished.
DesktopHostOptions options(std::string dataDir, std::string opener = "xdg-open", bool wait = false) {
  DesktopHostOptions o;
  o.dataDir = std::move(dataDir);
  o.opener = std::move(opener);
  o.waitForOpener = wait;
  return o;
}

// The platform log is shared by the whole process. Clearing it before each test lets a test count
// lines or expect an empty log without seeing what earlier tests wrote.
class LogFixture : public testing::Test {
 protected:
  void SetUp() override {
    engine::platformLog().setEcho(false);
    engine::platformLog().clear();
  }
};

}  // namespace

// ---- process-wide host ----------------------------------------------------------------------

TEST(ProcessHost, DesktopUntilSetAndAgainAfterReset) {
  // A dynamic_cast on a pointer gives null for another class instead of throwing, so this checks
  // the concrete type of the host.
  EXPECT_NE(dynamic_cast<DesktopHost*>(&device::host()), nullptr);

  auto scripted = std::make_unique<ScriptedHost>();
  // Ownership moves into setHost() on the next line, so the plain pointer is taken first, for
  // comparing addresses.
  ScriptedHost* raw = scripted.get();
  device::setHost(std::move(scripted));
  EXPECT_EQ(&device::host(), raw);

  // Null brings the desktop host back. It also keeps the scripted host from leaking into later
  // tests of the same process.
  device::setHost(nullptr);
  EXPECT_NE(dynamic_cast<DesktopHost*>(&device::host()), nullptr);
}

// ---- desktop host ---------------------------------------------------------------------------

using DesktopHostTest = LogFixture;

TEST_F(DesktopHostTest, AndroidOnlyServicesFailAndThePhoneRootsAreAbsent) {
  TempFolder tmp;
  DesktopHost host(options(tmp.str()));
  EXPECT_THROW(host.externalFilesDir(), HostError);
  EXPECT_THROW(host.launchPackage("com.fernwick.tudien"), HostError);
  EXPECT_FALSE(host.hasPhoneStorageRoots()) << "the phone roots are absent on the desktop";
}

TEST_F(DesktopHostTest, GivenDataFolderIsCreatedAndHasNoTrailingSlash) {
  TempFolder tmp;
  // Neither "a" nor "b" exists yet, so the first call of persistentDataPath() has to create both
  // levels, and it returns the path without the slash added below.
  const std::string wanted = (tmp / "a/b").string();
  DesktopHost host(options(wanted + "/"));
  EXPECT_FALSE(fs::exists(wanted)) << "nothing is created before it is asked for";
  EXPECT_EQ(host.persistentDataPath(), wanted);
  EXPECT_TRUE(fs::is_directory(wanted));
}

TEST_F(DesktopHostTest, UncreatableDataFolderIsLoggedNotThrown) {
  TempFolder tmp;
  // A regular file used as a parent folder makes creation fail for every user, even root, which a
  // permission bit would not do.
  std::ofstream(tmp / "file") << "x";
  DesktopHost host(options((tmp / "file/data").string()));
  std::string path;
  // The path still comes back after the failure, so a caller learns of it from the log or by
  // asking directoryExists().
  EXPECT_NO_THROW(path = host.persistentDataPath());
  EXPECT_FALSE(host.directoryExists(path));
  EXPECT_TRUE(engine::platformLog().contains("Cannot create data folder"));
}

TEST(DesktopDefaultDataDir, FollowsXdgThenHome) {
  struct Case {
    std::optional<std::string> xdg;
    std::string home;
    std::string expected;
  };
  // An XDG value counts only when it is absolute; unset, empty and relative ones all fall back to
  // HOME. A trailing slash on either variable must not double up: "/h/" still gives
  // "/h/.local/share/fernwick".
  const Case cases[] = {
      {"/x/data", "/h", "/x/data/fernwick"},
      {"/x/data/", "/h", "/x/data/fernwick"},
      {std::nullopt, "/h", "/h/.local/share/fernwick"},
      {"", "/h/", "/h/.local/share/fernwick"},
      {"relative/dir", "/h", "/h/.local/share/fernwick"},  // XDG: relative values are ignored
  };
  for (const auto& c : cases) {
    // Both overrides live for one round of the loop, so each case starts from the real
    // environment.
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EnvOverride home("HOME", c.home);
    EXPECT_EQ(DesktopHost::defaultDataDir(), c.expected) << c.xdg.value_or("(unset)");
  }
}

TEST(UserDirs, ReadsTheFolderAsXdgUserDirDoes) {
  struct Case {
    const char* file;
    const char* expected;
  };
  const Case cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/h/Pictures"},
      {"# a comment\n  XDG_PICTURES_DIR=\"/srv/pics/\"\n", "/srv/pics"},
      {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/h/B"},  // the last one counts
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", ""},  // the home folder itself: turned off
      {"XDG_PICTURES_DIR=\"$HOME\"\n", ""},
      {"XDG_PICTURES_DIR=\"relative\"\n", ""},
      {"XDG_PICTURES_DIR=$HOME/Pictures\n", ""},  // not the file's form
      {"XDG_PICTURES_DIRX=\"$HOME/P\"\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", ""},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/P\"\n", ""},
  };
  // $HOME is replaced only as a whole path part, which is why "$HOMEWORK/P" gives nothing instead
  // of "/hWORK/P". The key must match in full too, so XDG_PICTURES_DIRX is no answer for PICTURES.
  for (const Case& c : cases) EXPECT_EQ(device::userDirFrom(c.file, "PICTURES", "/h"), c.expected) << c.file;

  // From the real files: $XDG_CONFIG_HOME/user-dirs.dirs, and only a folder that exists.
  const fs::path root = fs::temp_directory_path() / ("fw-userdirs-" + std::to_string(::getpid()));
  fs::create_directories(root / "config");
  std::ofstream(root / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n";
  EnvOverride config("XDG_CONFIG_HOME", (root / "config").string());
  EnvOverride home("HOME", root.string());
  // The entry is there but the folder is not, so the answer is empty. After the folder is made the
  // same call finds it, which shows that the first answer was not remembered.
  EXPECT_EQ(device::userDir("PICTURES"), "");
  fs::create_directories(root / "Pictures");
  EXPECT_EQ(device::userDir("PICTURES"), (root / "Pictures").string());
  EXPECT_EQ(DesktopHost().picturesFolder(), (root / "Pictures").string());
  fs::remove_all(root);
}

TEST_F(DesktopHostTest, PackagePathIsGivenFolderOrExecutableFolder) {
  DesktopHostOptions given;
  given.packageDir = "/opt/fernwick/";
  EXPECT_EQ(DesktopHost(given).packagePath(), "/opt/fernwick");
  // On Linux this link names the running binary, here the test program itself, and packagePath()
  // must fall back to its folder when packageDir is left empty.
  const fs::path exe = fs::read_symlink("/proc/self/exe");
  TempFolder tmp;
  EXPECT_EQ(DesktopHost(options(tmp.str())).packagePath(), exe.parent_path().string());
}

TEST_F(DesktopHostTest, DirectoriesOnTheRealFilesystem) {
  TempFolder tmp;
  DesktopHost host(options(tmp.str()));
  const std::string nested = (tmp / "x/y/z").string();
  EXPECT_FALSE(host.directoryExists(nested));
  host.createDirectory(nested);
  EXPECT_TRUE(host.directoryExists(nested));
  EXPECT_NO_THROW(host.createDirectory(nested)) << "an existing folder is not an error";

  std::ofstream(tmp / "plain") << "x";
  EXPECT_FALSE(host.directoryExists((tmp / "plain").string()));
  // EXPECT_THROW cannot look at the message, so the exception is caught by hand to check that it
  // names the path.
  try {
    host.createDirectory((tmp / "plain").string());
    FAIL() << "a file in the way must fail";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("plain"), std::string::npos) << e.what();
  }
  // Here the file stands in the place of a parent folder, not of the folder that is asked for.
  EXPECT_THROW(host.createDirectory((tmp / "plain/sub").string()), std::runtime_error);
}

TEST_F(DesktopHostTest, OpenerThatCannotRunIsLogged) {
  TempFolder tmp;
  DesktopHost host(options(tmp.str(), "fernwick-no-such-opener"));
  host.openUrl("market://details?id=com.fernwick.tudien");
  EXPECT_TRUE(engine::platformLog().contains("Cannot run fernwick-no-such-opener"));
  host.shareFile("shot.png", "image/png", "text", "subject");
  // The count covers the whole test: one line from openUrl() and one from shareFile(), so both go
  // through the same opener.
  EXPECT_EQ(engine::platformLog().count("Cannot run fernwick-no-such-opener"), 2u);
}

TEST_F(DesktopHostTest, OpenerGetsTheTextAsOneArgumentWithoutAShell) {
  TempFolder tmp;
  const fs::path argsFile = tmp / "args";
  const fs::path marker = tmp / "pwned";
  const fs::path opener = tmp / "opener.sh";
  // The script writes the number of arguments first and a bar after each one, so "1|...|" proves
  // that the text arrived whole. Split at a space, it would start with a larger number.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << argsFile.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  DesktopHost host(options(tmp.str(), opener.string(), true));

  // A shell would cut this at the & and the semicolon and run the touch, which would create the
  // marker file.
  const std::string url = "http://x/?a=1&b=$(touch " + marker.string() + ");`id`";
  host.openUrl(url);
  EXPECT_FALSE(fs::exists(marker));
  std::string args;
  // The script writes no line end, so getline reads up to the end of the file.
  std::getline(std::ifstream(argsFile), args);
  EXPECT_EQ(args, "1|" + url + "|");

  // The space shows that a file name stays one argument as well. The script's redirection
  // truncates the file, so only this call's arguments are read back.
  host.shareFile("shot 1.png", "image/png", "text", "subject");
  std::getline(std::ifstream(argsFile), args);
  EXPECT_EQ(args, "1|" + (fs::current_path() / "shot 1.png").string() + "|")
      << "relative files are made absolute, so no name reads as an option";
  EXPECT_TRUE(engine::platformLog().lines().empty());
}

TEST_F(DesktopHostTest, FailingOpenerIsLogged) {
  TempFolder tmp;
  // The standard command "false" starts normally and exits with a nonzero status. That is a
  // different failure from an opener that cannot run, and it can be seen only because the host
  // waits.
  DesktopHost host(options(tmp.str(), "false", true));
  host.openUrl("http://x");
  EXPECT_TRUE(engine::platformLog().contains("false failed for http://x"));
}

TEST_F(DesktopHostTest, OptionLikeUrlIsRefused) {
  TempFolder tmp;
  DesktopHost host(options(tmp.str(), "fernwick-no-such-opener"));
  // The opener does not exist, so trying to start it would log "Cannot run". The absence of that
  // line shows that the text was refused before any program was started.
  host.openUrl("--help");
  EXPECT_FALSE(engine::platformLog().contains("Cannot run"));
  EXPECT_TRUE(engine::platformLog().contains("not a URL"));
}

// ---- scripted host --------------------------------------------------------------------------

TEST(ScriptedHostTest, AndroidStorageIsScriptedOnlyAndTempFoldersAreReal) {
  TempFolder tmp;
  ScriptedHost host;
  // These paths must read as missing until a test scripts them, or the results would depend on the
  // machine running the tests.
  for (const char* p : {"/sdcard", "/mnt/sdcard", "/storage/emulated/0", "/storage/usbcard1"})
    EXPECT_FALSE(host.directoryExists(p)) << p;
  EXPECT_TRUE(host.directoryExists(tmp.str()));
  EXPECT_FALSE(host.directoryExists((tmp / "missing").string()));

  // A scripted answer wins over the disk in both directions, and a trailing slash makes no
  // difference, whether it is in the call that sets the answer or in the one that asks.
  host.setDirectory("/sdcard/", true);
  host.setDirectory(tmp.str(), false);
  EXPECT_TRUE(host.directoryExists("/sdcard"));
  EXPECT_FALSE(host.directoryExists(tmp.str() + "/"));

  host.createDirectory("/storage/emulated/0/.zuvovovez");
  EXPECT_TRUE(host.directoryExists("/storage/emulated/0/.zuvovovez"));
  EXPECT_FALSE(fs::exists("/storage/emulated/0/.zuvovovez")) << "only recorded, never made";

  // A path under the temporary folder is really made, unlike the Android one above, but both are
  // recorded, which gives the count of two.
  host.createDirectory((tmp / "real/sub").string());
  EXPECT_TRUE(fs::is_directory(tmp / "real/sub"));
  EXPECT_EQ(host.createdDirectories().size(), 2u);

  // Scripted answers outlive the switch, while "real" now reads as missing although it was just
  // made on disk.
  host.setRealFilesystem(false);
  EXPECT_TRUE(host.directoryExists("/sdcard"));
  EXPECT_FALSE(host.directoryExists((tmp / "real").string()));
}

TEST(ScriptedHostTest, ExternalFilesDirAnswers) {
  ScriptedHost host;
  EXPECT_THROW(host.externalFilesDir(), HostError);
  host.setExternalFilesDir("/data/ext");
  EXPECT_EQ(host.externalFilesDir(), "/data/ext");
  host.setExternalFilesDirThrows("bridge missing");
  try {
    host.externalFilesDir();
    FAIL();
  } catch (const HostError& e) {
    EXPECT_STREQ(e.what(), "bridge missing");
  }
  // Calls that throw are counted too: the unscripted one, the one that answered and the one with
  // the scripted error.
  EXPECT_EQ(host.externalFilesDirCalls(), 3);
}

TEST(ScriptedHostTest, FailingCreateDirectory) {
  ScriptedHost host;
  // The failure is set with a trailing slash and must still match the path without one. A failed
  // creation must not leave the folder recorded as existing.
  host.failCreateDirectory("/sdcard/.zuvovovez/");
  EXPECT_THROW(host.createDirectory("/sdcard/.zuvovovez"), std::runtime_error);
  EXPECT_FALSE(host.directoryExists("/sdcard/.zuvovovez"));
}

TEST(ScriptedHostTest, RecordsLaunchesUrlsAndShares) {
  ScriptedHost host;
  host.allowPackage("com.fernwick.tudien");
  EXPECT_NO_THROW(host.launchPackage("com.fernwick.tudien"));
  EXPECT_THROW(host.launchPackage("com.other"), HostError);
  host.openUrl("market://details?id=com.fernwick.tudien");
  host.shareFile("/p/shot.png", "image/png", "t", "s");

  // The attempt is recorded even when the launch is refused, so "com.other" is listed after the
  // allowed package.
  EXPECT_EQ(host.launchedPackages(), (std::vector<std::string>{"com.fernwick.tudien", "com.other"}));
  EXPECT_EQ(host.openedUrls(), std::vector<std::string>{"market://details?id=com.fernwick.tudien"});
  ASSERT_EQ(host.sharedFiles().size(), 1u);
  EXPECT_EQ(host.sharedFiles()[0].path, "/p/shot.png");
  EXPECT_EQ(host.sharedFiles()[0].mimeType, "image/png");
}
