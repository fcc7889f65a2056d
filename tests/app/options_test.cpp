// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/input_script.h"
#include "app/options.h"
#include "engine/log.h"

// Checks the two text parsers of the app: parseOptions for the command line and parseInputScript
// for scripted input. They report trouble differently: parseOptions gives no result and puts a
// message in err, while parseInputScript skips the bad line, keeps the good ones and writes to the
// platform log. That log is shared by the whole process, so the tests that inspect it clear it
// before parsing.
TEST(Options, ParsesFlagsAndRejectsBadValues) {
  std::string err;
  auto o =
      app::parseOptions({"--scene", "Menu", "--seed", "7", "--fixed-fps", "30", "--frames", "5", "--headless",
                         "--screenshot", "a.png", "--data-dir", "d", "--window", "1600x900"},
                        err);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->scene, "Menu");
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->fixedFps, 30);
  EXPECT_EQ(o->frames, 5);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->windowWidth, 1600);
  EXPECT_EQ(o->windowHeight, 900);

  // Besides wrong numbers, the list covers a missing value, an unknown option and sizes that are
  // only partly right: "1600x" lacks the height, "0x900" has no width and "16x9x2" has text left
  // over.
  const std::vector<std::vector<std::string>> bad = {{"--seed", "-1"},
                                                     {"--fixed-fps", "0"},
                                                     {"--frames", "ten"},
                                                     {"--scene"},
                                                     {"--wat"},
                                                     {"--window", "1600"},
                                                     {"--window", "0x900"},
                                                     {"--window", "1600x"},
                                                     {"--window", "16x9x2"},
                                                     // An empty value would quietly mean the default.
                                                     {"--scene", ""},
                                                     {"--data-dir", ""},
                                                     {"--input", ""},
                                                     {"--screenshot", ""}};
  for (auto& args : bad) {
    EXPECT_FALSE(app::parseOptions(args, err)) << args[0];
    EXPECT_FALSE(err.empty());
  }
}

TEST(Options, ValuesCanBeJoinedWithAnEqualsSign) {
  std::string err;
  // Both forms appear in one call, so they must also work side by side.
  auto o = app::parseOptions({"--scene=Menu", "--seed=7", "--window=1600x900", "--data-dir", "d"}, err);
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->scene, "Menu");
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->windowWidth, 1600);
  EXPECT_EQ(o->dataDir, "d");
  // Only the joined form takes a value that starts with "--".
  auto joined = app::parseOptions({"--data-dir=--headless"}, err);
  ASSERT_TRUE(joined) << err;
  EXPECT_EQ(joined->dataDir, "--headless");
  // The text after the equals sign was kept as a value and did not also switch the flag on.
  EXPECT_FALSE(joined->headless);

  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // Each case must name its own fault. "--scene --frames 5" is the telling one: taking "--frames"
  // as the scene's name would leave a stray 5 and a misleading message.
  const Case refused[] = {
      {{"--data-dir", "--headless"}, "--data-dir needs a value, not the option \"--headless\""},
      {{"--scene", "--frames", "5"}, "--scene needs a value, not the option \"--frames\""},
      {{"--data-dir="}, "--data-dir needs a folder"},
      {{"--frames"}, "--frames needs a value"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--wat=1"}, "unknown option \"--wat\""},
      {{"-x"}, "unknown option -x"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.args[0]);
    // Cleared so that a message from the previous case cannot satisfy the search below.
    err.clear();
    EXPECT_FALSE(app::parseOptions(c.args, err));
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
}

TEST(Options, HelpAndVersion) {
  std::string err;
  for (const char* a : {"--version", "-V"}) {
    auto o = app::parseOptions({a}, err);
    // The left side guards the right: without a result, o->version must not be read.
    ASSERT_TRUE(o && o->version) << a;
  }
  for (const char* a : {"--help", "-h"}) {
    auto o = app::parseOptions({a}, err);
    ASSERT_TRUE(o && o->help) << a;
  }
  EXPECT_EQ(app::versionText().rfind("fernwick ", 0), 0u);
  EXPECT_NE(app::versionText().find("GPL"), std::string::npos);
}

TEST(Options, TheFirstWordThatIsNoOptionNamesACommandThatTakesTheRest) {
  struct Case {
    std::vector<std::string> args;
    std::string dataDir, command;
    std::vector<std::string> commandArgs;
  };
  // Once the command is found, parsing stops: "--json" and "--rate" go to the command although
  // they look like options. A leading "--" ends the program's own options, so "--help" after
  // "words" belongs to the command too. With options alone, the command stays empty.
  const Case cases[] = {
      {{"words", "add", "cat", "con mèo"}, "", "words", {"add", "cat", "con mèo"}},
      {{"--data-dir", "/tmp/d", "words", "list"}, "/tmp/d", "words", {"list"}},
      {{"--data-dir=/tmp/d", "stats", "--json"}, "/tmp/d", "stats", {"--json"}},
      {{"speak", "--rate", "1.5", "--wav", "a.wav", "hello"},
       "",
       "speak",
       {"--rate", "1.5", "--wav", "a.wav", "hello"}},
      {{"--", "words", "--help"}, "", "words", {"--help"}},
      {{"--headless"}, "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    std::string err;
    auto o = app::parseOptions(c.args, err);
    ASSERT_TRUE(o) << err;
    EXPECT_EQ(o->dataDir, c.dataDir);
    EXPECT_EQ(o->command, c.command);
    EXPECT_EQ(o->commandArgs, c.commandArgs);
  }
}

TEST(InputScriptParsing, KeepsGoodLinesAndArgumentsWithSpaces) {
  const auto actions = app::parseInputScript(
      "# a comment\n\n10 clicklabel Chơi ngay\n12 type stake 25\n0 click x\n13 type\n14 quit\r\n", "s.txt");
  // The lines starting with 10, 12 and 14 remain. The comment, the blank line, "0 click x" and "13
  // type" give no action.
  ASSERT_EQ(actions.size(), 3u);
  // clicklabel takes the rest of its line as one name, spaces included, while type splits it:
  // "stake" is the name and "25" the text.
  EXPECT_EQ(actions[0].name, "Chơi ngay");
  EXPECT_EQ(actions[1].name, "stake");
  EXPECT_EQ(actions[1].text, "25");
  // The script ends this line with CR LF, so the equality also shows that the carriage return was
  // removed.
  EXPECT_EQ(actions[2].action, "quit");
}

TEST(InputScriptParsing, LinesThatWouldDoNothingAreLoggedAndSkipped) {
  struct Case {
    const char* line;
    const char* logged;  // "" for a line that is kept
  };
  // Key names are matched by exact case, so "escape" is kept and "Escape" is not; f12 is accepted
  // and f13 refused.
  const Case cases[] = {
      {"5 key escape", ""},
      {"5 key a", ""},
      {"5 key f12", ""},
      {"5 key escpe", "s.txt:1: unknown key name \"escpe\""},
      {"5 key Escape", "s.txt:1: unknown key name \"Escape\""},
      {"5 key f13", "s.txt:1: unknown key name \"f13\""},
      {"5 quit now", "s.txt:1: \"quit\" takes no argument, not \"now\""},
  };
  engine::platformLog().setEcho(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Without this, a message from an earlier case would break the check for an empty log or let a
    // later search succeed wrongly.
    engine::platformLog().clear();
    const auto actions = app::parseInputScript(c.line, "s.txt");
    // An empty string begins with its terminating zero, which marks a line that must be kept
    // without any message.
    if (*c.logged == 0) {
      EXPECT_EQ(actions.size(), 1u);
      EXPECT_TRUE(engine::platformLog().lines().empty());
    } else {
      EXPECT_TRUE(actions.empty());
      EXPECT_TRUE(engine::platformLog().contains(c.logged));
    }
  }
}

TEST(InputScriptParsing, ALongBadLineIsQuotedShort) {
  engine::platformLog().setEcho(false);
  engine::platformLog().clear();
  // "5 wat " is 6 bytes, so with 100000 more the line has the 100006 bytes that the message must
  // state, although the logged line itself stays under 300.
  app::parseInputScript("5 wat " + std::string(100000, 'x'), "s.txt");
  ASSERT_EQ(engine::platformLog().lines().size(), 1u);
  EXPECT_LT(engine::platformLog().lines()[0].size(), 300u);
  EXPECT_TRUE(engine::platformLog().contains("... (100006 bytes)"));
}
