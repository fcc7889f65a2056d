// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "fernwick words" command: the player's own words in learnword of the word database in the
// app data folder (provisioned first when missing). The host and the app data folder must be
// set up before it runs.
//
//   add WORD MEANING   adds one word, unless the same word and meaning are stored already
//   import FILE.csv    adds the words of a UTF-8 CSV file (word,meaning records, optionally
//                      after a header line); any bad line stops the import and nothing is
//                      added; exact repeats of stored words are skipped and counted; "-" reads
//                      standard input; anything but a regular file (a folder, a pipe) is refused
//   list               prints "ID<TAB>WORD<TAB>MEANING" lines, control characters escaped
//
// Words and meanings are stored trimmed and composed (NFC); control characters and text with
// nothing visible in it, a word without a letter and text over the length limits of
// words/user_text.h are refused.
//   remove ID          removes one word

#include <iosfwd>
#include <string>
#include <vector>

// What a command reads from outside the data folder, read before the folder is locked, so that a
// slow or silent source (a pipe nobody writes to) holds no lock while it is waited for.
struct WordsCommandInput {
  bool read = false;       // readWordsCommandInput has run
  std::string importText;  // the text of "import FILE" or "import -"
};

// Reads the input of the command in `args` (only "import" has one; standard input is `in`).
// Returns 0, or the exit status after telling what is wrong on `err`.
int readWordsCommandInput(const std::vector<std::string>& args, std::istream& in, std::ostream& err,
                          WordsCommandInput& input);

// `args` are the words after "words"; `input` what readWordsCommandInput read for them (read
// here when it has not been). Returns 0 on success, 1 when the work failed, 2 for a wrong
// command line; messages for the player go to `out`, errors to `err`.
int runWordsCommand(const std::vector<std::string>& args, const WordsCommandInput& input, std::ostream& out,
                    std::ostream& err);
int runWordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
