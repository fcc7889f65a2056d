// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own text (a word or a meaning from "words add" or "words import"): checked,
// trimmed and put into one Unicode form before it is stored, and made safe to print.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace words {

// Why a field cannot be stored, in words for the player (Vietnamese).
struct UserTextProblem {
  std::string message;
};

// The two fields of an own word. They have their own length limits, in characters of the stored
// (composed) form: the longest texts that every screen of the game still shows whole (a word
// button of the word board is the narrowest place that shows either).
enum class UserField { Word, Meaning };
inline constexpr std::size_t kMaxWordLength = 32;
inline constexpr std::size_t kMaxMeaningLength = 48;
std::size_t maxLength(UserField field);

// Checks `text`, trims spaces and invisible marks (U+00A0, U+200B, ...) from both ends and
// composes it (NFC), so that text typed with decomposed accents is stored, measured and compared
// like precomposed text. Refuses text that is not UTF-8, control characters (NUL, escape
// sequences, tabs and line breaks inside the text) and text with nothing visible in it (empty,
// only spaces such as U+00A0, or only invisible marks), a word without a letter or a meaning
// without a letter or digit (combining marks alone draw nothing readable), and text longer than
// the field's limit. `what` names the field in the message, e.g. "từ (word)". On success `text`
// holds the stored form.
std::optional<UserTextProblem> prepareUserText(std::string& text, std::string_view what, UserField field);

// Valid UTF-8 `text` composed (NFC).
std::string composedText(std::string_view text);

// Whether valid UTF-8 `text` is composed (NFC) as it stands, by a quick look that says yes only
// for Latin text, Vietnamese included: every code point below U+0300 (where the combining marks
// begin) or in Latin Extended Additional (U+1E00..U+1EFF). composedText() takes such text as it
// is; "no" means only that the full mapping is needed to know.
bool isPlainlyComposed(std::string_view text);

// Valid UTF-8 `text` in compatibility form (NFKC): full-width digits and letters become the
// plain ones, ligatures their letters; invalid UTF-8 comes back unchanged.
std::string compatibilityText(std::string_view text);

// Valid UTF-8 `text` composed and in one letter case (Unicode case folding), for comparing words
// that may be typed in any case.
std::string caseFolded(std::string_view text);

// `text` with every control character, line break and invalid UTF-8 byte written as an escape
// (\n, \t, \x1B, \u0085, ...), so that printing stored text cannot steer the terminal.
std::string printableText(std::string_view text);

}  // namespace words
