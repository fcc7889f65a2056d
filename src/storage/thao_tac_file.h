// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one small text-file writer: every stored file is written line by line through it.
//
// openFile() replaces the file as a whole, crash-safely: the lines go to a temporary file in the
// same folder, which close() flushes to disk (fdatasync) and then puts in the file's place with
// one atomic rename. Readers, a failure or a kill at any moment therefore see the old content or
// the new, never an empty or partial file. Inside a storage::InterimRewrites scope the flush is
// skipped (the rename stays atomic). openFileOverWrite() appends in place. Each write() ends its
// line with "\n" and hands it to the operating system before returning.

#include <string>

namespace storage {

// While one of these lives, the whole-file rewrites made on this thread are interim: a later
// rewrite of the same file, made after the scope ends, replaces their content a moment later
// (the level steps of one score update). They skip the flush to disk, which is most of the cost
// of a rewrite, and they stay atomic against a kill. Scopes nest.
class InterimRewrites {
 public:
  InterimRewrites();
  ~InterimRewrites();
  InterimRewrites(const InterimRewrites&) = delete;
  InterimRewrites& operator=(const InterimRewrites&) = delete;
  // Whether the calling thread is inside such a scope.
  static bool active();
};

// Replaces the file with exactly these bytes, the same crash-safe way as a rewrite (temporary
// file, flush, one rename). Throws std::runtime_error; the old file then stays as it was.
void replaceWholeFile(const std::string& path, const std::string& bytes);
// Commits the folder entries of the folder holding `path` (a file's path, or a folder's ending in
// "/"). Best effort.
void syncFolder(const std::string& path);
// Whether `name` is the hidden temporary name of a rewrite, ".<file>.<pid>-<n>.tmp"; gives the
// pid of the process that made it.
bool isInterimFileName(const std::string& name, long* pid);

}  // namespace storage

class ThaoTacFile {
 public:
  // Both names empty; nothing touched on disk.
  ThaoTacFile();
  // Creates the folder (and parents) when missing — a failure throws — and an empty file when
  // missing (a failure there is only logged).
  ThaoTacFile(std::string path, std::string filename);
  ThaoTacFile(const ThaoTacFile&) = delete;
  ThaoTacFile& operator=(const ThaoTacFile&) = delete;
  // A writer still open is closed: a pending rewrite is committed, unless the object dies while
  // an exception unwinds the stack or after a failed write, when the old file is kept. Never
  // throws.
  ~ThaoTacFile();

  // The folder, ending in "/"; the full path is getPathFile() + getFileName().
  void setPathFile(std::string pathFile);
  void setFileName(std::string fileName);
  const std::string& getPathFile() const { return pathFile_; }
  const std::string& getFileName() const { return fileName_; }

  bool exist() const;
  // Creates the file empty; false (and the file untouched) when it exists. Errors are logged
  // and give false.
  bool createFile();
  // Deletes the file; true also when there was none. Errors are logged and give false.
  bool deleteFile();

  // Starts a whole-file rewrite (committed by close()). Throws std::runtime_error naming the
  // path on failure, also when the file is marked read-only. A writer already open is closed
  // first.
  void openFile();
  // Opens the file for appending, creating it when missing. Throws std::runtime_error, also when
  // something other than a regular file holds the name.
  void openFileOverWrite();
  // Writes content + "\n". Throws std::runtime_error when no writer is open or the write fails;
  // after a failed write a rewrite can no longer be committed.
  void write(const std::string& content);
  // Closes the writer, committing a rewrite: flushed unless the rewrite is interim (see above).
  // Throws std::runtime_error when no writer is open or the commit fails (the old file then
  // stays as it was).
  void close();

 private:
  std::string fullPath() const { return pathFile_ + fileName_; }
  // Rewrites of files up to this size are compared with the file, to skip an unchanged one.
  static constexpr long kLargestComparedFile = 64 * 1024;
  void discardRewrite() noexcept;

  std::string pathFile_;
  std::string fileName_;
  int fd_ = -1;
  bool rewriting_ = false;
  bool interim_ = false;       // opened inside an InterimRewrites scope
  bool targetIsFile_ = false;  // the target was a regular file when the writer opened
  bool writeFailed_ = false;
  int uncaughtAtOpen_ = 0;
  std::string targetPath_;  // fixed when the writer opens
  std::string tempPath_;    // the rewrite's temporary file
  std::string written_;     // what a rewrite has written so far (to spot an unchanged file)
  bool trackWritten_ = false;
};
