#pragma once
// The "fernwick words" command: the player's own words in learnword of the word database in the
// app data folder (provisioned first when missing). The host and the app data folder must be
// set up before it runs.
//
//   add WORD MEANING   adds one word, unless the same word and meaning are stored already
//   import FILE.csv    adds the words of a UTF-8 CSV file (word,meaning records, optionally
//                      after a header line); any bad line stops the import and nothing is
//                      added; exact repeats of stored words are skipped and counted
//   list               prints "ID<TAB>WORD<TAB>MEANING" lines, control characters escaped
//
// Words and meanings are stored trimmed and composed (NFC); control characters and text with
// nothing visible in it are refused.
//   remove ID          removes one word

#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "words". Returns 0 on success, 1 when the work failed, 2 for a
// wrong command line; messages for the player go to `out`, errors to `err`.
int runWordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
