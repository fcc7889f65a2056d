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

struct LearningStats {
  static constexpr int kDays = 14;
  static constexpr int kMostMissed = 10;
  // "thuộc": the last kKnownStreak answers of the word were right.
  static constexpr int kKnownStreak = 3;

  std::vector<DayCount> days;       // the last kDays days, oldest first, empty days included
  std::vector<GameAccuracy> games;  // the four games, in menu order
  int answers = 0;
  int distinctWords = 0;
  int knownWords = 0;
  std::vector<MissedWord> mostMissed;  // most misses first, at most kMostMissed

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
