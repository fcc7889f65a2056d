// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pigquiz/answer_draw.h"

#include <algorithm>

namespace pigquiz {

namespace {

// Picks the words for the wrong answer slots and holds the word comparison that the picking relies
// on. drawWrongWord narrows the sample with usualRange, then has pickDiffering collect the entries
// that differ from the right word and from those already taken. When a pass finds none, the next
// one searches wider. Nothing is kept between calls: the caller passes in the taken words and the
// random source.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The indexes [first, last] of the usual draw, clipped to a list of `size` entries; the whole
// list when the clipped range is empty.
void usualRange(int questions, int sampleSize, int size, int& first, int& last) {
  // With 5 questions and a sample size of 30, a full list gives 6 to 27. A list of 10 gives 6 to
  // 9, and a list of 4 gives 6 to 3, which is empty and becomes 0 to 3. An empty list ends as 0 to
  // -1, so a loop over it does nothing.
  first = std::max(questions + 1, 0);
  last = std::min(sampleSize - 3, size - 1);
  if (first > last) {
    first = 0;
    last = size - 1;
  }
}

bool differs(const std::string& word, const std::string& right, const std::vector<std::string>& taken) {
  if (sameWord(word, right)) return false;
  return std::none_of(taken.begin(), taken.end(), [&](const std::string& t) { return sameWord(word, t); });
}

// A random index among [first, last] of `list` whose word differs; -1 when there is none.
int pickDiffering(const std::vector<LearnWord>& list, int first, int last, const std::string& right,
                  const std::vector<std::string>& taken, engine::Random& random) {
  // Collecting the candidates first means one draw is enough and the search ends even when no word
  // differs. A word listed twice is a candidate twice.
  std::vector<int> candidates;
  for (int i = first; i <= last; ++i)
    if (differs(list[static_cast<std::size_t>(i)].LEARNWORD_NAME, right, taken)) candidates.push_back(i);
  if (candidates.empty()) return -1;
  return candidates[static_cast<std::size_t>(random.range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

bool sameWord(const std::string& a, const std::string& b) {
  // Equal lengths let the loop index both strings by the same i. Bytes outside A to Z must match
  // exactly, so an accented letter in two cases makes two different words.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

// Keeps the first spelling of each word and checks later ones against it: "Apple", "apple", "pear"
// gives 2.
int distinctWordCount(const std::vector<LearnWord>& words) {
  std::vector<std::string> seen;
  for (const auto& w : words)
    if (std::none_of(seen.begin(), seen.end(),
                     [&](const std::string& s) { return sameWord(s, w.LEARNWORD_NAME); }))
      seen.push_back(w.LEARNWORD_NAME);
  return static_cast<int>(seen.size());
}

std::string slotText(const std::string& word) {
  std::string out = word;
  std::replace(out.begin(), out.end(), ' ', '\n');
  return out;
}

std::string drawWrongWord(const std::vector<LearnWord>& sample, const std::vector<LearnWord>& fallback,
                          const std::string& right, const std::vector<std::string>& taken, int questions,
                          int sampleSize, engine::Random& random) {
  const int size = static_cast<int>(sample.size());
  int first = 0, last = -1;
  usualRange(questions, sampleSize, size, first, last);
  if (size > 0) {
    int pick = pickDiffering(sample, first, last, right, taken, random);
    // The second pass covers the whole sample, including the entries outside the usual range,
    // before the fallback is tried.
    if (pick < 0) pick = pickDiffering(sample, 0, size - 1, right, taken, random);
    if (pick >= 0) return sample[static_cast<std::size_t>(pick)].LEARNWORD_NAME;
  }
  const int fallbackSize = static_cast<int>(fallback.size());
  if (fallbackSize > 0) {
    const int pick = pickDiffering(fallback, 0, fallbackSize - 1, right, taken, random);
    if (pick >= 0) return fallback[static_cast<std::size_t>(pick)].LEARNWORD_NAME;
  }
  // Not enough different words: the usual draw, kept in range.
  if (size > 0) return sample[static_cast<std::size_t>(random.range(first, last + 1))].LEARNWORD_NAME;
  // Reached only with an empty sample, when each fallback word equals the right word or a taken
  // one.
  if (fallbackSize > 0)
    return fallback[static_cast<std::size_t>(random.range(0, fallbackSize))].LEARNWORD_NAME;
  return "";
}

}  // namespace pigquiz
