// SPDX-License-Identifier: GPL-3.0-or-later
// learner_sim [WORDS.tsv TOPICS.tsv]: plays 30 days of 40 answers a day twice, once drawing words at random
// as the games do and once drawing them as the review source does, for a learner whose memory
// follows the half-life regression model, and prints how many words each way leaves remembered
// one day after the last answers, as one JSON line.
//
// The learner: a word never shown is unknown; its first answer is wrong and gives it a half-life
// of one day. A word last answered t days ago is recalled with probability 2^(-t/h); a right
// answer doubles h, a miss halves it (to at least one day). A word is known at the end when its
// recall is at least 0.8.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "review/memory.h"
#include "review/session.h"
#include "word_table.h"
#include "words/word_topics.h"

namespace {

constexpr int kDays = 30;
constexpr int kAnswersPerDay = 40;
constexpr double kKnownRecall = 0.8;
constexpr std::uint64_t kSeed = 20261225;
constexpr std::int64_t kStart = 1798200000;  // a fixed moment; day d's answers are at kStart + d days

// A small generator with the same sequence everywhere (splitmix64).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

 private:
  std::uint64_t state_;
};

struct Memory {
  bool shown = false;
  double halfLife = 0;
  int lastDay = 0;
};

class Learner {
 public:
  Learner(std::size_t words, std::uint64_t seed) : memory_(words), random_(seed) {}

  // Answers word `i` on `day`; true when the answer is right.
  bool answer(std::size_t i, int day) {
    Memory& m = memory_[i];
    bool right = false;
    if (!m.shown) {
      m = {true, 1.0, day};
      return false;
    }
    right = random_.unit() < std::exp2(-(day - m.lastDay) / m.halfLife);
    m.halfLife = right ? 2 * m.halfLife : std::max(1.0, m.halfLife / 2);
    m.lastDay = day;
    return right;
  }

  int known(int day) const {
    int n = 0;
    for (const auto& m : memory_)
      if (m.shown && std::exp2(-(day - m.lastDay) / m.halfLife) >= kKnownRecall) ++n;
    return n;
  }

  Random& random() { return random_; }

 private:
  std::vector<Memory> memory_;
  Random random_;
};

// As the games' random query: distinct words, uniformly.
std::vector<std::size_t> randomDraw(std::size_t words, Random& random) {
  std::vector<std::size_t> all(words);
  for (std::size_t i = 0; i < words; ++i) all[i] = i;
  for (int k = 0; k < kAnswersPerDay; ++k) std::swap(all[k], all[k + random.below(words - k)]);
  all.resize(kAnswersPerDay);
  return all;
}

int playRandom(std::size_t words) {
  Learner learner(words, kSeed);
  Random draws(kSeed ^ 0x5eed);
  for (int day = 0; day < kDays; ++day)
    for (std::size_t i : randomDraw(words, draws)) learner.answer(i, day);
  return learner.known(kDays);
}

int playReview(const std::vector<std::string>& words) {
  Learner learner(words.size(), kSeed);
  std::unordered_map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < words.size(); ++i) index[words[i]] = i;
  std::unordered_map<std::string, review::MemoryState> states;
  for (int day = 0; day < kDays; ++day) {
    const std::int64_t now = kStart + day * review::kDay;
    std::vector<review::DueWord> due;
    for (const auto& [word, state] : states) due.push_back({word, state});
    std::vector<std::string> fresh;
    for (const auto& w : words)
      if (!states.count(w)) fresh.push_back(w);
    for (const auto& word : review::pickSession(due, fresh, kAnswersPerDay, now)) {
      const bool right = learner.answer(index.at(word), day);
      states[word] = review::afterAnswer(states[word], right, now);
    }
  }
  return learner.known(kDays);
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : FERNWICK_WORD_TABLE;
  const char* topicPath = argc > 2 ? argv[2] : FERNWICK_TOPIC_TABLE;
  worddb::WordTable table = worddb::loadWordTable(path);
  std::ifstream topicFile(topicPath, std::ios::binary);
  std::ostringstream topics;
  topics << topicFile.rdbuf();
  if (!table.ok() || table.rows.empty() || !worddb::applyTopicTable(table, topics.str()).empty()) {
    std::cerr << "learner_sim: cannot read the word table " << path << " and its topics " << topicPath
              << "\n";
    return 1;
  }
  // New words come as the review source gives them: the beginner core (A1) first, then A2, then
  // the rest, each level in table order.
  std::vector<std::string> words;
  for (const auto level : words::kLevels)
    for (const auto& row : table.rows)
      if (row.level == level) words.push_back(row.word);

  std::printf("{\"days\":%d,\"answers_per_day\":%d,\"random\":{\"known\":%d},\"review\":{\"known\":%d}}\n",
              kDays, kAnswersPerDay, playRandom(words.size()), playReview(words));
  return 0;
}
