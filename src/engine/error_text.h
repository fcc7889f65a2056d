// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text forms of a caught error. C++ exceptions carry no stack, so the "stack trace" that the game
// writes to its logs is the error's type followed by its message: enough to tell failures apart.

#include <exception>
#include <string>

namespace engine {

// The error's message (what()).
std::string errorMessage(const std::exception& e);
// "<demangled type>: <message>", the form written where a stack trace is logged.
std::string stackTrace(const std::exception& e);
// For catch (...) blocks: describes the exception in flight.
std::string currentErrorTrace();

}  // namespace engine
