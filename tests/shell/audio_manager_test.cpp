/*
 * The sound volume is kept as one line of text in the app data folder, read when the scene starts
 * and set on the audio sources present then. Moving the slider changes just the manager's own
 * source; closing the panel passes the value to the other sources and stores it in the file. The
 * scene tests each use their own SceneHarness, write any starting file before loading Info, and
 * then step so that the manager's start runs. The last test checks the text conversion without a
 * scene.
 */
#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "engine/audio_source.h"
#include "scene_harness.h"

TEST(SoundVolume, FirstStartCreatesTheFileAtFullVolumeAndTheSliderShowsItsMaximum) {
  SceneHarness h;
  h.load("Info");
  h.step();
  EXPECT_EQ(h.readAppFile("thongtin/amthanhtronggame.txt"), "1\n");
  EXPECT_FLOAT_EQ(h.findAny("VolumeBar")->getComponent<engine::Slider>()->value(), 1.0f);
  for (auto* s : h.engine().findObjectsOfType<engine::AudioSource>()) EXPECT_FLOAT_EQ(s->volume(), 1.0f);
}

TEST(SoundVolume, StoredVolumeAppliesToSourcesPresentAtStartOnly) {
  SceneHarness h;
  h.writeAppFile("thongtin/amthanhtronggame.txt", "0.25\n");
  h.load("Info");
  h.step();
  for (auto* s : h.engine().findObjectsOfType<engine::AudioSource>()) EXPECT_FLOAT_EQ(s->volume(), 0.25f);
  // Made after the manager's start, so it keeps the default volume of 1 until SetVolume goes over
  // the sources again.
  auto& late = h.engine().createObject("late").addComponent<engine::AudioSource>();
  h.step();
  EXPECT_FLOAT_EQ(late.volume(), 1.0f);
  h.findAny("AudioManager")->getComponent<AudioManager>()->SetVolume();
  EXPECT_FLOAT_EQ(late.volume(), 0.25f);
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

// The text cannot be parsed, which ends the manager's start with a log entry. The file keeps its
// content and is not reset to a default.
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
  // The whole text has to be a number with a decimal point, so this is refused and not cut short
  // to 1.
  EXPECT_THROW(parseVolume("1,5"), std::invalid_argument);
}
