// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the learning record that the statistics screen and `fernwick stats` show.

#include <cstdint>
#include <string>
#include <vector>

namespace device {
class SqliteConnection;
}

namespace learning {

struct DayCount {
  std::string day;  // local date, "2026-12-23"
  int right = 0, wrong = 0;
};

struct GameAccuracy {
  std::string game;  // as stored (kMeaningQuiz ...)
  int answers = 0, right = 0;
};

struct MissedWord {
  std::string word, meaning;
  int misses = 0;
};

struct DueWord {
  std::string word, meaning;
};

struct LearningStats {
  static constexpr int kDays = 14;
  static constexpr int kMostMissed = 10;
  // The due words listed, at most.
  static constexpr int kDueListed = 20;

  std::vector<DayCount> days;       // the last kDays days, oldest first, empty days included
  std::vector<GameAccuracy> games;  // the four games, in menu order
  int answers = 0;
  int distinctWords = 0;
  int knownWords = 0;                  // remembered: the scheduler's next review is a week away or more
  int dueWords = 0;                    // due for review now
  std::vector<MissedWord> mostMissed;  // most misses first, at most kMostMissed
  std::vector<DueWord> due;            // in the order a review play asks them, at most kDueListed

  bool empty() const { return answers == 0; }
};

// Reads the figures as of `now` (seconds since 1970). Throws device::SqliteError on a read error.
LearningStats readStats(device::SqliteConnection& db, std::int64_t now);
// An empty record's figures (the days and games with zeros).
LearningStats emptyStats(std::int64_t now);

// The Vietnamese name of a stored game.
std::string gameTitle(const std::string& game);
// For the terminal, and as JSON for scripts.
std::string statsText(const LearningStats& s);
std::string statsJson(const LearningStats& s);

}  // namespace learning
