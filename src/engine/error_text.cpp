// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/error_text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {
// Turns an exception into log text by joining its readable type name to its message;
// currentErrorTrace rethrows the one in flight to learn its type.
std::string demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}
}  // namespace

std::string errorMessage(const std::exception& e) { return e.what(); }

std::string stackTrace(const std::exception& e) { return demangle(typeid(e).name()) + ": " + e.what(); }

std::string currentErrorTrace() {
  try {
    // Needs an exception being handled: with none, a bare rethrow ends in std::terminate.
    throw;
  } catch (const std::exception& e) {
    return stackTrace(e);
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace engine
