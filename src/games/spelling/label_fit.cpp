/*
 * Shrinks a label's font first, and if the text overflows even at minSize, drops characters from
 * its end until the rest fits with an ellipsis.
 */
#include "games/spelling/label_fit.h"

#include <string>

#include "games/spelling/word_characters.h"
#include "kit/text_fit.h"

namespace spelling {

bool fitOrShorten(engine::Text& label, float maxSize, float minSize) {
  if (kit::fitLabel(label, maxSize, minSize).fits) return true;
  const engine::Vec2 box = label.transform().size();
  auto characters = splitCharacters(label.text);
  // Removing whole characters keeps multi-byte letters intact. "a, b" first loses "b", then the
  // trailing space and comma, giving "a…".
  while (!characters.empty()) {
    characters.pop_back();
    std::string shorter;
    for (const auto& c : characters) shorter += c;
    while (!shorter.empty() && (shorter.back() == ' ' || shorter.back() == ',')) shorter.pop_back();
    shorter += "…";
    if (kit::fitText(shorter, box, minSize, minSize).fits) {
      label.text = shorter;
      return false;
    }
  }
  // Reached when not even a lone "…" fits.
  label.text.clear();
  return false;
}

}  // namespace spelling
