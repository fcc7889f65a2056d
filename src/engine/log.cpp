// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void Log::write(std::string_view line) { keep(line, echo_); }

void Log::writeDetail(std::string_view line) { keep(line, echo_ && detailEcho_); }

void Log::keep(std::string_view line, bool echo) {
  if (!enabled_) return;
  std::lock_guard<std::mutex> hold(lock_);
  if (echo) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (lines_.size() == kCapacity) lines_.pop_front();
  lines_.emplace_back(line);
}

bool Log::contains(std::string_view needle) const { return count(needle) > 0; }

std::vector<std::string> Log::lines() const {
  std::lock_guard<std::mutex> hold(lock_);
  return {lines_.begin(), lines_.end()};
}

void Log::clear() {
  std::lock_guard<std::mutex> hold(lock_);
  lines_.clear();
}

std::size_t Log::count(std::string_view needle) const {
  std::lock_guard<std::mutex> hold(lock_);
  std::size_t n = 0;
  for (const auto& l : lines_)
    if (l.find(needle) != std::string::npos) ++n;
  return n;
}

Log& platformLog() {
  static Log instance([] {
    const char* verbose = std::getenv("FERNWICK_VERBOSE");
    return verbose && *verbose && std::string_view(verbose) != "0";
  }());
  return instance;
}

}  // namespace engine
