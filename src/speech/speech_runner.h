// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the speech service does its work. Synthesis takes from a few milliseconds for a word to
// a tenth of a second for a long text, so the game runs it on a thread of its own and picks the
// sound up on a later frame; a build without threads (and the tests) run it on the calling
// thread, behind the same interface.
//
//   Ticket t = runner.submit(job);            // returns at once with a thread
//   if (auto done = runner.take(t)) play(*done);  // on this or a later frame

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/speech_service.h"

namespace speech {

// One utterance: the settings set before it, then the text.
struct SpeechJob {
  device::SpeechEngine* service = nullptr;
  std::string language;
  float pitch = 1.0f;
  float rate = 1.0f;
  std::string text;
  std::vector<device::Pronunciation> lexicon;
};

// The sound, or the error that the service raised.
struct SpeechDone {
  device::SpeechAudio audio;
  std::exception_ptr error;
};

class SpeechRunner {
 public:
  using Ticket = std::uint64_t;
  virtual ~SpeechRunner() = default;

  // Takes an utterance. One submitted before it and not yet begun is dropped: only the newest
  // utterance is ever wanted, since each cuts off the last.
  virtual Ticket submit(SpeechJob job) = 0;
  // The outcome of `ticket` once it is made, given once; nothing while it is being made.
  virtual std::optional<SpeechDone> take(Ticket ticket) = 0;
  // Whether a newer utterance was submitted after `ticket`: its outcome will never be given.
  virtual bool superseded(Ticket ticket) const = 0;
  // Runs `task` where the utterances are made, after those submitted before it.
  virtual void post(std::function<void()> task) = 0;
  // Waits until everything submitted or posted so far is done (the command line, tests).
  virtual void finish() = 0;
  // Whether work is done on a thread of its own.
  virtual bool threaded() const = 0;
};

// On the calling thread: submit() makes the sound before it returns.
std::unique_ptr<SpeechRunner> makeInlineRunner();
// On one thread of its own, started with the first request and joined when the runner goes
// (the process's runner is never destroyed, so the exit does not wait for it). A build without
// threads (the browser's without pthreads) gets the runner on the calling thread instead.
std::unique_ptr<SpeechRunner> makeThreadedRunner();

// The process's runner: on the calling thread until another is installed.
SpeechRunner& runner();
void setRunner(std::unique_ptr<SpeechRunner> runner);

// Brings the process's speech service up and warms its voice where the runner works, so that
// the first word after a press starts quickly. Returns at once; on the calling thread it does
// nothing (the first utterance brings the voice up).
void preload();

}  // namespace speech
