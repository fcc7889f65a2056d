// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_csv.h"

#include <utility>

#include "words/csv_reader.h"
#include "words/user_text.h"
#include "words/utf8_check.h"

namespace words {

namespace {

// Turns the text of a word list into prepared NewWord pairs, or stops at the first problem with a
// WordCsvError that carries a line number for the player. readWordCsv drops a byte order mark,
// checks the UTF-8, has parseCsv cut the records, and only then looks for a header and prepares
// the remaining records. lineAt serves the UTF-8 check, which knows a byte offset but no line: CR
// LF counts as one line end, and so does a lone CR or LF.
int lineAt(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n')
      ++line;
    else if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))
      ++line;
  }
  return line;
}

// The field as stored, in one letter case.
std::string folded(std::string field) {
  // The returned problem is dropped: this copy serves only the header comparison, and readWordCsv
  // prepares the record itself when it is no header.
  prepareUserText(field, "", UserField::Meaning);
  return caseFolded(field);
}

std::string csvProblem(CsvError::Problem p) {
  switch (p) {
    case CsvError::Problem::UnclosedQuote:
      return "dấu ngoặc kép (\") mở ở dòng này chưa được đóng";
    case CsvError::Problem::QuoteInField:
      return "có dấu ngoặc kép (\") giữa một ô không bắt đầu bằng ngoặc kép";
    case CsvError::Problem::TextAfterQuote:
      return "có ký tự sau dấu ngoặc kép đóng (cần dấu phẩy hoặc xuống dòng)";
  }
  return "ô không đúng dạng CSV";
}

}  // namespace

bool isWordCsvHeader(const std::vector<std::string>& fields) {
  if (fields.size() != 2) return false;
  const auto word = folded(fields[0]);
  const auto meaning = folded(fields[1]);
  return (word == "word" && meaning == "meaning") || (word == "từ" && meaning == "nghĩa");
}

WordCsv readWordCsv(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // Left in place, the mark would reach parseCsv as part of the first field.
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());

  if (auto bad = firstInvalidUtf8(text))
    throw WordCsvError(lineAt(text, *bad), "tệp không phải văn bản UTF-8 hợp lệ");

  std::vector<CsvRecord> records;
  try {
    records = parseCsv(text);
  } catch (const CsvError& e) {
    throw WordCsvError(e.line, csvProblem(e.problem));
  }
  if (records.empty()) throw WordCsvError(1, "tệp trống: không có từ nào");

  WordCsv csv;
  // front() relies on the empty check above. A file holding just a header passes and gives no
  // words.
  csv.hasHeader = isWordCsvHeader(records.front().fields);
  csv.words.reserve(records.size());
  for (std::size_t i = csv.hasHeader ? 1 : 0; i < records.size(); ++i) {
    auto& r = records[i];
    if (r.fields.size() < 2) throw WordCsvError(r.line, "thiếu cột meaning (cần hai cột: word,meaning)");
    if (r.fields.size() > 2)
      throw WordCsvError(r.line,
                         "có " + std::to_string(r.fields.size()) + " cột, cần đúng hai cột: word,meaning");
    NewWord w{std::move(r.fields[0]), std::move(r.fields[1])};
    if (auto problem = prepareUserText(w.word, "từ (word)", UserField::Word))
      throw WordCsvError(r.line, problem->message);
    if (auto problem = prepareUserText(w.meaning, "nghĩa (meaning)", UserField::Meaning))
      throw WordCsvError(r.line, problem->message);
    csv.words.push_back(std::move(w));
  }
  return csv;
}

}  // namespace words
