#include "engine/log.h"

#include <cstdio>

namespace engine {

void Log::write(std::string_view line) {
  if (!enabled_) return;
  if (echo_) {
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
  static Log instance;
  return instance;
}

}  // namespace engine
