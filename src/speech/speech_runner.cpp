// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/speech_runner.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace speech {

namespace {

SpeechDone run(const SpeechJob& job) {
  SpeechDone done;
  try {
    job.service->setLanguage(job.language);
    job.service->setPitch(job.pitch);
    job.service->setSpeechRate(job.rate);
    done.audio = job.service->synthesize(job.text, job.lexicon);
  } catch (...) {
    done.error = std::current_exception();
  }
  return done;
}

class InlineRunner final : public SpeechRunner {
 public:
  Ticket submit(SpeechJob job) override {
    done_ = run(job);
    return last_ = ++tickets_;
  }
  std::optional<SpeechDone> take(Ticket ticket) override {
    if (ticket != last_ || !done_) return std::nullopt;
    auto out = std::move(done_);
    done_.reset();
    return out;
  }
  bool superseded(Ticket ticket) const override { return ticket != last_; }
  void post(std::function<void()> task) override { task(); }
  void finish() override {}
  bool threaded() const override { return false; }

 private:
  Ticket tickets_ = 0, last_ = 0;
  std::optional<SpeechDone> done_;
};

class ThreadedRunner final : public SpeechRunner {
 public:
  ~ThreadedRunner() override {
    {
      std::lock_guard<std::mutex> hold(lock_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  Ticket submit(SpeechJob job) override {
    std::lock_guard<std::mutex> hold(lock_);
    startLocked();
    pending_ = std::move(job);
    latest_ = ++tickets_;
    done_.reset();
    wake_.notify_all();
    return latest_;
  }

  std::optional<SpeechDone> take(Ticket ticket) override {
    std::lock_guard<std::mutex> hold(lock_);
    if (!done_ || doneTicket_ != ticket) return std::nullopt;
    auto out = std::move(done_);
    done_.reset();
    return out;
  }

  bool superseded(Ticket ticket) const override {
    std::lock_guard<std::mutex> hold(lock_);
    return ticket != latest_;
  }

  void post(std::function<void()> task) override {
    std::lock_guard<std::mutex> hold(lock_);
    startLocked();
    tasks_.push_back(std::move(task));
    wake_.notify_all();
  }

  void finish() override {
    std::unique_lock<std::mutex> hold(lock_);
    idle_.wait(hold, [&] { return !busy_ && !pending_ && tasks_.empty(); });
  }

  bool threaded() const override { return true; }

 private:
  void startLocked() {
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  }

  void work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
      wake_.wait(hold, [&] { return stopping_ || pending_ || !tasks_.empty(); });
      if (stopping_) return;
      busy_ = true;
      if (!tasks_.empty()) {
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        hold.unlock();
        try {
          task();
        } catch (...) {
          // A warm-up that fails leaves the service as it is; the next utterance reports it.
        }
        hold.lock();
      } else {
        SpeechJob job = std::move(*pending_);
        pending_.reset();
        const Ticket ticket = latest_;
        hold.unlock();
        SpeechDone done = run(job);
        hold.lock();
        // An utterance overtaken while it was made is dropped: its caller has moved on.
        if (ticket == latest_) {
          done_ = std::move(done);
          doneTicket_ = ticket;
        }
        // Nothing more to say for now: the voice lets go of what it can read again, after the
        // sound is handed over.
        if (!pending_ && tasks_.empty() && job.service) {
          hold.unlock();
          job.service->rest();
          hold.lock();
        }
      }
      busy_ = false;
      idle_.notify_all();
    }
  }

  mutable std::mutex lock_;
  std::condition_variable wake_, idle_;
  std::thread worker_;
  bool stopping_ = false, busy_ = false;
  std::deque<std::function<void()>> tasks_;
  std::optional<SpeechJob> pending_;
  Ticket tickets_ = 0, latest_ = 0, doneTicket_ = 0;
  std::optional<SpeechDone> done_;
};

// Never destroyed: the exit does not wait for an utterance being made (a process that quits
// right after it started would otherwise wait for the voice to warm up), and the thread, the
// service and flite stay whole until the process is gone.
std::unique_ptr<SpeechRunner>& installed() {
  static auto& current = *new std::unique_ptr<SpeechRunner>;
  return current;
}

}  // namespace

std::unique_ptr<SpeechRunner> makeInlineRunner() { return std::make_unique<InlineRunner>(); }
std::unique_ptr<SpeechRunner> makeThreadedRunner() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return makeInlineRunner();  // a browser build without threads speaks on its one thread
#else
  return std::make_unique<ThreadedRunner>();
#endif
}

SpeechRunner& runner() {
  auto& current = installed();
  if (!current) current = makeInlineRunner();
  return *current;
}

void setRunner(std::unique_ptr<SpeechRunner> r) { installed() = std::move(r); }

void preload() {
  if (!runner().threaded()) return;
  device::SpeechEngine* service = &device::speechEngine();
  runner().post([service] {
    if (service->initialise() != device::SpeechEngine::kSuccess) return;
    // One short word pages the voice and its lexicon in.
    SpeechJob warm{service, "en-us", 1.0f, 1.0f, "hello", {}};
    run(warm);
    // The voice's files are now in the page cache, from which the first word maps them quickly.
    service->rest();
  });
}

}  // namespace speech
