#include "words/word_csv.h"

#include "words/csv_reader.h"
#include "words/utf8_check.h"

namespace words {

namespace {

int lineAt(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') ++line;
    else if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) ++line;
  }
  return line;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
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

std::vector<NewWord> readWordCsv(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());

  if (auto bad = firstInvalidUtf8(text))
    throw WordCsvError(lineAt(text, *bad), "tệp không phải văn bản UTF-8 hợp lệ");

  std::vector<CsvRecord> records;
  try {
    records = parseCsv(text);
  } catch (const CsvError& e) {
    throw WordCsvError(e.line, csvProblem(e.problem));
  }
  if (records.empty()) throw WordCsvError(1, "tệp trống: cần dòng tiêu đề word,meaning");
  if (records.front().fields.size() != 2)
    throw WordCsvError(records.front().line, "dòng tiêu đề cần đúng hai cột: word,meaning");

  std::vector<NewWord> words;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const auto& r = records[i];
    if (r.fields.size() < 2)
      throw WordCsvError(r.line, "thiếu cột meaning (cần hai cột: word,meaning)");
    if (r.fields.size() > 2)
      throw WordCsvError(r.line, "có " + std::to_string(r.fields.size()) +
                                     " cột, cần đúng hai cột: word,meaning");
    NewWord w{trimmed(r.fields[0]), trimmed(r.fields[1])};
    if (w.word.empty()) throw WordCsvError(r.line, "từ (word) bị trống");
    if (w.meaning.empty()) throw WordCsvError(r.line, "nghĩa (meaning) bị trống");
    words.push_back(std::move(w));
  }
  return words;
}

}  // namespace words
