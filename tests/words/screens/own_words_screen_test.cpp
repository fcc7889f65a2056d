// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own words on the "my words" screen: typed through the keyboard's text events (an
// input method's composition too), refused with a reason, removed, and imported from a dropped
// CSV file, all by the rules of the words command, which then finds them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "scene_harness.h"
#include "words/conn.h"
#include "words/words_cli.h"

namespace fs = std::filesystem;

namespace {

class OwnWordsScreen : public ::testing::Test {
 protected:
  void SetUp() override { Conn::reset(); }
  void TearDown() override { Conn::reset(); }
  void open() {
    ASSERT_TRUE(h.load("aa"));
    h.step();
    h.click("BtnDict");
    h.step();
    ASSERT_TRUE(h.visible("panelInfo"));
  }
  void key(const std::string& name) {
    h.key(name);
    h.step();
  }
  void typeText(const std::string& text) {
    h.engine().queueText(text);
    h.step();
  }
  std::string wordsList() {
    std::ostringstream out, err;
    EXPECT_EQ(runWordsCommand({"list"}, out, err), 0) << err.str();
    return out.str();
  }
  void addByCommand(const std::string& word, const std::string& meaning) {
    std::ostringstream out, err;
    ASSERT_EQ(runWordsCommand({"add", word, meaning}, out, err), 0) << err.str();
  }
  std::string focused() {
    auto* o = h.engine().focus().focused();
    return o ? o->name() : "";
  }
  fs::path writeFile(const std::string& name, const std::string& content) {
    const fs::path p = h.dataDir() / name;
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  SceneHarness h;
};

TEST_F(OwnWordsScreen, AWordAndAMeaningTypedWithAnInputMethodAreFoundByTheWordsCommand) {
  open();
  key("tab");  // the focus comes into the panel: its first control is the word
  ASSERT_EQ(focused(), "wordInput");
  typeText("ice cream");
  key("return");
  ASSERT_EQ(focused(), "meaningInput");
  typeText("kem ");
  // Telex: "lajnh" is composed into "lạnh"; the screen shows it while it is being composed.
  h.engine().queueComposition("la", 2);
  h.step();
  h.engine().queueComposition("l\xE1\xBA\xA1", 2);
  h.step();
  EXPECT_EQ(h.label("meaningInput"), "kem l\xE1\xBA\xA1");
  key("return");  // the input method's own Enter: the focus stays
  EXPECT_EQ(focused(), "meaningInput");
  // It types the letter decomposed (a + U+0323): the stored meaning is composed.
  typeText("la\xCC\xA3nh");
  EXPECT_EQ(h.label("meaningInput"), "kem la\xCC\xA3nh");
  key("return");
  ASSERT_EQ(focused(), "addButton");
  key("return");
  EXPECT_EQ(h.label("statusLabel"), "Đã thêm: ice cream = kem l\xE1\xBA\xA1nh.");
  EXPECT_NE(wordsList().find("\tice cream\tkem l\xE1\xBA\xA1nh\n"), std::string::npos) << wordsList();
  // The form is empty again, the focus back on the word, and the list and the count show it.
  EXPECT_EQ(h.label("wordInput"), "");
  EXPECT_TRUE(h.visible("wordInput/Placeholder"));
  EXPECT_EQ(focused(), "wordInput");
  EXPECT_EQ(h.label("row1"), "ice cream = kem l\xE1\xBA\xA1nh");
  EXPECT_EQ(h.label("countLabel"), "Bạn đã có 1 từ riêng.");
}

TEST_F(OwnWordsScreen, WhatTheWordsCommandRefusesIsRefusedWithItsReasonAndRepeatsAreNotAdded) {
  addByCommand("apple", "quả táo");
  open();
  struct Case {
    std::string word, meaning, status;
  };
  const Case cases[] = {
      {"", "kem", "Chưa thêm: Từ tiếng Anh bị trống hoặc chỉ có khoảng trắng."},
      {"apple", "   ", "Chưa thêm: Nghĩa bị trống hoặc chỉ có khoảng trắng."},
      {"123", "số", "Chưa thêm: Từ tiếng Anh không có chữ cái nào."},
      {std::string(33, 'a'), "dài", "Chưa thêm: Từ tiếng Anh dài 33 ký tự, quá giới hạn 32 ký tự."},
      {" apple ", "qua\xCC\x89 ta\xCC\x81o", "Từ này đã có: apple = quả táo; không thêm lại."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    h.type("wordInput", c.word);
    h.type("meaningInput", c.meaning);
    h.click("addButton");
    EXPECT_EQ(h.label("statusLabel"), c.status);
  }
  EXPECT_EQ(wordsList(), "1\tapple\tquả táo\n");
}

TEST_F(OwnWordsScreen, TheListPagesThroughTheWordsAndRemovesOne) {
  const char* const words[][2] = {{"one", "một"},  {"two", "hai"},  {"three", "ba"},
                                  {"four", "bốn"}, {"five", "năm"}, {"six", "sáu"}};
  for (auto& w : words) addByCommand(w[0], w[1]);
  open();
  EXPECT_EQ(h.label("listTitle"), "Từ của bạn (6 từ):");
  EXPECT_EQ(h.label("row5"), "five = năm");
  EXPECT_EQ(h.label("pageLabel"), "1/2");
  EXPECT_FALSE(h.visible("prevButton"));
  h.click("nextButton");
  EXPECT_EQ(h.label("row1"), "six = sáu");
  EXPECT_FALSE(h.visible("row2"));
  EXPECT_FALSE(h.visible("nextButton"));
  h.click("row1/RemoveWord1");
  EXPECT_EQ(h.label("statusLabel"), "Đã xoá: six = sáu.");
  EXPECT_EQ(wordsList().find("six"), std::string::npos);
  // Back on the one page left, which has lost no other word.
  EXPECT_EQ(h.label("pageLabel"), "1/1");
  EXPECT_FALSE(h.visible("pageLabel"));
  EXPECT_EQ(h.label("row1"), "one = một");
  EXPECT_EQ(h.label("countLabel"), "Bạn đã có 5 từ riêng.");
}

TEST_F(OwnWordsScreen, ACsvFileDroppedOnTheWindowIsImportedWholeOrNotAtAll) {
  addByCommand("apple", "quả táo");
  ASSERT_TRUE(h.load("aa"));
  h.step();
  const fs::path good =
      writeFile("tu moi.csv", "word,meaning\napple,quả táo\npear,quả lê\ngrape,\"quả nho\"\n");
  h.engine().queueDroppedFile(good.string());
  h.step();
  EXPECT_TRUE(h.visible("panelInfo"));  // a file dropped on the screen opens the list
  EXPECT_EQ(h.label("statusLabel"), "Đã nhập 2 từ từ tệp tu moi.csv; bỏ qua 1 từ đã có.");
  EXPECT_EQ(wordsList(), "1\tapple\tquả táo\n2\tpear\tquả lê\n3\tgrape\tquả nho\n");

  const fs::path bad = writeFile("bad.csv", "plum,quả mận\nkiwi,quả kiwi,xanh\n");
  struct Case {
    std::string path, status;
  };
  const Case cases[] = {
      {bad.string(),
       "Tệp bad.csv, dòng 2: có 3 cột, cần đúng hai cột: word,meaning. Không có từ nào được nhập."},
      {h.dataDir().string(),
       h.dataDir().filename().string() + " là một thư mục, không phải tệp CSV. Hãy chỉ ra một tệp trong đó."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    h.engine().queueDroppedFile(c.path);
    h.step();
    EXPECT_EQ(h.label("statusLabel"), c.status);
  }
  EXPECT_EQ(wordsList().find("plum"), std::string::npos);  // nothing of the bad file
}

}  // namespace
