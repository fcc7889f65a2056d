// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/audio_manager.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "storage/folders.h"
#include "storage/line_reader.h"
#include "storage/log_text.h"
#include "storage/path_app.h"
#include "storage/thao_tac_file.h"

std::vector<engine::Ref<engine::AudioSource>> AudioManager::allSources;

AudioManager::AudioManager() {
  expose("getVolume", &AudioManager::getVolume);
  expose("SetVolume", &AudioManager::SetVolume);
  expose("playClick", &AudioManager::playClick);
}

std::string volumeText(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc{} ? std::string(buf, end) : std::string("1");
}

float parseVolume(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  float v = 0;
  const char* first = text.data() + b;
  if (b < e && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, text.data() + e, v);
  if (ec != std::errc{} || ptr != text.data() + e)
    throw std::invalid_argument("the sound file does not hold a number: " + storage::quoted(text));
  return v;
}

void AudioManager::awake() { engine().setNewSourceVolume(getDefaultVolume()); }

void AudioManager::start() {
  source = gameObject().getComponent<engine::AudioSource>();
  globalVolume = getDefaultVolume();
  SetVolume();
}

float AudioManager::getDefaultVolume() {
  const std::string path = PathApp::getPathFolder() + kFolder + kFileName;
  std::error_code ec;
  // symlink_status: a dangling name or a pipe is "there" and is reported, not overwritten.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) writeSoundFile(1);
  const auto lines = storage::readFirstLines(path, 1);
  return parseVolume(lines.empty() ? std::string() : lines[0]);
}

void AudioManager::SetVolume() {
  // One volume for every sound: sources made from now on (clicks, sounds of objects made during
  // play) take it too, not only those found here.
  engine().setNewSourceVolume(globalVolume);
  findSources();
  for (auto& s : allSources)
    if (s) s->setVolume(globalVolume);
  writeSoundFile(globalVolume);
  if (VolumeBar) VolumeBar->setValue(globalVolume);
}

void AudioManager::findSources() {
  allSources.clear();
  for (auto* s : engine().findObjectsOfType<engine::AudioSource>()) allSources.emplace_back(s);
}

void AudioManager::getVolume(float value) {
  globalVolume = value;
  if (source) source->setVolume(value);
}

void AudioManager::playClick() {
  if (source) source->playOneShot(click);
}

void AudioManager::writeSoundFile(float value) {
  const std::string folder = PathApp::getPathFolder() + kFolder;
  storage::ensureFolder(folder);
  // No empty file first: the rewrite alone brings the file into being with its content, so a
  // kill at any moment leaves no empty sound file behind.
  ThaoTacFile f;
  f.setPathFile(folder);
  f.setFileName(kFileName);
  f.openFile();
  f.write(volumeText(value));
  f.close();
}
