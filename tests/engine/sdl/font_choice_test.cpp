// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/font_choice.h"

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
    dir = fs::temp_directory_path() / ("fw-fontchoice-" + std::to_string(rd()));
    fs::create_directories(dir / "other");
    std::ofstream(dir / "DejaVuSans-Bold.ttf") << "font";
    std::ofstream(dir / "other" / "LiberationSans-Bold.ttf") << "font";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  FontQuery query() const {
    return {"DejaVu Sans", "Bold", "DejaVuSans-Bold.ttf", "/fixed/DejaVuSans-Bold.ttf"};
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
    const auto choice = chooseFont(query(), [&](const std::string& family, const std::string& style) {
      askedFamily = family;
      askedStyle = style;
      return c.answer;
    });
    EXPECT_EQ(askedFamily, "DejaVu Sans");
    EXPECT_EQ(askedStyle, "Bold");
    EXPECT_EQ(choice.path, c.accepted ? c.answer : "/fixed/DejaVuSans-Bold.ttf");
    EXPECT_NE(choice.note.find(choice.path), std::string::npos) << choice.note;
    EXPECT_NE(choice.note.find(c.why), std::string::npos) << choice.note;
  }
}

TEST_F(FontFolder, TheFixedFileWhenPresentNeedsNoLookup) {
  FontQuery present = query();
  present.fallback = (dir / "DejaVuSans-Bold.ttf").string();
  bool asked = false;
  const auto choice = chooseFont(present, [&](const std::string&, const std::string&) {
    asked = true;
    return (dir / "other" / "LiberationSans-Bold.ttf").string();
  });
  EXPECT_FALSE(asked);
  EXPECT_EQ(choice.path, present.fallback);
  EXPECT_NE(choice.note.find(present.fallback), std::string::npos) << choice.note;
}

TEST_F(FontFolder, NoLookupKeepsTheFixedPath) {
  EXPECT_EQ(chooseFont(query(), nullptr).path, "/fixed/DejaVuSans-Bold.ttf");
}

}  // namespace
