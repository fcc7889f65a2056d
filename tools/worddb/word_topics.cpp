// SPDX-License-Identifier: GPL-3.0-or-later
// The topic table: one line per built-in word, "word<TAB>topic<TAB>level".

#include <unordered_map>

#include "word_table.h"
#include "words/word_topics.h"

namespace worddb {

// Reads the topic table into a map from word to entry, then joins that map to the rows of the word
// table. The second pass erases each entry it uses, so the ones left over name words that the word
// table lacks. The rows must have unique words, since a second row with the same word would find
// its entry gone. Errors do not undo rows already filled, so the caller has to look at the
// returned list before using the table.
std::vector<WordTableError> applyTopicTable(WordTable& table, std::string_view text) {
  std::vector<WordTableError> errors;
  struct Entry {
    std::string topic, level;
    int line = 0;
  };
  std::unordered_map<std::string, Entry> entries;

  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1) {
      if (line != kTopicTableHeader)
        errors.push_back({1, "the first line must be the header \"word<TAB>topic<TAB>level\""});
      continue;
    }
    const auto tab1 = line.find('\t');
    // Without a first tab, tab2 becomes npos as well, so one test below covers both.
    const auto tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
      errors.push_back({lineNumber, "expected 3 tab-separated columns (word, topic, level)"});
      continue;
    }
    const std::string word(line.substr(0, tab1));
    const std::string topic(line.substr(tab1 + 1, tab2 - tab1 - 1));
    const std::string level(line.substr(tab2 + 1));
    if (!words::findTopic(topic)) {
      errors.push_back({lineNumber, "unknown topic \"" + topic + "\""});
      continue;
    }
    bool knownLevel = false;
    for (const auto l : words::kLevels) knownLevel = knownLevel || l == level;
    if (!knownLevel) {
      errors.push_back({lineNumber, "unknown level \"" + level + "\" (A1, A2 or B1+)"});
      continue;
    }
    // On a repeat the first entry stays in the map.
    const auto [it, added] = entries.emplace(word, Entry{topic, level, lineNumber});
    if (!added)
      errors.push_back(
          {lineNumber, "\"" + word + "\" is already given on line " + std::to_string(it->second.line)});
  }

  for (auto& row : table.rows) {
    // The match is exact, case included. A word whose line was refused above has no entry and is
    // reported here as well.
    const auto it = entries.find(row.word);
    if (it == entries.end()) {
      errors.push_back({0, "the word \"" + row.word + "\" (line " + std::to_string(row.line) +
                               " of the word table) has no topic and level"});
      continue;
    }
    row.topic = it->second.topic;
    row.level = it->second.level;
    entries.erase(it);
  }
  // The map has no set order, so these errors may not follow the line order.
  for (const auto& [word, entry] : entries)
    errors.push_back({entry.line, "\"" + word + "\" is not in the word table"});
  return errors;
}

}  // namespace worddb
