// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One volume for every sound of the app, kept in "thongtin/amthanhtronggame.txt" of the app data
// folder: read at each scene start, applied to every audio source there and written back.

#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/ui.h"

class AudioManager : public engine::Behaviour<AudioManager> {
 public:
  float globalVolume = 1;
  engine::Ref<engine::AudioSource> source;
  std::string click;                      // the button click clip
  engine::Ref<engine::Slider> VolumeBar;  // may be absent
  // Every audio source found in the loaded scenes at the last findSources().
  static std::vector<engine::Ref<engine::AudioSource>> allSources;

  AudioManager();
  // Sounds that start before the scene starts (music playing when its source wakes) take the
  // stored volume too: the engine gives it to every source that wakes from now on.
  void awake() override;
  void start() override;
  float getDefaultVolume();
  void SetVolume();
  void findSources();
  void getVolume(float value);
  void playClick();
  static void writeSoundFile(float value);
  // The file's folder and name inside the app data folder.
  static constexpr const char* kFolder = "thongtin/";
  static constexpr const char* kFileName = "amthanhtronggame.txt";
  void fields(engine::FieldVisitor& f) override {
    f("source", source).optional("VolumeBar", VolumeBar);
  }  // only scenes with a settings panel have a bar
};

// The text form of a volume in the sound file ("1", "0.25") and its reading.
std::string volumeText(float value);
// Throws std::invalid_argument when the text is not a number.
float parseVolume(const std::string& text);
