// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing the words of the answer slots. Words are compared without regard to letter case, so
// "Apple" on a wrong slot never shows beside the right answer "apple".

#include <string>
#include <vector>

#include "engine/random.h"
#include "words/learn_word.h"

namespace pigquiz {

// Whether two English words are the same word, ignoring the case of ASCII letters.
bool sameWord(const std::string& a, const std::string& b);
// How many different words (by sameWord) the list holds.
int distinctWordCount(const std::vector<LearnWord>& words);
// The word as a slot shows it: every space becomes a line break.
std::string slotText(const std::string& word);

// Draws the word of a wrong slot from `sample`. It differs from `right` and from each word in
// `taken` (the wrong words already on the question). The usual draw takes an entry from
// `questions` + 1 to `sampleSize` - 3 of the sample, as far as the sample reaches; when none
// there differs, any entry that differs; when the sample holds none, a word of `fallback` (the
// round's own questions) that differs. With no different word anywhere it takes an entry of
// the sample (or of `fallback`) in the usual range as it is, and "" when both are empty. Never
// reads out of range.
std::string drawWrongWord(const std::vector<LearnWord>& sample, const std::vector<LearnWord>& fallback,
                          const std::string& right, const std::vector<std::string>& taken, int questions,
                          int sampleSize, engine::Random& random);

}  // namespace pigquiz
