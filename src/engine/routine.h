// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Routines: C++ coroutines that a component starts and that wait on the frame clock.
//
//   engine::Routine Blink() {
//     while (true) { show(); co_await engine::waitRealSeconds(0.5); hide(); co_await engine::nextFrame(); }
//   }
//   startCoroutine(Blink());
//
// A routine runs at once up to its first wait. It belongs to the object of the component that
// started it and ends when that object is removed or deactivated, or when it is stopped.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct Wait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until };
  Kind kind = Kind::None;
  double seconds = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Runs the routine up to its next wait. Rethrows an error that escaped its body.
  void resume();
  const Wait& wait() const { return handle_.promise().wait; }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitAwaitable {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline WaitAwaitable nextFrame() { return {{Wait::Kind::NextFrame, 0, {}}}; }
inline WaitAwaitable waitSeconds(double s) { return {{Wait::Kind::ScaledSeconds, s, {}}}; }
inline WaitAwaitable waitRealSeconds(double s) { return {{Wait::Kind::RealSeconds, s, {}}}; }
inline WaitAwaitable endOfFrame() { return {{Wait::Kind::EndOfFrame, 0, {}}}; }
// Checked once per frame, after the updates.
inline WaitAwaitable waitUntil(std::function<bool()> condition) {
  return {{Wait::Kind::Until, 0, std::move(condition)}};
}

using RoutineId = std::uint64_t;

}  // namespace engine
