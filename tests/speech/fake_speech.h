// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A speech service for tests: records every call, and can be told to be down or to fail.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "device/speech_service.h"

struct FakeSpeech : device::SpeechEngine {
  enum class Mode { Working, NoService, InitThrows };

  struct Journal {
    std::vector<std::string> calls;  // "initialise", "language en-us", "pitch 1.00", "rate 0.50", "say TEXT"
    std::vector<std::string> spoken;
    int rests = 0;  // calls of rest()
  };

  explicit FakeSpeech(Mode mode = Mode::Working,
                      std::shared_ptr<Journal> journal = std::make_shared<Journal>())
      : mode(mode), journal(std::move(journal)) {}

  Mode mode;
  std::shared_ptr<Journal> journal;
  bool up = false;

  int initialise() override {
    journal->calls.push_back("initialise");
    if (mode == Mode::InitThrows) throw device::SpeechError("the speech service is gone");
    up = mode == Mode::Working;
    return up ? kSuccess : kError;
  }
  bool isInitialised() const override { return up; }
  void setLanguage(const std::string& language) override {
    journal->calls.push_back("language " + language);
    requireUp();
  }
  void setPitch(float pitch) override {
    journal->calls.push_back("pitch " + fixed(pitch));
    requireUp();
  }
  void setSpeechRate(float rate) override {
    journal->calls.push_back("rate " + fixed(rate));
    requireUp();
  }
  device::SpeechAudio synthesize(const std::string& text,
                                 const std::vector<device::Pronunciation>& lexicon = {}) override {
    journal->calls.push_back("say " + text);
    for (const auto& p : lexicon) journal->calls.push_back("as " + p.word + " " + p.phones);
    requireUp();
    journal->spoken.push_back(text);
    // One sample per byte of text: the recorded speech events tell the utterances apart.
    return {std::vector<std::int16_t>(text.size(), 100), 22050};
  }
  void shutdown() override {
    journal->calls.push_back("shutdown");
    up = false;
  }
  void rest() override { ++journal->rests; }

 private:
  void requireUp() const {
    if (!up) throw device::SpeechError("no text-to-speech service on this device");
  }
  static std::string fixed(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
  }
};
