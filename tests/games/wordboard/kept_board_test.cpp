// SPDX-License-Identifier: GPL-3.0-or-later
// The board's object outlives its scene only until the sound of its last pair has played, and a
// new board never credits the pairs of one that was left before its results.

#include <gtest/gtest.h>

#include "board_fixture.h"

using namespace wbtest;

TEST(KeptBoard, AfterTwentyPlaysAtMostOneKeptBoardIsAlive) {
  SceneHarness h;
  ASSERT_TRUE(h.load(std::string(scenes::KNTT)));
  h.step();
  for (int play = 0; play < 20; ++play) {
    h.click("StartGameKNTT");
    ASSERT_TRUE(h.stepUntilScene(std::string(scenes::PlayKNTT))) << "play " << play;
    h.step();
    for (int i = 0; i < wordboard::kPairs; ++i) clickPair(h, i, Order::WordFirst);
    ASSERT_EQ(h.currentScene(), scenes::KQ) << "play " << play;
    // The sound of the tenth pair plays on over the results: its board is still there.
    EXPECT_EQ(boards(h).size(), 1u) << "play " << play;
    h.stepSeconds(1.5);
    EXPECT_LE(boards(h).size(), 1u) << "play " << play;
    h.click("ChoiLai");
    ASSERT_TRUE(h.stepUntilScene(std::string(scenes::KNTT)));
    h.step();
  }
  EXPECT_LE(boards(h).size(), 1u);
  h.stepSeconds(1.5);
  EXPECT_EQ(boards(h).size(), 0u);
}

TEST(KeptBoard, ABoardLeftThroughTheExitPanelGoesToo) {
  SceneHarness h;
  openBoard(h);
  clickPair(h, 0, Order::WordFirst);
  h.click("ActivePanelExit");
  h.step();
  h.click("Menu");
  h.step();
  ASSERT_EQ(h.currentScene(), scenes::Menu);
  h.stepSeconds(1.5);
  EXPECT_TRUE(boards(h).empty());
}

TEST(UncreditedPairs, PairsOfABoardLeftBeforeItsResultsAreCreditedByTheNextResultsWhichSaySo) {
  SceneHarness h;
  openBoard(h);
  for (int i = 0; i < 3; ++i) clickPair(h, i, Order::WordFirst);
  EXPECT_EQ(addData::diemkn, 3);
  h.click("ActivePanelExit");
  h.step();
  h.click("Menu");
  h.step();
  ASSERT_EQ(h.currentScene(), scenes::Menu);

  // A new board starts its own count and keeps the pairs not credited yet.
  openBoard(h);
  EXPECT_EQ(addData::count, 0);
  EXPECT_EQ(addData::diemkn, 3);
  for (int i = 0; i < wordboard::kPairs; ++i) clickPair(h, i, Order::MeaningFirst);
  ASSERT_EQ(h.currentScene(), scenes::KQ);
  h.step();
  EXPECT_TRUE(h.visible("win")) << "the win is this board's ten pairs";
  EXPECT_EQ(h.label("diemchoi"), "13");
  EXPECT_EQ(h.label("tongdiem"), "13");
  EXPECT_TRUE(h.logged("13 diem 13 tien 13"));
  ASSERT_TRUE(h.visible("luottruoc"));
  EXPECT_EQ(h.label("luottruoc"), "gồm 3 cặp từ lượt trước");
  EXPECT_EQ(addData::diemkn, 0);

  // The next play's results credit only its own pairs and say nothing of earlier ones.
  h.click("ChoiLai");
  h.step();
  openBoard(h);
  for (int i = 0; i < 2; ++i) clickPair(h, i, Order::WordFirst);
  ASSERT_TRUE(h.load(std::string(scenes::KQ)));
  h.step();
  EXPECT_EQ(h.label("diemchoi"), "2");
  EXPECT_FALSE(h.visible("luottruoc"));
}
