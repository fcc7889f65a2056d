// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One word as every game uses it; rows of the table learnword map onto it by column name.

#include <cstdint>
#include <string>
#include <tuple>

#include "device/sqlite_mapper.h"

struct LearnWord {
  std::int32_t LEARNWORD_ID = 0;
  // The English word.
  std::string LEARNWORD_NAME{};
  // The Vietnamese meaning.
  std::string LEARNWORD_MEAN{};
  std::string LEARNWORD_TYPE{};
  // From the table for user words; the games overwrite it in memory with the player's answer.
  std::string WORD_NAME{};

  static constexpr auto columns() {
    return std::tuple{device::column("LEARNWORD_ID", &LearnWord::LEARNWORD_ID),
                      device::column("LEARNWORD_NAME", &LearnWord::LEARNWORD_NAME),
                      device::column("LEARNWORD_MEAN", &LearnWord::LEARNWORD_MEAN),
                      device::column("LEARNWORD_TYPE", &LearnWord::LEARNWORD_TYPE),
                      device::column("WORD_NAME", &LearnWord::WORD_NAME)};
  }

  // "[LearnWord: LEARNWORD_ID=.., LEARNWORD_NAME=..,  LEARNWORD_MEAN=.., ...]", for log lines.
  std::string toString() const;

  bool operator==(const LearnWord&) const = default;
};
