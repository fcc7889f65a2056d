// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/own_words.h"

#include <filesystem>
#include <iostream>
#include <sstream>

#include "words/user_text.h"
#include "words/user_word_store.h"
#include "words/word_csv.h"
#include "words/words_cli.h"

namespace words {

namespace {

std::string pair(const NewWord& w) { return printableText(w.word) + " = " + printableText(w.meaning); }

// The error that the command would print, without its "Lỗi: " and line break.
std::string commandError(std::string text) {
  constexpr std::string_view kPrefix = "Lỗi: ";
  if (text.rfind(kPrefix, 0) == 0) text.erase(0, kPrefix.size());
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

OwnWordsOutcome addOwnWord(device::SqliteConnection& db, std::string word, std::string meaning) {
  NewWord w{std::move(word), std::move(meaning)};
  if (auto problem = prepareUserText(w.word, "Từ tiếng Anh", UserField::Word))
    return {false, false, "Chưa thêm: " + problem->message + "."};
  if (auto problem = prepareUserText(w.meaning, "Nghĩa", UserField::Meaning))
    return {false, false, "Chưa thêm: " + problem->message + "."};
  UserWordStore store(db);
  if (store.findSame(w)) return {true, false, "Từ này đã có: " + pair(w) + "; không thêm lại."};
  store.add(w);
  return {true, true, "Đã thêm: " + pair(w) + "."};
}

OwnWordsOutcome importOwnWords(device::SqliteConnection& db, std::string_view csvText,
                               const std::string& source) {
  WordCsv csv;
  try {
    csv = readWordCsv(csvText);
  } catch (const WordCsvError& e) {
    return {false, false,
            "Tệp " + source + ", dòng " + std::to_string(e.line) + ": " + e.what() +
                ". Không có từ nào được nhập."};
  }
  const auto skipped = UserWordStore(db).addAllNew(csv.words);
  const auto added = csv.words.size() - skipped;
  std::string message = "Đã nhập " + std::to_string(added) + " từ từ tệp " + source;
  if (skipped > 0) message += "; bỏ qua " + std::to_string(skipped) + " từ đã có";
  return {true, added > 0, message + "."};
}

OwnWordsOutcome importOwnWordFile(device::SqliteConnection& db, const std::string& path) {
  // "-" is standard input to the command; a file of that name is read as a file.
  const std::string file = path == "-" ? "./-" : path;
  const std::string source = printableText(std::filesystem::path(path).filename().string());
  WordsCommandInput input;
  std::ostringstream err;
  if (readWordsCommandInput({"import", file}, std::cin, err, input) != 0) {
    // A screen names the file or folder by its own name, as its other messages do: a whole path
    // would not fit the line.
    std::string message = commandError(err.str());
    const std::string shown = source.empty() ? file : source;
    for (std::size_t at = message.find(file); at != std::string::npos;
         at = message.find(file, at + shown.size()))
      message.replace(at, file.size(), shown);
    return {false, false, printableText(message)};
  }
  return importOwnWords(db, input.importText, source);
}

}  // namespace words
