// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include "audio/audio_manager.h"
#include "engine/audio_source.h"
#include "games/spelling/flower_controller.h"
#include "games/wordboard/add_data.h"
#include "scene_harness.h"

TEST(SoundVolume, FirstStartCreatesTheFileAtFullVolumeAndTheSliderShowsItsMaximum) {
  SceneHarness h;
  h.load("Info");
  h.step();
  EXPECT_EQ(h.readAppFile("thongtin/amthanhtronggame.txt"), "1\n");
  EXPECT_FLOAT_EQ(h.findAny("VolumeBar")->getComponent<engine::Slider>()->value(), 1.0f);
  for (auto* s : h.engine().findObjectsOfType<engine::AudioSource>()) EXPECT_FLOAT_EQ(s->volume(), 1.0f);
}

TEST(SoundVolume, StoredVolumeAppliesToSourcesPresentAtStartAndToThoseMadeLater) {
  SceneHarness h;
  h.writeAppFile("thongtin/amthanhtronggame.txt", "0.25\n");
  h.load("Info");
  h.step();
  for (auto* s : h.engine().findObjectsOfType<engine::AudioSource>()) EXPECT_FLOAT_EQ(s->volume(), 0.25f);
  auto& late = h.engine().createObject("late").addComponent<engine::AudioSource>();
  h.step();
  EXPECT_FLOAT_EQ(late.volume(), 0.25f);
  // A source given its own volume keeps it until SetVolume runs again.
  late.setVolume(0.5f);
  auto& copy = h.engine().instantiate(late.gameObject());
  EXPECT_FLOAT_EQ(copy.getComponent<engine::AudioSource>()->volume(), 0.5f);
  h.findAny("AudioManager")->getComponent<AudioManager>()->SetVolume();
  EXPECT_FLOAT_EQ(late.volume(), 0.25f);
}

// Every sound started, in every scene that the steps reach, at volume 0: also the sounds of
// objects made during play (clicks, flower taps, pairs, the level-up fanfare).
TEST(SoundVolume, AtZeroNoSoundIsHeardAnywhere) {
  SceneHarness h;
  h.writeAppFile("thongtin/amthanhtronggame.txt", "0\n");
  auto tapFirst = [&](auto isTarget) {
    for (int i = 0; i < 600; ++i) {
      engine::GameObject* target = nullptr;
      h.engine().forEachActiveObject([&](engine::GameObject& o) {
        if (!target && !o.destroyed() && isTarget(o)) target = &o;
      });
      if (target) {
        h.engine().clickObject(*target);
        h.step();
        return true;
      }
      h.step();
    }
    return false;
  };
  h.load("Info");
  h.step();
  h.click("MenuGame");
  ASSERT_TRUE(h.stepUntilScene("Menu"));
  h.step(30);
  ASSERT_TRUE(h.load("vhtt-play"));
  for (int taps = 0; taps < 3; ++taps)
    EXPECT_TRUE(
        tapFirst([](engine::GameObject& o) { return o.getComponent<FlowerController>() != nullptr; }));
  ASSERT_TRUE(h.load("PlayKNTT"));
  h.step();
  const auto* board = h.engine().findObjectsOfType<addData>().front();
  h.clickLabel(board->play()->words[0]);
  h.step();
  h.clickLabel(board->play()->means[0]);
  h.step();
  addData::count = wordboard::kPairs;
  addData::diemkn = wordboard::kPairs;  // enough for a level up
  ASSERT_TRUE(h.load("KQ"));
  h.stepSeconds(2);
  h.click("ThoatGame");  // the menu celebrates the level that the credit raised
  h.step();
  ASSERT_EQ(h.currentScene(), "Menu");
  h.stepSeconds(2);

  const auto played = h.soundsPlayed();
  for (const char* clip : {"sounds/correct.wav", "sounds/levelup.wav", "sounds/win.wav"})
    EXPECT_NE(std::find(played.begin(), played.end(), clip), played.end()) << clip << " was played";
  for (const auto& e : h.backend().recordedAudio().events()) {
    const bool starts =
        e.kind == engine::SoundEvent::Kind::Play || e.kind == engine::SoundEvent::Kind::OneShot;
    if (starts) {
      EXPECT_EQ(e.volume, 0.0f) << e.clip;
    }
  }
}

TEST(SoundVolume, SliderMovesOnlyTheManagersSourceUntilSetVolume) {
  SceneHarness h;
  h.load("Info");
  h.step();
  h.click("ActivePanel");
  auto* slider = h.find("VolumeBar")->getComponent<engine::Slider>();
  auto* manager = h.find("AudioManager")->getComponent<AudioManager>();
  auto& other = h.engine().createObject("other").addComponent<engine::AudioSource>();
  slider->setValue(0.5f);
  EXPECT_FLOAT_EQ(manager->source->volume(), 0.5f);
  EXPECT_FLOAT_EQ(other.volume(), 1.0f);
  EXPECT_EQ(h.readAppFile("thongtin/amthanhtronggame.txt"), "1\n");
  h.click("StopPanel");  // stores the volume and closes the panel
  EXPECT_FLOAT_EQ(other.volume(), 0.5f);
  EXPECT_EQ(h.readAppFile("thongtin/amthanhtronggame.txt"), "0.5\n");
  EXPECT_FALSE(h.visible("panelSetting"));
}

TEST(SoundVolume, ADamagedFileStopsTheManagersStartAndTheSceneGoesOn) {
  SceneHarness h;
  h.writeAppFile("thongtin/amthanhtronggame.txt", "loud\n");
  h.load("Info");
  h.step(2);
  EXPECT_TRUE(h.logged("AudioManager.start"));
  EXPECT_EQ(h.readAppFile("thongtin/amthanhtronggame.txt"), "loud\n");
  h.click("ActiveShop");
  EXPECT_TRUE(h.visible("shop"));
}

TEST(SoundVolume, TextFormsOfTheVolume) {
  EXPECT_EQ(volumeText(1.0f), "1");
  EXPECT_EQ(volumeText(0.25f), "0.25");
  EXPECT_FLOAT_EQ(parseVolume(" 0.75 "), 0.75f);
  EXPECT_THROW(parseVolume(""), std::invalid_argument);
  EXPECT_THROW(parseVolume("1,5"), std::invalid_argument);
}

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

// The first write of the sound file is one safe write: when it cannot be finished (a kill, a
// full card, here a file size limit) there is no file at all, never an empty one that every later
// start would fail to read.
namespace {
// In a child process: the first write under a file size limit of 0 bytes.
[[noreturn]] void firstWriteUnderSizeLimit(const std::string& path) {
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit none{};
  ::setrlimit(RLIMIT_FSIZE, &none);
  try {
    AudioManager::writeSoundFile(1);
  } catch (...) {
  }
  ::_exit(std::filesystem::exists(path) ? 1 : 0);
}
}  // namespace

TEST(SoundVolume, FirstWriteThatFailsLeavesNoEmptyFile) {
  SceneHarness h;
  const std::string path = h.appFolder() + "thongtin/amthanhtronggame.txt";
  EXPECT_EXIT(firstWriteUnderSizeLimit(path), ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(std::filesystem::exists(path));
  AudioManager::writeSoundFile(0.5f);
  EXPECT_EQ(h.readAppFile("thongtin/amthanhtronggame.txt"), "0.5\n");
}

TEST(SoundVolume, PipeOrMarkInTheSoundFile) {
  {
    // A byte-order mark, as an editor saves it, is accepted.
    SceneHarness h;
    h.writeAppFile("thongtin/amthanhtronggame.txt",
                   "\xEF\xBB\xBF"
                   "0.5\n");
    h.load("Info");
    h.step();
    EXPECT_FLOAT_EQ(h.findAny("VolumeBar")->getComponent<engine::Slider>()->value(), 0.5f);
  }
  {
    // A named pipe in its place fails the manager's start instead of blocking the game.
    SceneHarness h;
    const std::string path = h.appFolder() + "thongtin/amthanhtronggame.txt";
    std::filesystem::create_directories(h.appFolder() + "thongtin");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    h.load("Info");
    h.step();
    EXPECT_TRUE(h.logged("not a regular file"));
    EXPECT_TRUE(std::filesystem::is_fifo(path));
  }
}
