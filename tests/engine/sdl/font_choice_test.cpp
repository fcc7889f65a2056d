// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/font_choice.h"
#include "engine/sdl/font_answers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace fs = std::filesystem;
using engine::sdl::chooseFont;
using engine::sdl::FontQuery;

namespace {

// A folder with a file named like the face asked for, and one named like another face.
struct FontFolder : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    std::random_device rd;
    // The random number keeps test runs going on at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("fw-fontchoice-" + std::to_string(rd()));
    fs::create_directories(dir / "other");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a test body looks for it.
    std::ofstream(dir / "DejaVuSans-Bold.ttf") << "font";
    std::ofstream(dir / "other" / "LiberationSans-Bold.ttf") << "font";
  }
  void TearDown() override {
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // tear-down.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // The request the tests start from. Its fallback lies outside the test's folder and is not
  // created here, yet chooseFont returns that path when it finds nothing better.
  FontQuery query() const {
    return {.family = "DejaVu Sans",
            .style = "Bold",
            .fileName = "DejaVuSans-Bold.ttf",
            .fallback = "/fixed/DejaVuSans-Bold.ttf",
            .remembered = {}};
  }
};

TEST_F(FontFolder, TakesTheConfiguredFileOnlyWhenItIsTheFaceAskedFor) {
  struct Case {
    const char* name;
    std::string answer;
    bool accepted;
    const char* why;  // a part of the note
  } cases[] = {
      {"the asked file", (dir / "DejaVuSans-Bold.ttf").string(), true, ""},
      {"another family substituted", (dir / "other" / "LiberationSans-Bold.ttf").string(), false,
       "another face"},
      {"the regular face for the bold", (dir / "DejaVuSans.ttf").string(), false, "another face"},
      {"the right name, but gone", (dir / "other" / "DejaVuSans-Bold.ttf").string(), false, "missing"},
      {"no answer", "", false, "none configured"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string askedFamily, askedStyle;
    // Plays the part of the font configuration and keeps what it was asked, so the test can check
    // that family and style arrive unchanged.
    const auto choice = chooseFont(query(), [&](const std::string& family, const std::string& style) {
      askedFamily = family;
      askedStyle = style;
      return c.answer;
    });
    EXPECT_EQ(askedFamily, "DejaVu Sans");
    EXPECT_EQ(askedStyle, "Bold");
    // A refused answer leads to the fixed path. other/LiberationSans-Bold.ttf exists but has the
    // wrong name; other/DejaVuSans-Bold.ttf has the right name but was not created. DejaVuSans.ttf
    // is absent too, yet its note must say "another face": a wrong name is reported ahead of a
    // missing file.
    EXPECT_EQ(choice.path, c.accepted ? c.answer : "/fixed/DejaVuSans-Bold.ttf");
    EXPECT_NE(choice.note.find(choice.path), std::string::npos) << choice.note;
    EXPECT_NE(choice.note.find(c.why), std::string::npos) << choice.note;
  }
}

// What an earlier run's answer and the fixed file decide before the configuration is read.
TEST_F(FontFolder, TheRememberedAnswerThenTheFixedFileNeedNoLookup) {
  const std::string asked = (dir / "DejaVuSans-Bold.ttf").string();
  fs::create_directories(dir / "fixed");
  std::ofstream(dir / "fixed" / "DejaVuSans-Bold.ttf") << "font";
  const std::string fixedHere = (dir / "fixed" / "DejaVuSans-Bold.ttf").string();
  const std::string missing = "/fixed/DejaVuSans-Bold.ttf";
  struct Case {
    const char* name;
    std::string remembered, fallback;
    std::string path;  // taken
    // askLater means the fixed file was used for now and the configuration is still to be asked;
    // asked means the lookup had to run within this call. No row sets both, and a usable
    // remembered answer sets neither.
    bool askLater, asked;
  } cases[] = {
      {"remembered, over the fixed file", asked, fixedHere, asked, false, false},
      {"remembered, fixed file missing", asked, missing, asked, false, false},
      {"nothing remembered: the fixed file, asked later", "", fixedHere, fixedHere, true, false},
      {"remembered file gone: the fixed file", (dir / "gone" / "DejaVuSans-Bold.ttf").string(), fixedHere,
       fixedHere, true, false},
      {"remembered another face: the fixed file", (dir / "other" / "LiberationSans-Bold.ttf").string(),
       fixedHere, fixedHere, true, false},
      {"nothing usable at all: asked now", "", missing, asked, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FontQuery q = query();
    q.remembered = c.remembered;
    q.fallback = c.fallback;
    bool lookedUp = false;
    const auto choice = chooseFont(q, [&](const std::string&, const std::string&) {
      lookedUp = true;
      return asked;
    });
    EXPECT_EQ(choice.path, c.path);
    EXPECT_EQ(choice.askLater, c.askLater);
    EXPECT_EQ(lookedUp, c.asked);
    EXPECT_EQ(choice.answer, c.asked ? asked : std::string()) << "only a new answer is remembered";
    EXPECT_NE(choice.note.find(choice.path), std::string::npos) << choice.note;
  }
}

// The answers file: read back as written, its bad lines passed over, a failed write told.
TEST_F(FontFolder, AnswersAreRememberedBetweenRuns) {
  using namespace engine::sdl;
  // The cache folder does not exist yet: reading must give an empty set, and writing must create
  // the folder.
  const std::string file = (dir / "cache" / "fonts.tsv").string();
  EXPECT_TRUE(readFontAnswers(file).empty());
  const FontAnswers answers{{fontAnswerKey("DejaVu Sans", "Book"), "/usr/share/fonts/a/DejaVuSans.ttf"},
                            {fontAnswerKey("DejaVu Sans", "Bold"), "/usr/share/fonts/a/DejaVuSans-Bold.ttf"}};
  ASSERT_TRUE(writeFontAnswers(file, answers));
  EXPECT_EQ(readFontAnswers(file), answers);
  // Each added line breaks one rule: the first has no path column, the second has a path that is
  // not absolute, the third has too many columns. The two good entries above them must still be
  // read.
  std::ofstream(file, std::ios::app) << "DejaVu Sans\tOblique\n"
                                     << "DejaVu Sans\tLight\trelative/DejaVuSans.ttf\n"
                                     << "a\tb\tc\t/too/many\n";
  EXPECT_EQ(readFontAnswers(file), answers);
  fs::create_directories(dir / "taken.tsv");  // a folder where the file should go
  // A target that cannot be written gives false, not an exception.
  EXPECT_FALSE(writeFontAnswers((dir / "taken.tsv").string(), answers));
}

TEST_F(FontFolder, NoLookupKeepsTheFixedPath) {
  // Nothing is remembered and the test makes no file at the fixed path, which is the case that
  // would call the lookup. Without one, chooseFont must settle for the fixed path.
  EXPECT_EQ(chooseFont(query(), nullptr).path, "/fixed/DejaVuSans-Bold.ttf");
}

}  // namespace
