// SPDX-License-Identifier: GPL-3.0-or-later
// The device check screen on the headless platform, with a recording speech service.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/ui.h"
#include "fake_speech.h"
#include "scene_harness.h"
#include "storage/path_app.h"
#include "words/conn.h"

namespace fs = std::filesystem;

namespace {

// The screen's texts, as the players read them.
const std::string kStorageOk = "Đọc thẻ nhớ thành công!";
const std::string kFileOk = "Đọc ghi file thành công!";
const std::string kStorageFail = "Không đọc thẻ nhớ!";
const std::string kFileFail = "Không thể đọc ghi file!";
const std::string kDatabaseOk = "Truy vấn cơ sở dữ liệu thành công!";
const std::string kDatabaseFail = "Không thể truy vấn csdl!";
const std::string kSpeechOk = "Test to speed thành công!";
const std::string kSpeechFail = "Test to speed lỗi!";
const std::string kPending = "Đang kiểm tra...";

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  for (std::string l; std::getline(s, l);) out.push_back(l);
  return out;
}

class SelfCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    Conn::reset();
    installSpeech(FakeSpeech::Mode::Working);
  }
  void TearDown() override {
    Conn::reset();
    device::setSpeechEngine(nullptr);
  }
  void installSpeech(FakeSpeech::Mode mode) {
    device::setSpeechEngine(std::make_unique<FakeSpeech>(mode, journal));
  }
  // Opens the check screen and lets its start run.
  void visit() {
    ASSERT_TRUE(h.load("KTSB"));
    h.step();
  }
  std::string markOf(const std::string& label) const {
    auto* o = h.find(label + "Mark");
    return o ? o->getComponent<engine::Image>()->sprite : "(hidden)";
  }
  std::vector<std::string> logFile(const std::string& name) const {
    return h.appFileExists("log/" + name + ".txt") ? lines(h.readAppFile("log/" + name + ".txt"))
                                                   : std::vector<std::string>{};
  }
  std::size_t speechEvents() {
    std::size_t n = 0;
    for (auto& ev : h.backend().recordedAudio().events()) n += ev.kind == engine::SoundEvent::Kind::Speech;
    return n;
  }
  fs::path storageRoot() const { return h.dataDir(); }

  std::shared_ptr<FakeSpeech::Journal> journal = std::make_shared<FakeSpeech::Journal>();
  SceneHarness h;
};

const char* const kTick = "images/tick.svg";
const char* const kCross = "images/cross_mark.svg";

TEST_F(SelfCheck, FreshDeviceShowsFourSuccessesWithTicks) {
  ASSERT_TRUE(h.load("KTSB"));
  // Until their tests run, the labels keep the scene's text.
  for (const char* name : {"ktdocthenho", "ktdocfile", "ktcsdl", "kttexttospeed"})
    EXPECT_EQ(h.label(name), kPending);
  h.step();

  EXPECT_EQ(h.label("ktdocthenho"), kStorageOk);
  EXPECT_EQ(h.label("ktdocfile"), kFileOk);
  EXPECT_EQ(h.label("ktcsdl"), kDatabaseOk);
  EXPECT_EQ(h.label("kttexttospeed"), kSpeechOk);
  for (const char* name : {"ktdocthenho", "ktdocfile", "ktcsdl", "kttexttospeed"})
    EXPECT_EQ(markOf(name), kTick) << name;

  // Storage: the empty test file in the storage root (not the app data folder) and the log.
  EXPECT_TRUE(fs::exists(storageRoot() / "test.txt"));
  EXPECT_EQ(fs::file_size(storageRoot() / "test.txt"), 0u);
  const auto found = logFile("Tim SDcard Thanh Cong");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(found[0].ends_with(": " + PathApp::getPathSDCard())) << found[0];

  // Database: five words fetched, nothing logged as a failure.
  EXPECT_TRUE(h.logged("List size from DEFAULT db = 5"));
  EXPECT_TRUE(logFile("laycsdl").empty());

  // Speech: a wrapper made, then the log line, then the test text spoken once.
  const auto log = engine::platformLog().lines();
  const auto made = std::find(log.begin(), log.end(), "Khoi tao plugin text to speech ok!");
  const auto noted = std::find(log.begin(), log.end(), "Khoi tao text to speech trong csdl");
  ASSERT_NE(made, log.end());
  ASSERT_NE(noted, log.end());
  EXPECT_LT(made, noted);
  EXPECT_EQ(journal->spoken, (std::vector<std::string>{"abc def gh"}));
  EXPECT_EQ(speechEvents(), 1u);
  EXPECT_TRUE(logFile("Tim SDcard Loi").empty());
  EXPECT_TRUE(logFile("TextToSpeechLoi").empty());
}

TEST_F(SelfCheck, SecondVisitRecreatesTheTestFileAndLogsOneMoreLine) {
  visit();
  std::ofstream(storageRoot() / "test.txt") << "left over";
  visit();
  EXPECT_EQ(h.label("ktdocthenho"), kStorageOk);
  EXPECT_TRUE(fs::exists(storageRoot() / "test.txt"));
  EXPECT_EQ(readFile(storageRoot() / "test.txt"), "");  // deleted and made again, empty
  EXPECT_EQ(logFile("Tim SDcard Thanh Cong").size(), 2u);
}

TEST_F(SelfCheck, UnwritableStorageRootFailsStorageOnlyAndTheOtherTestsStillRun) {
  // The root the device reports sits below a plain file: nothing can be made there, even as root.
  const fs::path blocker = h.dataDir() / "blocker";
  std::ofstream(blocker) << "not a folder";
  const std::string root = (blocker / "sdcard").string();
  h.host().setExternalFilesDir(root);
  h.host().setDirectory(root, true);
  PathApp::reset();

  visit();
  ASSERT_EQ(PathApp::getPathSDCard(), root + "/");
  EXPECT_EQ(h.label("ktdocthenho"), kStorageFail);
  EXPECT_EQ(h.label("ktdocfile"), kFileFail);
  EXPECT_EQ(markOf("ktdocthenho"), kCross);
  EXPECT_EQ(markOf("ktdocfile"), kCross);
  // The database and speech tests ran all the same; with no app data folder there is no word
  // database to query, and the label says so.
  EXPECT_EQ(h.label("ktcsdl"), kDatabaseFail);
  EXPECT_EQ(h.label("kttexttospeed"), kSpeechOk);
  EXPECT_EQ(markOf("kttexttospeed"), kTick);
  EXPECT_EQ(journal->spoken.size(), 1u);
  // The failure logs have nowhere to go: that is logged, and nothing escaped the screen.
  EXPECT_TRUE(h.logged("Cannot write log Tim SDcard Loi"));
  EXPECT_FALSE(h.logged("Error in csdlandfile.start"));
}

TEST_F(SelfCheck, TestFileThatCannotBeReplacedIsAFailureNotASuccess) {
  // A folder holds the test file's name: it can be neither deleted nor made as a file.
  fs::create_directories(storageRoot() / "test.txt" / "inside");
  visit();
  EXPECT_EQ(h.label("ktdocthenho"), kStorageFail);
  EXPECT_EQ(h.label("ktdocfile"), kFileFail);
  EXPECT_TRUE(logFile("Tim SDcard Thanh Cong").empty());
  const auto errors = logFile("Tim SDcard Loi");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("std::runtime_error: cannot delete"), std::string::npos) << errors[0];
}

TEST_F(SelfCheck, MissingWordDatabaseIsAFailure) {
  const fs::path emptyPackage = h.dataDir() / "package-without-words";
  fs::create_directories(emptyPackage / "assets");
  h.host().setPackagePath(emptyPackage.string());

  visit();
  // The query function returns an empty list without an error: that is no proof of a database.
  EXPECT_EQ(h.label("ktcsdl"), kDatabaseFail);
  EXPECT_EQ(markOf("ktcsdl"), kCross);
  EXPECT_GE(logFile("laycsdl").size(), 1u);
  EXPECT_EQ(logFile("Truy cap csdl Loi").size(), 1u);
  EXPECT_FALSE(h.appFileExists("tudien.db"));
  // The tests around it are not affected.
  EXPECT_EQ(h.label("ktdocthenho"), kStorageOk);
  EXPECT_EQ(h.label("kttexttospeed"), kSpeechOk);
}

TEST_F(SelfCheck, SpeechLabelFailsOnlyWhenTheWrapperCannotBeMade) {
  struct Case {
    FakeSpeech::Mode mode;
    const std::string& label;
    const char* mark;
    std::size_t errorLogLines;
    const char* platformLine;
  };
  const Case cases[] = {
      // Speaking absorbs a missing service: the screen reports success, the trace is in the log.
      {FakeSpeech::Mode::NoService, kSpeechOk, kTick, 0, "device::SpeechError: no text-to-speech service"},
      // A service that breaks while the wrapper is made fails the test.
      {FakeSpeech::Mode::InitThrows, kSpeechFail, kCross, 1, "the speech service is gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SceneHarness k;
    Conn::reset();
    installSpeech(c.mode);
    ASSERT_TRUE(k.load("KTSB"));
    k.step();
    EXPECT_EQ(k.label("kttexttospeed"), c.label);
    auto* mark = k.find("kttexttospeedMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getComponent<engine::Image>()->sprite, c.mark);
    const auto errors = k.appFileExists("log/TextToSpeechLoi.txt")
                            ? lines(k.readAppFile("log/TextToSpeechLoi.txt"))
                            : std::vector<std::string>{};
    ASSERT_EQ(errors.size(), c.errorLogLines);
    if (!errors.empty()) {
      EXPECT_NE(errors[0].find("device::SpeechError: the speech service is gone"), std::string::npos);
    }
    EXPECT_TRUE(k.logged(c.platformLine));
    // The other tests ran before and are untouched.
    EXPECT_EQ(k.label("ktdocthenho"), kStorageOk);
    EXPECT_EQ(k.label("ktcsdl"), kDatabaseOk);
  }
}

TEST_F(SelfCheck, ListenAgainSpeaksTheTestTextOnceMore) {
  visit();
  h.click("NoiLai");
  EXPECT_EQ(journal->spoken, (std::vector<std::string>{"abc def gh", "abc def gh"}));
  EXPECT_EQ(speechEvents(), 2u);
}

TEST_F(SelfCheck, ReachedFromTheMenuStarAndLeavesAtOnce) {
  ASSERT_TRUE(h.load("Menu"));
  h.step();
  h.click("BtnSao");
  EXPECT_TRUE(h.stepUntilScene("KTSB", 2));

  struct Case {
    const char* button;
    const char* scene;
  };
  for (Case c : {Case{"ButtonMenu", "Menu"}, Case{"ButtonHome", "Info"}}) {
    SCOPED_TRACE(c.button);
    visit();
    h.click(c.button);
    EXPECT_TRUE(h.stepUntilScene(c.scene, 2));
  }
}

}  // namespace
