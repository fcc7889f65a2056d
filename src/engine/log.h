// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform log: one per process, as every script and static class writes to the same one.
// Lines go to standard error (one line per entry) and to a ring buffer that tests read.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  static constexpr std::size_t kCapacity = 4096;

  void write(std::string_view line);
  // A line that tells how things went rather than that something went wrong (which folder was
  // found, which renderer was picked): kept like any other, echoed only when details are.
  void writeDetail(std::string_view line);
  // When off, every line is dropped (also from the ring buffer).
  void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  // Whether lines are echoed to standard error (tests keep their output quiet).
  void setEcho(bool on) { echo_ = on; }
  // Whether detail lines are echoed too (off unless FERNWICK_VERBOSE is set in the environment).
  void setDetailEcho(bool on) { detailEcho_ = on; }

  std::vector<std::string> lines() const { return {lines_.begin(), lines_.end()}; }
  bool contains(std::string_view needle) const;
  std::size_t count(std::string_view needle) const;
  void clear() { lines_.clear(); }

 private:
  std::deque<std::string> lines_;
  bool enabled_ = true;
  bool echo_ = true;
  bool detailEcho_ = false;
  void keep(std::string_view line, bool echo);
};

Log& platformLog();
inline void log(std::string_view line) { platformLog().write(line); }
inline void logDetail(std::string_view line) { platformLog().writeDetail(line); }

}  // namespace engine
