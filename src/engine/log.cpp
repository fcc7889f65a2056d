// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

// Both entry points funnel into keep, which drops the line when logging is off, echoes it if asked
// and stores it in the ring; contains and count search only what the ring still holds.
void Log::write(std::string_view line) { keep(line, echo_); }

void Log::writeDetail(std::string_view line) { keep(line, echo_ && detailEcho_); }

void Log::keep(std::string_view line, bool echo) {
  if (!enabled_) return;
  if (echo) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (lines_.size() == kCapacity) lines_.pop_front();
  lines_.emplace_back(line);
}

bool Log::contains(std::string_view needle) const { return count(needle) > 0; }

std::size_t Log::count(std::string_view needle) const {
  std::size_t n = 0;
  for (const auto& l : lines_)
    if (l.find(needle) != std::string::npos) ++n;
  return n;
}

Log& platformLog() {
  static Log instance = [] {
    Log l;
    const char* verbose = std::getenv("FERNWICK_VERBOSE");
    // Unset, empty or "0" keeps details quiet; other values, even "no", echo them.
    l.setDetailEcho(verbose && *verbose && std::string_view(verbose) != "0");
    return l;
  }();
  return instance;
}

}  // namespace engine
