// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file rewrites of several files of one folder that take effect all together or not at all.
//
// Each file keeps its own format. Before the first file changes, the old content of every file
// of the change goes to an undo journal in the same folder (one crash-safe write); then the files
// are rewritten one by one (each crash-safe); removing the journal is the moment the change
// holds. A write that fails puts back what was already written and throws. A kill at any moment
// leaves the journal behind, and recover() at the next start puts every file back as it was
// before the change, so the files never show half of one.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace storage {

// The change did not happen; the files hold what they held before (or will, once recover()
// runs, when even putting them back failed: see rolledBack()).
class TransactionError : public std::runtime_error {
 public:
  TransactionError(const std::string& what, bool rolledBack)
      : std::runtime_error(what), rolledBack_(rolledBack) {}
  bool rolledBack() const { return rolledBack_; }

 private:
  bool rolledBack_;
};

class FileTransaction {
 public:
  // The journal's name in the folder of the change.
  static constexpr const char* kJournalName = "giaodich.txt";

  // `folder` ends in "/".
  explicit FileTransaction(std::string folder);

  // The new lines of folder + name, each written followed by "\n"; a later call for the same
  // name replaces the earlier one. `name` is a plain file name (no "/", not hidden).
  void stage(const std::string& name, std::vector<std::string> lines);
  bool empty() const { return files_.empty(); }

  // Writes every staged file. Throws TransactionError when anything fails; nothing has then
  // changed. A journal left by a cut-off change is undone first.
  void commit();

  // Undoes the change whose journal is in `folder`, if any; true when one was undone. A journal
  // that cannot be read back whole is set aside under a dated name and logged. Throws
  // std::runtime_error when a file cannot be put back (the journal then stays for next time).
  static bool recover(const std::string& folder);

  // Whether a failed change could not be put back in this process: readers should call
  // recover() before they trust the files.
  static bool recoveryPending();

  // Test seam: called after each step of commit() with its number: 1 once the journal is
  // written, 2 to N + 1 after each of the N files, N + 2 once the journal is gone. A hook may
  // end the process there (a kill) or throw (a failure at that point).
  static void setStepHook(std::function<void(int)> hook);

 private:
  struct File {
    std::string name;
    std::string content;
  };
  void runStep(int step) const;

  std::string folder_;
  std::vector<File> files_;
};

}  // namespace storage
