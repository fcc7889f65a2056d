// SPDX-License-Identifier: GPL-3.0-or-later
// Speech made on a thread of its own: the frame goes on while the voice works, and only the
// newest utterance is ever played. Synthesis is held at a gate that the test opens, so nothing
// here depends on timing.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "engine/engine.h"
#include "engine/headless/headless_backend.h"
#include "fake_speech.h"
#include "speech/speech_runner.h"
#include "speech/text_to_speed_orun.h"

namespace {

using Kind = engine::SoundEvent::Kind;

// A recording service whose synthesis waits until the test opens the gate.
struct GatedSpeech : FakeSpeech {
  // Guards open and waiting, which the speech thread and the test's thread both use.
  std::mutex lock;
  std::condition_variable changed;
  // Starts shut and is not shut again: after letThrough(), later syntheses pass straight through.
  bool open = false;
  // Number of synthesize() calls held at the gate at this moment.
  int waiting = 0;

  device::SpeechAudio synthesize(const std::string& text,
                                 const std::vector<device::Pronunciation>& lexicon) override {
    std::unique_lock<std::mutex> hold(lock);
    ++waiting;
    // Wakes awaitWorking(), which shares this condition variable with the gate. Each side checks
    // its own predicate again, so a wake-up meant for the other does no harm.
    changed.notify_all();
    // The wait gives up the lock while it blocks; otherwise the test could not take it in
    // awaitWorking() or letThrough().
    changed.wait(hold, [&] { return open; });
    --waiting;
    return FakeSpeech::synthesize(text, lexicon);
  }
  void letThrough() {
    std::lock_guard<std::mutex> hold(lock);
    open = true;
    changed.notify_all();
  }
  // Until the speech thread is inside a synthesis.
  void awaitWorking() {
    std::unique_lock<std::mutex> hold(lock);
    changed.wait(hold, [&] { return waiting > 0; });
  }
};

// Only the text and the service differ between jobs; the lexicon is empty. The job holds the
// address of the service, so the service must outlive the synthesis. The ThreadedSpeech tests
// declare it before the runner, which makes the runner go first.
speech::SpeechJob job(device::SpeechEngine& service, const std::string& text) {
  return {&service, "en-us", 1.0f, 0.5f, text, {}};
}

// With the gate shut, a submit() that waited for the sound would hang here. Until the gate opens
// the ticket has no result, yet it is not superseded either. The first take() hands the sound over
// and the second finds nothing.
TEST(ThreadedSpeech, SubmitReturnsBeforeTheSoundIsMadeAndTheSoundIsGivenOnce) {
  GatedSpeech service;
  service.initialise();
  auto runner = speech::makeThreadedRunner();
  const auto t = runner->submit(job(service, "apple"));
  service.awaitWorking();
  EXPECT_FALSE(runner->take(t));
  EXPECT_FALSE(runner->superseded(t));
  service.letThrough();
  runner->finish();
  auto done = runner->take(t);
  ASSERT_TRUE(done);
  EXPECT_FALSE(done->error);
  // The fake gives one sample per byte of text, so "apple" makes 5.
  EXPECT_EQ(done->audio.samples.size(), 5u);
  EXPECT_FALSE(runner->take(t));
}

TEST(ThreadedSpeech, OnlyTheNewestUtteranceIsMadeAndGiven) {
  GatedSpeech service;
  service.initialise();
  auto runner = speech::makeThreadedRunner();
  const auto first = runner->submit(job(service, "one"));
  service.awaitWorking();  // "one" is being made and cannot be stopped
  const auto second = runner->submit(job(service, "two"));
  const auto third = runner->submit(job(service, "three"));
  EXPECT_TRUE(runner->superseded(first));
  EXPECT_TRUE(runner->superseded(second));
  service.letThrough();
  runner->finish();
  EXPECT_FALSE(runner->take(first));
  EXPECT_FALSE(runner->take(second));
  ASSERT_TRUE(runner->take(third));
  // "one" was already in the service, so it is spoken and its sound dropped. "two" was replaced
  // while the thread was still held at the gate and never reached the service.
  EXPECT_EQ(service.journal->spoken, (std::vector<std::string>{"one", "three"}));
}

// The voice rests once nothing more is waiting to be said, not between utterances in a row.
TEST(ThreadedSpeech, TheServiceRestsWhenNothingMoreIsWaiting) {
  GatedSpeech service;
  service.initialise();
  auto runner = speech::makeThreadedRunner();
  const auto first = runner->submit(job(service, "one"));
  service.awaitWorking();
  const auto second = runner->submit(job(service, "two"));
  service.letThrough();
  runner->finish();
  EXPECT_EQ(service.journal->spoken, (std::vector<std::string>{"one", "two"}));
  // "two" is already waiting when "one" ends, so no rest falls between them; the single rest comes
  // after "two".
  EXPECT_EQ(service.journal->rests, 1);
  EXPECT_FALSE(runner->take(first));
  EXPECT_TRUE(runner->take(second)) << "the sound is there while the voice rests";
}

// The error must travel inside the finished result and not escape from submit() or finish(). Both
// factories have the same type, so one loop holds the threaded and the inline runner to the same
// rule.
TEST(ThreadedSpeech, AnErrorOfTheServiceComesBackWithTheTicket) {
  FakeSpeech down(FakeSpeech::Mode::NoService);
  down.initialise();
  for (auto make : {speech::makeThreadedRunner, speech::makeInlineRunner}) {
    auto runner = make();
    const auto t = runner->submit(job(down, "apple"));
    runner->finish();
    auto done = runner->take(t);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->error);
  }
}

// A headless engine with an empty scene, and a gated service behind a real speech thread. Each
// test builds its wrapper as a local, so the wrapper is gone before TearDown() destroys the runner
// it refers to.
struct WrapperOnAThread : ::testing::Test {
  engine::HeadlessBackend backend;
  engine::SceneRegistry scenes;
  std::unique_ptr<engine::Engine> eng;
  GatedSpeech service;
  std::unique_ptr<speech::SpeechRunner> runner = speech::makeThreadedRunner();

  void SetUp() override {
    engine::platformLog().setEcho(false);
    scenes.add("Empty", [](engine::Engine&) {});
    eng = std::make_unique<engine::Engine>(backend, scenes, 1);
    ASSERT_TRUE(eng->loadSceneNow("Empty"));
  }
  void TearDown() override {
    // A test that stopped early may have left the thread held at the gate. Opening it first lets
    // that synthesis return before the runner is destroyed.
    service.letThrough();
    runner.reset();
  }
  // Keeps the two speech kinds in recorded order, so that other sounds cannot upset the counts.
  std::vector<engine::SoundEvent> speechEvents() const {
    std::vector<engine::SoundEvent> out;
    for (auto& ev : backend.recordedAudio().events())
      if (ev.kind == Kind::Speech || ev.kind == Kind::StopSpeech) out.push_back(ev);
    return out;
  }
};

TEST_F(WrapperOnAThread, TheFrameGoesOnWhileTheVoiceWorksAndTheWordPlaysOnALaterFrame) {
  TextToSpeed_Orun tts(*eng, service, *runner);
  tts.speak("apple");
  service.awaitWorking();
  // What was being said stops at the press; nothing new plays while the word is being made.
  eng->step();
  eng->step();
  auto events = speechEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::StopSpeech);

  service.letThrough();
  // finish() sees the synthesis through to its end; the wrapper still needs a frame to collect the
  // sound and play it, hence the step() that follows.
  runner->finish();
  eng->step();
  events = speechEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].kind, Kind::Speech);
  EXPECT_EQ(events[1].samples, 5u);
  eng->step();
  // One more frame must not play the word again, and no TextToSpeechOut object may stay in the
  // scene.
  EXPECT_EQ(speechEvents().size(), 2u);
  EXPECT_EQ(eng->find("TextToSpeechOut"), nullptr);
}

TEST_F(WrapperOnAThread, PressesInQuickSuccessionPlayOnlyTheLastWord) {
  TextToSpeed_Orun tts(*eng, service, *runner);
  tts.speak("one");
  service.awaitWorking();
  tts.speak("two");
  tts.speak("three");
  eng->step();
  service.letThrough();
  runner->finish();
  eng->step();
  eng->step();
  std::vector<std::size_t> played;
  for (auto& ev : speechEvents())
    if (ev.kind == Kind::Speech) played.push_back(ev.samples);
  // "one" and "two" would give 3 samples each, so a single entry of 5 can only be the last word.
  EXPECT_EQ(played, std::vector<std::size_t>{5u});  // "three"
}

// After finish() the error exists but is not logged yet. It is written when step() collects the
// result, which puts the logging on the thread that runs the frames.
TEST_F(WrapperOnAThread, AFailureIsLoggedOnTheMainThreadAsAStackTrace) {
  FakeSpeech down(FakeSpeech::Mode::NoService);
  engine::platformLog().clear();
  TextToSpeed_Orun tts(*eng, down, *runner);
  tts.speak("apple");
  runner->finish();
  EXPECT_FALSE(engine::platformLog().contains("device::SpeechError"));
  eng->step();
  EXPECT_EQ(engine::platformLog().count("device::SpeechError: no text-to-speech service on this device"), 1u);
}

}  // namespace
