// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words of the built-in list that English spells alike but says differently by sense ("close"
// the door, "close" to home). The sense a row shows decides how the voice says the word: the
// table gives American phones (CMUdict's ARPAbet; each vowel 1 when stressed, else 0, as the
// voice's lexicon knows no secondary stress) for the sense of the row.
// Any other word, or the same word with another meaning (an own word), is said as the voice
// reads it.

#include <string>
#include <vector>

#include "device/speech_service.h"

namespace speech {

struct Heteronym {
  const char* word;
  const char* meaning;  // the row's meaning, composed (NFC), as the list and own words store it
  const char* phones;
};

const std::vector<Heteronym>& heteronyms();

// The pronunciation to give the voice for `text` said in the sense `meaning`: one entry when
// the text is a word of the table with that meaning (letter case and surrounding spaces aside),
// none otherwise.
std::vector<device::Pronunciation> pronunciationsFor(const std::string& text, const std::string& meaning);

}  // namespace speech
