// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The characters of a word as the spelling game plays them: one flower per character. A
// character is one Unicode code point with the combining accents that follow it (so a decomposed
// "é" is one flower, as the player sees one letter). A byte that is not UTF-8 stands alone, so
// every word, however it was stored, splits into pieces that join back into the same text.

#include <string>
#include <string_view>
#include <vector>

namespace spelling {

// The characters of `text`, in order; joined they give `text` back exactly.
std::vector<std::string> splitCharacters(std::string_view text);

// The resource name of the flower template for a character: "Pre/o" followed by the decimal code
// of its code point ("Pre/o97" for a); a character with combining accents adds each accent's code
// after a "+" ("Pre/o101+769"); a stray byte gets the code 0xDC00 + byte, outside every letter.
std::string flowerTemplateName(std::string_view character);

// The code points of a character (the stray-byte code for a byte that is not UTF-8).
std::vector<char32_t> codePoints(std::string_view character);

}  // namespace spelling
