// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/words_cli.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <iostream>
#include <iterator>
#include <memory>
#include <ostream>

#include "device/sqlite_mapper.h"
#include "words/db_helper.h"
#include "words/user_text.h"
#include "words/user_word_store.h"
#include "words/word_csv.h"

namespace {

// Carries out the player's word commands and turns each outcome into a message and an exit status.
// Outside input is read first by readWordsCommandInput, then runWordsCommand picks a handler by
// the first argument. The handlers check their arguments before openWords, so a wrong command line
// neither provisions nor opens the database. Exceptions that escape a handler are caught in
// runWordsCommand and become status 1.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

const char* const kUsageText =
    "Cách dùng: fernwick words <lệnh>\n"
    "  add WORD MEANING   thêm một từ và nghĩa của nó\n"
    "  import FILE.csv    nhập từ tệp CSV (UTF-8, từng dòng word,meaning; dòng tiêu đề\n"
    "                     word,meaning hoặc từ,nghĩa ở đầu tệp nếu có); FILE là - thì đọc\n"
    "                     từ đầu vào chuẩn (stdin)\n"
    "  list               liệt kê các từ: ID, từ, nghĩa\n"
    "  remove ID          xóa từ có ID này\n";

// Returns the status as well as printing, so that a handler can refuse with a single return
// statement. An empty problem prints the help text alone.
int usage(std::ostream& err, const std::string& problem) {
  if (!problem.empty()) err << "Lỗi: " << problem << "\n";
  err << kUsageText;
  return kUsage;
}

// The player's copy of the word database, provisioned from the package when missing.
std::unique_ptr<device::SqliteConnection> openWords() {
  DBHelper helper("tudien");
  return std::make_unique<device::SqliteConnection>(helper.getPathDB(), device::OpenFlags::ReadWrite);
}

int add(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // args[0] is the command itself, so two arguments make a size of 3.
  if (args.size() != 3) return usage(err, "lệnh add cần hai đối số: WORD MEANING");
  words::NewWord word{args[1], args[2]};
  // prepareUserText changes the string in place. The lookup, the insert and the messages below
  // therefore all use the prepared text, not what was typed.
  if (auto problem = words::prepareUserText(word.word, "từ (WORD)", words::UserField::Word))
    return usage(err, problem->message);
  if (auto problem = words::prepareUserText(word.meaning, "nghĩa (MEANING)", words::UserField::Meaning))
    return usage(err, problem->message);
  auto db = openWords();
  words::UserWordStore store(*db);
  // A repeat counts as success: the word is there, as the player wanted, and the message gives the
  // ID it already has.
  if (const auto same = store.findSame(word)) {
    out << "Từ này đã có (ID " << same->LEARNWORD_ID << "): " << word.word << " = " << word.meaning
        << "; không thêm lại.\n";
    return kOk;
  }
  const auto id = store.add(word);
  out << "Đã thêm từ " << id << ": " << word.word << " = " << word.meaning << "\n";
  return kOk;
}

// The name of the import's source in messages.
std::string sourceName(const std::string& file) { return file == "-" ? "đầu vào chuẩn" : file; }

// Reads the whole of a regular file. A folder, a pipe or a device is refused before anything is
// read from it: opening does not wait for a writer (O_NONBLOCK) and the type is checked on what
// was opened.
bool readRegularFile(const std::string& file, std::string& text, std::ostream& err) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // errno is saved first because writing to the stream may change it.
    const int e = errno;
    err << "Lỗi: không mở được tệp " << file << ": " << std::strerror(e) << "\n";
    return false;
  }
  struct stat st {};
  // st says something about the file only when fstat succeeded, so the folder message below also
  // depends on this flag.
  const bool typeKnown = ::fstat(fd, &st) == 0;
  if (!typeKnown || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (typeKnown && S_ISDIR(st.st_mode))
      err << "Lỗi: " << file << " là một thư mục, không phải tệp CSV. Hãy chỉ ra một tệp trong đó.\n";
    else
      err << "Lỗi: " << file << " không phải tệp thường (có thể là ống dẫn hay thiết bị). "
          << "Để đọc từ ống dẫn, hãy dùng: fernwick words import - < " << file << "\n";
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data came; nothing is lost, so the read is tried
      // again.
      if (errno == EINTR) continue;
      // Saved before close, which can overwrite errno.
      const int e = errno;
      ::close(fd);
      err << "Lỗi: không đọc được tệp " << file << ": " << std::strerror(e) << "\n";
      return false;
    }
    // A read may return fewer bytes than the buffer holds, so only n bytes are appended and the
    // loop runs until read reports the end with 0.
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

int import(const std::vector<std::string>& args, const WordsCommandInput& input, std::ostream& out,
           std::ostream& err) {
  if (args.size() != 2) return usage(err, "lệnh import cần một đối số: FILE.csv (hoặc - cho đầu vào chuẩn)");
  const std::string file = sourceName(args[1]);
  const std::string& text = input.importText;

  words::WordCsv csv;
  try {
    // The whole text is parsed before the database is opened, so a bad line near the end still
    // leaves the stored words untouched.
    csv = words::readWordCsv(text);
  } catch (const words::WordCsvError& e) {
    err << "Lỗi: " << file << ", dòng " << e.line << ": " << e.what() << ".\n"
        << "Không có từ nào được nhập.\n";
    return kFailed;
  }
  auto db = openWords();
  const auto skipped = words::UserWordStore(*db).addAllNew(csv.words);
  // Skipped words are among those parsed, so the difference cannot wrap below zero: 5 words with 2
  // repeats are reported as 3 imported and 2 skipped.
  out << "Đã nhập " << csv.words.size() - skipped << " từ (" << (args[1] == "-" ? file : "tệp " + file)
      << ")";
  if (skipped > 0) out << "; bỏ qua " << skipped << " từ đã có (trùng cả từ lẫn nghĩa)";
  // Tells the player about a misspelt header, which would otherwise become a word unnoticed.
  if (!csv.hasHeader) out << "; dòng 1 không phải dòng tiêu đề word,meaning nên được nhập như một từ";
  out << ".\n";
  return kOk;
}

int list(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return usage(err, "lệnh list không cần đối số");
  auto db = openWords();
  // The local variable hides the namespace name, but words::printableText below still compiles
  // because a name before :: is looked up only among namespaces, types and templates.
  const auto words = words::UserWordStore(*db).list();
  if (words.empty()) out << "Chưa có từ nào của bạn.\n";
  for (const auto& w : words)
    out << w.LEARNWORD_ID << "\t" << words::printableText(w.LEARNWORD_NAME) << "\t"
        << words::printableText(w.LEARNWORD_MEAN) << "\n";
  return kOk;
}

int remove(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) return usage(err, "lệnh remove cần một đối số: ID");
  const std::string& text = args[1];
  std::int64_t id = 0;
  // from_chars takes no leading space or plus sign and stops at the first character that is no
  // digit. "12x" yields 12 with end at the x, so end must be compared with the end of the text; a
  // number too large for 64 bits is reported through ec.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || text.front() == '-' || ec != std::errc() || end != text.data() + text.size() || id <= 0)
    return usage(err, "ID phải là một số nguyên dương (xem lệnh list), không phải \"" +
                          words::printableText(text) + "\"");

  auto db = openWords();
  words::UserWordStore store(*db);
  // Fetched before the removal, since the closing message shows the word and its meaning after the
  // row is gone.
  const auto word = store.find(id);
  if (!word || !store.remove(id)) {
    err << "Lỗi: không có từ nào có ID " << id << " (xem lệnh list).\n";
    return kFailed;
  }
  out << "Đã xóa từ " << id << ": " << words::printableText(word->LEARNWORD_NAME) << " = "
      << words::printableText(word->LEARNWORD_MEAN) << "\n";
  return kOk;
}

}  // namespace

int readWordsCommandInput(const std::vector<std::string>& args, std::istream& in, std::ostream& err,
                          WordsCommandInput& input) {
  // Starts from an empty state, so text left from an earlier call cannot be imported again. The
  // read flag is set even if reading fails below.
  input = {};
  input.read = true;
  if (args.size() != 2 || args[0] != "import") return kOk;  // no input, or a usage error told later
  if (args[1] != "-") return readRegularFile(args[1], input.importText, err) ? kOk : kFailed;
  input.importText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    err << "Lỗi: không đọc được đầu vào chuẩn\n";
    return kFailed;
  }
  return kOk;
}

int runWordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  WordsCommandInput input;
  // The input is complete before the other overload runs, which then finds the read flag set and
  // does not turn to std::cin again.
  if (const int status = readWordsCommandInput(args, std::cin, err, input); status != kOk) return status;
  return runWordsCommand(args, input, out, err);
}

int runWordsCommand(const std::vector<std::string>& args, const WordsCommandInput& given, std::ostream& out,
                    std::ostream& err) {
  if (args.empty()) return usage(err, "");
  // A copy, because the caller's input is const and may still have to be filled here.
  WordsCommandInput input = given;
  if (!input.read) {
    if (const int status = readWordsCommandInput(args, std::cin, err, input); status != kOk) return status;
  }
  try {
    const std::string& command = args[0];
    if (command == "add") return add(args, out, err);
    if (command == "import") return import(args, input, out, err);
    if (command == "list") return list(args, out, err);
    if (command == "remove") return remove(args, out, err);
    return usage(err, "không có lệnh \"" + words::printableText(command) + "\"");
  } catch (const std::exception& e) {
    err << "Lỗi: không làm được với cơ sở dữ liệu từ: " << e.what() << "\n";
    return kFailed;
  }
}
