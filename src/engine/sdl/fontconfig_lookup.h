// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's font configuration asked for a family and style (a FontLookup). Reading the
// configuration and its caches takes a few milliseconds: a session reads them once for all its
// questions, off the frame loop.

#include <string>

namespace engine::sdl {

class FontconfigSession {
 public:
  FontconfigSession() = default;
  ~FontconfigSession();
  FontconfigSession(const FontconfigSession&) = delete;
  FontconfigSession& operator=(const FontconfigSession&) = delete;

  // The file the configuration matches, or "" when there is none (or no font configuration).
  // The configuration is read at the first question.
  std::string lookup(const std::string& family, const std::string& style);

 private:
  void* config_ = nullptr;
  bool read_ = false;
};

}  // namespace engine::sdl
