#pragma once
// The "fernwick words" command: the player's own words in learnword of the word database in the
// app data folder (provisioned first when missing). The host and the app data folder must be
// set up before it runs.
//
//   add WORD MEANING   adds one word
//   import FILE.csv    adds the words of a UTF-8 CSV file (header line, then word,meaning);
//                      any bad line stops the import and nothing is added
//   list               prints "ID<TAB>WORD<TAB>MEANING" lines
//   remove ID          removes one word

#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "words". Returns 0 on success, 1 when the work failed, 2 for a
// wrong command line; messages for the player go to `out`, errors to `err`.
int runWordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
