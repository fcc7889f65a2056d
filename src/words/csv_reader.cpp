// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/csv_reader.h"

namespace words {

namespace {

// Splits CSV text in one pass from left to right. records() chooses quotedField or plainField by
// the first character; both stop on the comma, line break or end of text after the field, and
// records() then goes on with the next field or the next record. They share the position and the
// line counter, and the first malformed field throws, so no partial result is returned.
const char* problemText(CsvError::Problem p) {
  switch (p) {
    case CsvError::Problem::UnclosedQuote:
      return "unclosed quote";
    case CsvError::Problem::QuoteInField:
      return "quote inside an unquoted field";
    case CsvError::Problem::TextAfterQuote:
      return "text after a closing quote";
  }
  return "malformed field";
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::vector<CsvRecord> records() {
    std::vector<CsvRecord> out;
    while (pos_ < text_.size()) {
      CsvRecord record{line_, {}};
      bool quotedAny = false;
      for (;;) {
        // Noted before the field is read, since reading moves past the quote. It keeps a line
        // holding just "" as a record with one empty field, while an empty line is dropped.
        quotedAny |= atQuote();
        record.fields.push_back(atQuote() ? quotedField() : plainField());
        // A comma promises another field, even at the end of the text: "a," gives "a" and an empty
        // field.
        if (pos_ < text_.size() && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        skipLineBreak();
        break;
      }
      const bool blank = !quotedAny && record.fields.size() == 1 && record.fields[0].empty();
      if (!blank) out.push_back(std::move(record));
    }
    return out;
  }

 private:
  bool atQuote() const { return pos_ < text_.size() && text_[pos_] == '"'; }
  bool atLineBreak() const { return pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r'); }

  void skipLineBreak() {
    if (!atLineBreak()) return;
    // CRLF is taken as one break, so line_ rises by one and no blank record appears between the
    // two characters.
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  std::string plainField() {
    const std::size_t from = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !atLineBreak()) {
      if (text_[pos_] == '"') throw CsvError(CsvError::Problem::QuoteInField, line_);
      ++pos_;
    }
    return std::string(text_.substr(from, pos_ - from));
  }

  std::string quotedField() {
    // Kept for the unclosed-quote error, which is noticed only at the end of the text, perhaps
    // many lines further on.
    const int startLine = line_;
    std::string field;
    ++pos_;  // opening quote
    for (;;) {
      if (pos_ >= text_.size()) throw CsvError(CsvError::Problem::UnclosedQuote, startLine);
      const char c = text_[pos_];
      if (c == '"') {
        // A doubled quote stands for one and the field goes on: "a""b" in the text gives a"b.
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
          field += '"';
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      // Goes through skipLineBreak to keep line_ right, and copies the break unchanged, so a CRLF
      // inside quotes stays two characters.
      if (atLineBreak()) {
        const std::size_t from = pos_;
        skipLineBreak();
        field.append(text_.substr(from, pos_ - from));
        continue;
      }
      field += c;
      ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] != ',' && !atLineBreak())
      throw CsvError(CsvError::Problem::TextAfterQuote, line_);
    return field;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

CsvError::CsvError(Problem p, int l)
    : std::runtime_error("line " + std::to_string(l) + ": " + problemText(p)), problem(p), line(l) {}

std::vector<CsvRecord> parseCsv(std::string_view text) { return Parser(text).records(); }

}  // namespace words
