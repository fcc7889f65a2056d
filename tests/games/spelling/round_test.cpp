// SPDX-License-Identifier: GPL-3.0-or-later
// The round's mailbox, judgement, counters and word order, on the real play scene. Letters are
// posted to the mailbox as a tapped flower does, except where the keyboard is under test.

#include "games/spelling/count_down_timer.h"
#include "kit/text_fit.h"
#include "spelling_fixture.h"

namespace {

// Drives the real play scene one letter at a time: start() writes the words and loads vhtt-play,
// post() puts a letter in TextManager's static mailbox and runs the frame that takes it, and the
// tests then read labels, the sound log and TextManager::danhsach. The order of the words is not
// fixed, so tests that need a certain word press Next until it is current. Button clicks act at
// once, whereas posted letters, keys and the change to vhtt-end need a step. A judged answer moves
// tuhientai_index on, so a test that wants to look at that entry saves the index first.
struct RoundTest : SpellingTest {
  // The database and the chosen count have to be set before load(), which draws the round's words
  // from them. A count of 0 plays up to five words. A failed ASSERT_TRUE leaves this helper but
  // not the test that called it.
  void start(const std::vector<fwtest::UserRow>& words, int chosen = 0) {
    useWords(words);
    vhht_start::chonsoluong = chosen;
    ASSERT_TRUE(h.load("vhtt-play"));
    h.step();
  }
  // The mailbox holds one letter, and the flag tells the round that it is new. The step is part of
  // posting: without it the next post would overwrite this letter.
  void post(const std::string& letter) {
    TextManager::nhaptext = letter;
    TextManager::flag = true;
    h.step();
  }
  // Splits by character and not by byte, so an accented letter is posted whole.
  void postAll(const std::string& text) {
    for (auto& c : spelling::splitCharacters(text)) post(c);
  }
  // The comparison binds tighter than +=, so each matching clip adds 1.
  int played(const std::string& clip) const {
    int n = 0;
    for (auto& c : h.soundsPlayed()) n += c == clip;
    return n;
  }
};

}  // namespace

TEST_F(RoundTest, LettersFillTheAnswerAndTheLastOneIsJudgedInTheSameFrame) {
  start({{"banana", "quả chuối"}, {"cat", "con mèo"}});
  // The two words may come in either order, and one press of Next is enough to reach the other.
  if (currentWord().LEARNWORD_NAME != "banana") h.click("bTuTiepTheo");
  EXPECT_EQ(h.label("nghiatiengviet"), "quả chuối");
  EXPECT_EQ(h.label("hienthisokytu"), "6");
  EXPECT_EQ(h.label("tudachoi"), "0/2");
  postAll("ban");
  EXPECT_EQ(answerLine(), "ban");
  EXPECT_EQ(h.label("hienthisokytu"), "3");
  // Delete takes the third letter back; the next letter fills its place.
  h.click("bXoaKiTu");
  // Removing a letter also gives its place back: 6 letters less the 2 kept leaves 4 to go.
  EXPECT_EQ(answerLine(), "ba");
  EXPECT_EQ(h.label("hienthisokytu"), "4");
  // Saved now because judging the last letter moves the current index to the other word.
  const int index = TextManager::tuhientai_index;
  // The kept "ba" and these four letters make "banana". The sixth letter fills the answer and
  // triggers the judgement with no further step.
  postAll("nana");
  EXPECT_EQ(TextManager::danhsach[static_cast<std::size_t>(index)].WORD_NAME, "banana");
  EXPECT_EQ(played("sounds/correct.wav"), 1);
  EXPECT_EQ(h.label("tudachoi"), "1/2");
  EXPECT_EQ(h.label("diem"), "1");
  EXPECT_EQ(h.label("tien"), "1");
  // On to the other word, which shows its own length.
  EXPECT_EQ(h.label("nghiatiengviet"), "con mèo");
  EXPECT_EQ(h.label("hienthisokytu"), "3");
  EXPECT_EQ(answerLine(), "");
}

TEST_F(RoundTest, DeleteOnAnEmptyAnswerChangesNothing) {
  start({{"cat", "con mèo"}});
  h.click("bXoaKiTu");
  EXPECT_EQ(answerLine(), "");
  // The letters still to go must not climb past the word's length, to 4 here.
  EXPECT_EQ(h.label("hienthisokytu"), "3");
}

// The mailbox is a single slot and not a queue: "t" replaces "c" before a frame has read it, and
// the one flag yields one letter.
TEST_F(RoundTest, TwoLettersInOneFrameLeaveOnlyTheLaterOne) {
  start({{"cat", "con mèo"}});
  TextManager::nhaptext = "c";
  TextManager::flag = true;
  TextManager::nhaptext = "t";
  h.step();
  EXPECT_EQ(answerLine(), "t");
}

// An answer must match letter by letter: "teh" has the right letters in the wrong order, and "tee"
// repeats one. After the first wrong answer the round moves to "sun", and Next leads back to "the"
// although it already has an answer, which the second one overwrites.
TEST_F(RoundTest, WrongOrderOrRepeatsAreWrongAndCountOnlyAsPlayed) {
  start({{"the", "mạo từ"}, {"sun", "mặt trời"}}, 0);
  for (const char* answer : {"teh", "tee"}) {
    // Skip "sun" when it is shown; answer "the" wrongly.
    if (currentWord().LEARNWORD_NAME != "the") h.click("bTuTiepTheo");
    ASSERT_EQ(currentWord().LEARNWORD_NAME, "the");
    const int index = TextManager::tuhientai_index;
    postAll(answer);
    EXPECT_EQ(TextManager::danhsach[static_cast<std::size_t>(index)].WORD_NAME, answer);
  }
  EXPECT_EQ(played("sounds/wrong.wav"), 2);
  // The counter counts judged answers, not different words. "sun" was never answered, so the round
  // is still in play at 2/2.
  EXPECT_EQ(h.label("tudachoi"), "2/2");  // counted again when answered again
  EXPECT_EQ(h.label("diem"), "0");
  EXPECT_EQ(h.label("tien"), "0");
}

// Next goes to the following index and wraps from 4 to 0, while a judged answer moves to a word
// that has none yet.
TEST_F(RoundTest, NextDiscardsAPartialAnswerAndWalksTheWordsInACycle) {
  start(fwtest::userRows(5, "w"));
  ASSERT_EQ(TextManager::danhsach.size(), 5u);
  postAll("w");
  h.click("bTuTiepTheo");
  h.step();
  // The "w" must not carry over into the next word's answer.
  EXPECT_EQ(answerLine(), "");
  EXPECT_EQ(TextManager::tuhientai_index, 1);
  EXPECT_EQ(h.label("hienthisokytu"), std::to_string(currentWord().LEARNWORD_NAME.size()));
  // Answer words 1 to 3 (each judged answer moves on), then skip word 4: word 0 comes back.
  for (int i = 1; i <= 3; ++i) {
    ASSERT_EQ(TextManager::tuhientai_index, i);
    postAll(currentWord().LEARNWORD_NAME);
  }
  ASSERT_EQ(TextManager::tuhientai_index, 4);
  h.click("bTuTiepTheo");
  EXPECT_EQ(TextManager::tuhientai_index, 0);
  postAll(currentWord().LEARNWORD_NAME);
  // Words 1 to 3 already have answers, so the move from word 0 jumps straight to 4.
  EXPECT_EQ(TextManager::tuhientai_index, 4);  // the one word still without an answer
  EXPECT_EQ(h.currentScene(), "vhtt-play");
  postAll(currentWord().LEARNWORD_NAME);
  // The last answer leaves no word open, and the next frame switches to the results.
  h.step();
  EXPECT_EQ(h.currentScene(), "vhtt-end");
}

TEST_F(RoundTest, AWordThatArrivesAnsweredIsSkipped) {
  // The fourth field is the answer stored with the word, so "one" starts the round as answered.
  // Spelling "two" is then enough to end it.
  start({{"one", "một", "", "one"}, {"two", "hai"}});
  if (currentWord().LEARNWORD_NAME == "one") h.click("bTuTiepTheo");
  ASSERT_EQ(currentWord().LEARNWORD_NAME, "two");
  postAll("two");
  h.step();
  EXPECT_EQ(h.currentScene(), "vhtt-end");
}

TEST_F(RoundTest, TheSpawnersTakeUpTheNextWordWithinAFrame) {
  start({{"cat", "con mèo"}, {"dog", "con chó"}});
  // A round starts at index 0, so entry 1 is the word that Next will show.
  const std::string next = TextManager::danhsach[1].LEARNWORD_NAME;
  h.click("bTuTiepTheo");
  h.step();
  ASSERT_EQ(SpawnFlowers::flowers.size(), 3u);
  std::string letters;
  for (auto& f : SpawnFlowers::flowers) letters += f->getComponentInChildren<engine::Text3D>()->text;
  // Both words have three letters, so the size alone would not reveal flowers left from the old
  // word. The joined letters do, and they also prove the order.
  EXPECT_EQ(letters, next);
}

TEST_F(RoundTest, FewerWordsThanChosenPlayTheWordsThereAre) {
  start({{"cat", "con mèo"}, {"dog", "con chó"}}, 10);
  EXPECT_EQ(TextManager::danhsach.size(), 2u);
  EXPECT_EQ(h.label("tudachoi"), "0/2");
  auto* timer = h.find("CountDownTimer")->getComponent<CountDownTimer>();
  EXPECT_EQ(timer->soluongtu, 2);
  // The time follows the 2 words really drawn, not the 10 chosen: 20 s instead of 100 s. One frame
  // has run since the load, so 1/60 s is added back.
  EXPECT_FLOAT_EQ(timer->thoigian + 1.0f / 60, 2 * 2.0f * 5);  // level 0: 5 s a word, twice
  for (int i = 0; i < 2; ++i) postAll(currentWord().LEARNWORD_NAME);
  h.step();
  EXPECT_EQ(h.currentScene(), "vhtt-end");
  EXPECT_EQ(h.label("txtSoTu"), "Từ đúng:\t2/2");
}

TEST_F(RoundTest, NoWordShowsTheMessageAndNothingRuns) {
  start({});
  // Written after the scene has loaded, so the final check covers the waiting and the button
  // presses that follow.
  h.writeAppFile("thongtin/setvatpham.txt", "2\n5\n");
  h.stepSeconds(5);
  EXPECT_EQ(h.label("nghiatiengviet"), TextManager::kNoWords);
  EXPECT_TRUE(flowers().empty());
  EXPECT_EQ(h.currentScene(), "vhtt-play");
  // With an empty list there is no current word, so both buttons have to do nothing rather than
  // index into it.
  h.click("bTuTiepTheo");
  h.click("bXoaKiTu");
  h.step();
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "2\n5\n");
}

TEST_F(RoundTest, AWordWithAnAccentAndADigitGetsFlowersForEveryCharacter) {
  start({{"café2", "quán cà phê số hai"}});
  // One word at level 0 gets 10 s, which may be too short to wait for five particular flowers.
  holdTimer();
  // "café2" is 5 characters but 6 bytes in UTF-8, so a count by bytes would give 6 here.
  ASSERT_EQ(SpawnFlowers::flowers.size(), 5u);
  for (auto& f : SpawnFlowers::flowers) ASSERT_TRUE(f) << "a character without a flower";
  // 233 is the Unicode code point of é, and the flower for this character is found under that
  // number.
  auto* accented = h.engine().loadResource("Pre/o233");
  ASSERT_NE(accented, nullptr);
  EXPECT_EQ(accented->getComponentInChildren<engine::Text3D>()->text, "é");
  spell("café2");
  EXPECT_EQ(TextManager::danhsach[0].WORD_NAME, "café2");
  EXPECT_EQ(played("sounds/correct.wav"), 1);
}

TEST_F(RoundTest, TypingTapsTheLowestFlowerThatShowsTheCharacter) {
  start({{"pop", "bật"}});
  // Wait for two "p" flowers at once.
  std::vector<FlowerController*> ps;
  // The list is rebuilt every frame because flowers come and go, so the pointers used afterwards
  // are from the last frame. The wait is limited to 3600 frames, one minute of the fixed clock.
  for (int i = 0; i < 60 * 60 && ps.size() < 2; ++i) {
    h.step();
    ps.clear();
    for (auto* f : flowers())
      if (f->letter() == "p") ps.push_back(f);
  }
  ASSERT_GE(ps.size(), 2u);
  auto lowest = ps[0]->transform().position().y < ps[1]->transform().position().y ? ps[0] : ps[1];
  // The id is copied before the key is typed, because the tapped flower goes away and its pointer
  // must not be used after that.
  const auto lowestId = lowest->gameObject().id();
  h.engine().queueText("p");
  h.step(2);
  EXPECT_EQ(answerLine(), "p");
  for (auto* f : flowers()) EXPECT_NE(f->gameObject().id(), lowestId);
  // A character no flower shows does nothing.
  h.engine().queueText("z");
  h.step(2);
  EXPECT_EQ(answerLine(), "p");
  h.key("backspace");
  h.step();
  EXPECT_EQ(answerLine(), "");
  EXPECT_EQ(h.label("hienthisokytu"), "3");
  // Behind the exit panel the keys do nothing.
  h.click("ActivePanelExit");
  h.key("backspace");
  // Posting skips the keyboard, so it works behind the panel and puts a letter in the empty
  // answer. Without that letter the second backspace would have nothing to delete and the check
  // would prove nothing.
  postAll("p");
  h.key("backspace");
  h.step();
  EXPECT_EQ(answerLine(), "p");
}

TEST_F(RoundTest, TabPressesNext) {
  start({{"cat", "con mèo"}, {"dog", "con chó"}});
  const std::string next = TextManager::danhsach[1].LEARNWORD_MEAN;
  h.key("tab");
  h.step();
  EXPECT_EQ(h.label("nghiatiengviet"), next);
}

TEST_F(RoundTest, ThePlaysCountersStopAtTheLargestValueAtTheHighestLevel) {
  // At the highest level one word is worth a fifth of the 32-bit range: five words would pass it.
  h.writeAppFile("thongtin/thongtin.txt", "2147483647\n0\n0\n");
  // Ten are chosen because 0 would draw just five words. The sixth word stays open after five
  // answers, so the play scene and its counters are still there to read.
  start({{"a", "một"}, {"b", "hai"}, {"c", "ba"}, {"d", "bốn"}, {"e", "năm"}, {"f", "sáu"}}, 10);
  for (int i = 0; i < 4; ++i) postAll(currentWord().LEARNWORD_NAME);
  // Four words make 1717986920, still in range. A fifth would make 2147483650, which is 3 more
  // than the largest 32-bit value, so the counters stop at 2147483647.
  EXPECT_EQ(h.label("diem"), std::to_string(4 * 429496730));
  postAll(currentWord().LEARNWORD_NAME);
  EXPECT_EQ(h.label("diem"), "2147483647");
  EXPECT_EQ(h.label("tien"), "2147483647");
}

TEST_F(RoundTest, ALongWordAndMeaningStayInsideTheirCards) {
  const std::string meaning = "sự quốc tế hóa, làm cho một sản phẩm dùng được ở nhiều nước";
  start({{"supercalifragilisticexpialidocious", meaning}});
  auto* shown = h.find("nghiatiengviet")->getComponent<engine::Text>();
  EXPECT_EQ(shown->text, meaning);
  EXPECT_TRUE(kit::fitText(shown->text, shown->transform().size(), shown->fontSize, shown->fontSize).fits);
  auto* answer = h.find("nhaptienganh")->getComponent<engine::Text>();
  // Taken while the answer is empty, as the size to return to once the letters have room again.
  const float full = answer->fontSize;
  // These are 33 of the 34 letters. The last is held back because it would have the answer judged
  // and the line cleared.
  postAll("supercalifragilisticexpialidociou");
  EXPECT_EQ(answer->text, "supercalifragilisticexpialidociou");
  EXPECT_LT(answer->fontSize, full);
  EXPECT_TRUE(
      kit::fitText(answer->text, answer->transform().size(), answer->fontSize, answer->fontSize).fits);
  // Deleting gives the letters room again.
  for (int i = 0; i < 30; ++i) h.click("bXoaKiTu");
  EXPECT_EQ(answer->text, "sup");
  EXPECT_EQ(answer->fontSize, full);
}
