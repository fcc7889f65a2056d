#pragma once
// The one small text-file writer: every stored file is written line by line through it.
//
// openFile() replaces the file as a whole, crash-safely: the lines go to a temporary file in the
// same folder, which close() flushes to disk and renames over the file. Readers, a failure or a
// kill at any moment therefore see the old content or the new, never an empty or partial file.
// openFileOverWrite() appends in place. Each write() ends its line with "\n" and hands it to the
// operating system before returning.

#include <string>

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
  // path on failure. A writer already open is closed first.
  void openFile();
  // Opens the file for appending, creating it when missing. Throws std::runtime_error.
  void openFileOverWrite();
  // Writes content + "\n". Throws std::runtime_error when no writer is open or the write fails;
  // after a failed write a rewrite can no longer be committed.
  void write(const std::string& content);
  // Closes the writer, committing a rewrite. Throws std::runtime_error when no writer is open or
  // the commit fails (the old file then stays as it was).
  void close();

private:
  std::string fullPath() const { return pathFile_ + fileName_; }
  void discardRewrite() noexcept;

  std::string pathFile_;
  std::string fileName_;
  int fd_ = -1;
  bool rewriting_ = false;
  bool writeFailed_ = false;
  int uncaughtAtOpen_ = 0;
  std::string targetPath_;  // fixed when the writer opens
  std::string tempPath_;    // the rewrite's temporary file
};
