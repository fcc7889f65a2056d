// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"

#include <iostream>

#include "app/speak_command.h"
#include "learning/stats_cli.h"
#include "words/words_cli.h"

namespace app {

namespace {

// What `words` read before the folder was locked, for its run after.
WordsCommandInput& wordsInput() {
  // One object for the whole process, made on the first call. readWords fills it and runWords
  // takes it from here, so the reading must come first.
  static WordsCommandInput input;
  return input;
}
int readWords(const std::vector<std::string>& args, std::istream& in, std::ostream& err) {
  return readWordsCommandInput(args, in, err, wordsInput());
}
int runWords(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return runWordsCommand(args, wordsInput(), out, err);
}
// Fits runSpeakCommand, which takes no output stream, to the signature that the table needs.
int runSpeak(const std::vector<std::string>& args, std::ostream& /*out*/, std::ostream& err) {
  return runSpeakCommand(args, err);
}

// One line per command.
const Command kCommands[] = {
    {"words", runWords, true, readWords},
    {"stats", learning::runStatsCommand, true},
    {"speak", runSpeak, true},
};

}  // namespace

// The match is exact, case included. The result points into the static table, so the caller
// doesn't own it.
const Command* findCommand(const std::string& name) {
  for (const Command& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

std::string commandNames() {
  std::string list;
  // The separator goes before every name but the first, which gives "words, stats, speak".
  for (const Command& c : kCommands) list += (list.empty() ? "" : ", ") + std::string(c.name);
  return list;
}

}  // namespace app
