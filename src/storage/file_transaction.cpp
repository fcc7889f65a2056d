// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_transaction.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <optional>

#include "engine/log.h"
#include "engine/save_state.h"
#include "storage/line_reader.h"
#include "storage/thao_tac_file.h"

namespace storage {

namespace {

// Rewrites several files of one folder so that either all of them change or none does. commit()
// saves their old bytes in a journal, replaces the files one by one and then removes the journal,
// which is the moment the change holds. If a step fails before that, restore() puts the old bytes
// back. A journal found by recover(), which commit() also calls first, means a change was cut off,
// and it is undone the same way.
const char* const kMagic = "fernwick giaodich 1";

std::function<void(int)>& stepHook() {
  static std::function<void(int)> hook;
  return hook;
}

// One flag for the process: set when commit() cannot undo a change, cleared whenever recover()
// returns normally.
bool& pendingFlag() {
  static bool pending = false;
  return pending;
}

// Names are appended to the folder and written into journal lines, so slashes, spaces and line
// breaks are refused; the leading dot rules out "..".
bool validName(const std::string& name) {
  if (name.empty() || name.size() > 200 || name[0] == '.') return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Checksum of the journal's body, compared in decode(). Changing either constant would make
// journals already on disk unreadable.
std::uint64_t fnv1a(const std::string& bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (const unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string hex64(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// The old state of one file: its bytes, or nothing when it did not exist.
struct OldFile {
  std::string name;
  std::optional<std::string> bytes;
};

std::optional<std::string> currentBytes(const std::string& path) {
  struct stat st {};
  // lstat does not follow a symbolic link, so a dangling link is not taken for a missing file.
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw std::runtime_error("Cannot read " + path + ": " + std::strerror(errno));
  }
  return readRegularFile(path);  // throws for anything but a regular file
}

// Sizes count bytes, so contents may hold line breaks of their own. With a.txt holding "hi" and
// b.txt absent, the lines are the magic, "a.txt 2", "hi", "b.txt -1" and "end 2" with the hash.
std::string encode(const std::vector<OldFile>& files) {
  std::string body = std::string(kMagic) + "\n";
  for (const auto& f : files) {
    body += f.name + " " + (f.bytes ? std::to_string(f.bytes->size()) : std::string("-1")) + "\n";
    if (f.bytes) body += *f.bytes + "\n";
  }
  return body + "end " + std::to_string(files.size()) + " " + hex64(fnv1a(body)) + "\n";
}

// The journal's files, or nothing when it is not a whole journal.
std::optional<std::vector<OldFile>> decode(const std::string& text) {
  // The last "end " is the trailer's, even when a saved file contains the same text.
  const auto endAt = text.rfind("end ");
  if (endAt == std::string::npos || text.empty() || text.back() != '\n') return std::nullopt;
  const std::string body = text.substr(0, endAt);
  std::vector<OldFile> files;
  std::size_t pos = 0;
  auto line = [&](std::string& out) {
    const auto nl = body.find('\n', pos);
    if (nl == std::string::npos) return false;
    out = body.substr(pos, nl - pos);
    pos = nl + 1;
    return true;
  };
  std::string header;
  if (!line(header) || header != kMagic) return std::nullopt;
  while (pos < body.size()) {
    std::string entry;
    if (!line(entry)) return std::nullopt;
    const auto space = entry.rfind(' ');
    if (space == std::string::npos) return std::nullopt;
    OldFile f{entry.substr(0, space), std::nullopt};
    if (!validName(f.name)) return std::nullopt;
    const std::string size = entry.substr(space + 1);
    if (size != "-1") {
      // Nine digits at most keep stoul and the sum below from overflowing.
      if (size.empty() || size.size() > 9 || size.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
      const std::size_t n = std::stoul(size);
      if (pos + n + 1 > body.size() || body[pos + n] != '\n') return std::nullopt;
      f.bytes = body.substr(pos, n);
      pos += n + 1;
    }
    files.push_back(std::move(f));
  }
  const std::string expectedEnd = "end " + std::to_string(files.size()) + " " + hex64(fnv1a(body)) + "\n";
  // Compared through to the end of the text, so a wrong count, a wrong hash or extra bytes after
  // the trailer all reject the journal.
  if (text.compare(endAt, std::string::npos, expectedEnd) != 0) return std::nullopt;
  return files;
}

// Puts each file back as the journal has it; only files that differ are touched.
void restore(const std::string& folder, const std::vector<OldFile>& files) {
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    const std::string path = folder + it->name;
    std::optional<std::string> now;
    try {
      now = currentBytes(path);
    } catch (const std::exception&) {
      now = std::string("\x01 unreadable");  // whatever it is now, put the old file back
    }
    // Also true when the file was absent and still is. Skipping matches lets an interrupted
    // restore be run again from the start.
    if (now == it->bytes) continue;
    if (it->bytes) {
      replaceWholeFile(path, *it->bytes);
    } else if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
      throw std::runtime_error("Cannot remove " + path + ": " + std::strerror(errno));
    }
  }
}

std::string datedSuffix() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

FileTransaction::FileTransaction(std::string folder) : folder_(std::move(folder)) {}

// Touches only memory. Staging a name twice keeps its first place in the order and the last
// content; no lines at all makes an empty file.
void FileTransaction::stage(const std::string& name, std::vector<std::string> lines) {
  if (!validName(name)) throw std::invalid_argument("not a plain file name: " + name);
  std::string content;
  for (const auto& l : lines) content += l + "\n";
  for (auto& f : files_)
    if (f.name == name) {
      f.content = std::move(content);
      return;
    }
  files_.push_back({name, std::move(content)});
}

void FileTransaction::runStep(int step) const {
  if (auto& hook = stepHook()) hook(step);
}

void FileTransaction::commit() {
  if (files_.empty()) return;
  const std::string journal = folder_ + kJournalName;
  std::vector<OldFile> old;
  try {
    // A leftover journal must be used up first: the new one would overwrite it, and the bytes read
    // next would be those of a half-made change.
    recover(folder_);
    for (const auto& f : files_) old.push_back({f.name, currentBytes(folder_ + f.name)});
    // The journal must be on disk, name included, before the first file changes.
    replaceWholeFile(journal, encode(old));
    syncFolder(journal);
  } catch (const std::exception& e) {
    throw TransactionError(std::string("Nothing was changed: ") + e.what(), true);
  }
  std::size_t written = 0;
  try {
    // With two files the hook sees 1 once the journal is down, 2 and 3 after each file, and 4 when
    // all is done. A std::exception thrown from the first three is undone like a failed write; one
    // from the last is not.
    runStep(1);
    for (const auto& f : files_) {
      replaceWholeFile(folder_ + f.name, f.content);
      ++written;
      runStep(static_cast<int>(written) + 1);
    }
    // Until this succeeds, recover() would still roll the new files back, so a failure here counts
    // as a failed change.
    if (::unlink(journal.c_str()) != 0)
      throw std::runtime_error("Cannot remove " + journal + ": " + std::strerror(errno));
  } catch (const std::exception& e) {
    const std::string why = e.what();
    try {
      restore(folder_, old);
      ::unlink(journal.c_str());
      syncFolder(journal);
    } catch (const std::exception& again) {
      pendingFlag() = true;
      engine::log("Cannot undo a change yet (" + std::string(again.what()) +
                  "); it is undone at the next start");
      // False, unlike the other throws here: the files may be a mix of old and new. If restore()
      // failed, the journal is still there for recover().
      throw TransactionError("The change was not saved: " + why, false);
    }
    throw TransactionError("The change was not saved and was undone: " + why, true);
  }
  // Outside the try, since the undo must not run once the journal is gone. Unsynced, the removal
  // could be lost in a power cut, and the old journal would then undo a finished change.
  syncFolder(journal);
  // The change holds: on the desktop it is saved now, in a browser once the page's copy is made.
  engine::saveLedger().changed();
  runStep(static_cast<int>(files_.size()) + 2);
}

bool FileTransaction::recover(const std::string& folder) {
  const std::string journal = folder + kJournalName;
  struct stat st {};
  if (::lstat(journal.c_str(), &st) != 0) {
    if (errno == ENOENT) {
      pendingFlag() = false;
      return false;
    }
    throw std::runtime_error("Cannot read " + journal + ": " + std::strerror(errno));
  }
  std::optional<std::vector<OldFile>> files;
  try {
    files = decode(readRegularFile(journal));
  } catch (const std::exception&) {
    files.reset();
  }
  // Nothing is restored from a damaged journal. It is renamed, not deleted, so its bytes are kept
  // and the next call does not meet it again.
  if (!files) {
    const std::string aside = journal + ".hong-" + datedSuffix();
    engine::log("A change journal that cannot be read back whole was set aside: " + aside);
    if (::rename(journal.c_str(), aside.c_str()) != 0)
      throw std::runtime_error("Cannot move " + journal + " aside: " + std::strerror(errno));
    pendingFlag() = false;
    return false;
  }
  // The journal goes only after every file is back; if this throws or is cut off, a later call
  // starts over from the same journal.
  restore(folder, *files);
  if (::unlink(journal.c_str()) != 0 && errno != ENOENT)
    throw std::runtime_error("Cannot remove " + journal + ": " + std::strerror(errno));
  syncFolder(journal);
  std::string names;
  for (const auto& f : *files) names += (names.empty() ? "" : ", ") + f.name;
  engine::log("Undid a change that was cut off: " + names);
  pendingFlag() = false;
  return true;
}

bool FileTransaction::recoveryPending() { return pendingFlag(); }

void FileTransaction::setStepHook(std::function<void(int)> hook) { stepHook() = std::move(hook); }

}  // namespace storage
