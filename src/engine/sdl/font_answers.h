// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font configuration's answers, remembered between runs in a small text file of
// "family<TAB>style<TAB>file" lines, so that a start need not read the configuration.

#include <map>
#include <string>

namespace engine::sdl {

// Keyed by fontAnswerKey(family, style).
using FontAnswers = std::map<std::string, std::string>;

std::string fontAnswerKey(const std::string& family, const std::string& style);

// What the file holds; nothing when it is missing or unreadable. Lines that are not three
// fields, or whose file is not an absolute path, are passed over.
FontAnswers readFontAnswers(const std::string& file);

// Replaces the file whole (a temporary file renamed over it), making its folder if need be.
// False when it could not be written: the answers are then asked for again at the next start.
bool writeFontAnswers(const std::string& file, const FontAnswers& answers);

}  // namespace engine::sdl
