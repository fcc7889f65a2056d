// SPDX-License-Identifier: GPL-3.0-or-later
// The voice: how long after a press the first word is ready to play (made on the speech thread,
// the main thread polling as its frames would), how long a word and the longest text that is
// said take to make, and what the voice adds to the process's memory.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "device/speech_service.h"
#include "speech/speech_runner.h"
#include "speech/text_to_speed_orun.h"

namespace {

// The process's resident and peak memory in KiB.
long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size() + 1));
  return 0;
}

speech::SpeechJob word(device::SpeechEngine& service, const std::string& text, float rate = 0.5f) {
  return {&service, TextToSpeed_Orun::kLanguage, 1.0f, rate, text, {}};
}

// Run first (benchmarks run in the order they are listed): the voice is not loaded yet.
void BM_VoiceLoadAndFirstWordCold(benchmark::State& state) {
  for (auto _ : state) {
    const long before = statusKb("VmRSS:");
    device::FliteSpeech speech;
    benchmark::DoNotOptimize(speech.initialise());
    speech.setLanguage("en-us");
    speech.setSpeechRate(0.5f);
    benchmark::DoNotOptimize(speech.synthesize("apple"));
    state.counters["voice_rss_kb"] = static_cast<double>(statusKb("VmRSS:") - before);
  }
}
BENCHMARK(BM_VoiceLoadAndFirstWordCold)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the press (submit) to the sound being there for the next frame to play.
void BM_PressToWordReadyOnTheSpeechThread(benchmark::State& state) {
  device::FliteSpeech speech;
  speech.initialise();
  auto runner = speech::makeThreadedRunner();
  const char* words[] = {"apple", "information", "close", "strawberry", "read"};
  std::size_t i = 0;
  for (auto _ : state) {
    const auto ticket = runner->submit(word(speech, words[i++ % 5]));
    while (!runner->take(ticket)) {
    }
  }
}
BENCHMARK(BM_PressToWordReadyOnTheSpeechThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest text that is said: the cut that keeps a 100,000-letter own word from freezing.
void BM_LongestSpokenText(benchmark::State& state) {
  device::FliteSpeech speech;
  speech.initialise();
  speech.setLanguage("en-us");
  speech.setSpeechRate(0.5f);
  const std::string text = TextToSpeed_Orun::spokenPart(std::string(100000, 'a'));
  const std::string sentence = TextToSpeed_Orun::spokenPart(
      "The quick brown fox jumps over the lazy dog while the farmer reads his newspaper on the porch of "
      "the old house by the river");
  std::size_t samples = 0;
  for (auto _ : state) samples = speech.synthesize(state.range(0) ? sentence : text).samples.size();
  state.counters["seconds_of_sound"] = static_cast<double>(samples) / 16000.0;
  state.counters["peak_rss_kb"] = static_cast<double>(statusKb("VmHWM:"));
}
BENCHMARK(BM_LongestSpokenText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
