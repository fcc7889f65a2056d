// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learning_stats.h"

#include <cstdlib>
#include <ctime>
#include <sstream>

#include <nlohmann/json.hpp>

#include "device/sqlite_mapper.h"
#include "learning/learning_record.h"
#include "learning/word_memory.h"

namespace learning {

namespace {

// Turns the learning record into one LearningStats value and renders that value as Vietnamese text
// or as JSON. emptyStats lays out a zero for each day of the window and for each game in the order
// of kGames. readStats fills those slots from the database, so a day or game without a row stays
// at zero and a row without a slot is dropped. The row structs bind column names to members for
// the typed queries, while known and due words come from WordMemory. statsText and statsJson work
// on the finished value alone and need no connection.
const char* const kGames[] = {kMeaningQuiz, kSpelling, kPigQuiz, kWordBoard};

struct DayRow {
  std::string day;
  std::int64_t right = 0, wrong = 0;
  static constexpr auto columns() {
    return std::tuple{device::column("day", &DayRow::day), device::column("right", &DayRow::right),
                      device::column("wrong", &DayRow::wrong)};
  }
};

struct GameRow {
  std::string game;
  std::int64_t answers = 0, right = 0;
  static constexpr auto columns() {
    return std::tuple{device::column("game", &GameRow::game), device::column("answers", &GameRow::answers),
                      device::column("right", &GameRow::right)};
  }
};

struct Totals {
  std::int64_t answers = 0, words = 0;
  static constexpr auto columns() {
    return std::tuple{device::column("answers", &Totals::answers), device::column("words", &Totals::words)};
  }
};

struct MissRow {
  std::string word, meaning;
  std::int64_t misses = 0;
  static constexpr auto columns() {
    return std::tuple{device::column("word", &MissRow::word), device::column("meaning", &MissRow::meaning),
                      device::column("misses", &MissRow::misses)};
  }
};

// The year-first form sorts as text in date order, which the day filter and ORDER BY in readStats
// depend on. Ten characters and the terminator fit the buffer.
std::string localDate(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// Local midnight of the day `daysBack` days before the day of `now`.
std::time_t midnightBefore(std::time_t now, int daysBack) {
  // Steps back by calendar day rather than by multiples of 86400 seconds, because a local day can
  // last 23 or 25 hours when the clocks change.
  std::tm local{};
  localtime_r(&now, &local);
  // The day may drop to zero or below; mktime carries it into the month before. On 3 March, 13
  // days back gives day -10, which becomes 18 February in a common year.
  local.tm_mday -= daysBack;
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  // -1 makes mktime work out daylight saving for the target day; the flag copied from `now` could
  // be wrong there and shift the result by an hour.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

}  // namespace

LearningStats emptyStats(std::int64_t now) {
  LearningStats s;
  // Counts back from 13 to 0, so the oldest day comes first and today last. The 12 hours move each
  // midnight to about noon, where a clock change cannot push the date into a neighbouring day.
  for (int back = LearningStats::kDays - 1; back >= 0; --back)
    s.days.push_back({localDate(midnightBefore(static_cast<std::time_t>(now), back) + 12 * 3600)});
  for (const char* g : kGames) s.games.push_back({g});
  return s;
}

LearningStats readStats(device::SqliteConnection& db, std::int64_t now) {
  // Must come before the queries: the first one takes its lower bound from the oldest day laid out
  // here, and the loops match rows against these slots.
  LearningStats s = emptyStats(now);
  // The kept aggregates: one row per day, one per game, one of totals.
  for (const auto& row : db.query<DayRow>("SELECT day, right, wrong FROM day_stats "
                                          "WHERE day >= ? ORDER BY day",
                                          s.days.front().day))
    for (auto& d : s.days)
      if (d.day == row.day) {
        d.right = static_cast<int>(row.right);
        d.wrong = static_cast<int>(row.wrong);
      }

  for (const auto& row : db.query<GameRow>("SELECT game, answers, right FROM game_stats"))
    for (auto& g : s.games)
      if (g.game == row.game) {
        g.answers = static_cast<int>(row.answers);
        g.right = static_cast<int>(row.right);
      }

  const auto totals = db.query<Totals>("SELECT answers, words FROM totals");
  // Without a totals row both figures stay 0, and LearningStats::empty() then reports an empty
  // record.
  if (!totals.empty()) {
    s.answers = static_cast<int>(totals.front().answers);
    s.distinctWords = static_cast<int>(totals.front().words);
  }

  WordMemory memory(db);
  s.knownWords = memory.knownCount();
  s.dueWords = memory.dueCount(now);
  // The list stops at kDueListed, while dueWords above is counted separately: 35 due words would
  // list 20.
  for (auto& d : memory.dueList(now, LearningStats::kDueListed)) s.due.push_back({d.word, d.meaning});

  // Equal miss counts are ordered by word, so the list and its cut-off do not vary between runs.
  for (const auto& row : db.query<MissRow>(
           "SELECT word, meaning, misses FROM word_stats WHERE misses > 0 ORDER BY misses DESC, word LIMIT ?",
           LearningStats::kMostMissed))
    s.mostMissed.push_back({row.word, row.meaning, static_cast<int>(row.misses)});
  return s;
}

std::string gameTitle(const std::string& game) {
  if (game == kMeaningQuiz) return "Nghe chọn nghĩa";
  if (game == kSpelling) return "Hoa chữ cái";
  if (game == kPigQuiz) return "Chú heo";
  if (game == kWordBoard) return "Tìm cặp từ";
  // A name that is not one of the four is shown as stored.
  return game;
}

std::string statsText(const LearningStats& s) {
  std::ostringstream out;
  if (s.empty()) {
    out << "Chưa có câu trả lời nào: hãy chơi một trò để bắt đầu ghi nhận.\n";
    return out.str();
  }
  // The 14 in the heading below is plain text and has to follow LearningStats::kDays if that
  // changes.
  out << "Số câu đã trả lời: " << s.answers << "\n"
      << "Số từ đã luyện: " << s.distinctWords << "\n"
      << "Số từ đã thuộc: " << s.knownWords << "\n"
      << "Số từ cần ôn: " << s.dueWords << "\n\n"
      << "14 ngày qua (đúng / sai):\n";
  for (const auto& d : s.days) out << "  " << d.day << "  " << d.right << " / " << d.wrong << "\n";
  out << "\nĐộ chính xác theo trò chơi:\n";
  for (const auto& g : s.games) {
    out << "  " << gameTitle(g.game) << ": ";
    // Keeps the division below from dividing by zero. Multiplying by 100 first keeps the integer
    // percentage meaningful, and the fraction is cut off: 2 right of 3 gives 200 / 3 = 66%.
    if (g.answers == 0)
      out << "chưa chơi\n";
    else
      out << (100 * g.right / g.answers) << "% (" << g.right << "/" << g.answers << ")\n";
  }
  if (!s.mostMissed.empty()) {
    out << "\nCác từ hay sai nhất:\n";
    for (const auto& m : s.mostMissed)
      out << "  " << m.word << " (" << m.meaning << "): " << m.misses << "\n";
  }
  return out.str();
}

std::string statsJson(const LearningStats& s) {
  // The ordered type writes keys in the order they are added here, not alphabetically.
  nlohmann::ordered_json j;
  j["answers"] = s.answers;
  j["distinctWords"] = s.distinctWords;
  j["knownWords"] = s.knownWords;
  j["dueWords"] = s.dueWords;
  j["days"] = nlohmann::ordered_json::array();
  for (const auto& d : s.days) j["days"].push_back({{"day", d.day}, {"right", d.right}, {"wrong", d.wrong}});
  j["games"] = nlohmann::ordered_json::array();
  for (const auto& g : s.games)
    j["games"].push_back({{"game", g.game}, {"answers", g.answers}, {"right", g.right}});
  j["mostMissed"] = nlohmann::ordered_json::array();
  for (const auto& m : s.mostMissed)
    j["mostMissed"].push_back({{"word", m.word}, {"meaning", m.meaning}, {"misses", m.misses}});
  j["due"] = nlohmann::ordered_json::array();
  for (const auto& d : s.due) j["due"].push_back({{"word", d.word}, {"mean", d.meaning}});
  // Words are stored as they came; invalid UTF-8 must not make the report fail.
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace learning
