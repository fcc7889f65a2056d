// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One built-in word, a row of the table default_learnword, and its conversion to LearnWord.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "device/sqlite_mapper.h"
#include "words/learn_word.h"

struct Default_LearnWord {
  std::int32_t DEFAULT_LEARNWORD_ID = 0;
  std::string DEFAULT_LEARNWORD_NAME;
  std::string DEFAULT_LEARNWORD_TRANS;
  std::string DEFAULT_LEARNWORD_MEAN;
  std::string DEFAULT_LEARNWORD_NOTE;

  static constexpr auto columns() {
    using D = Default_LearnWord;
    return std::tuple{device::column("DEFAULT_LEARNWORD_ID", &D::DEFAULT_LEARNWORD_ID),
                      device::column("DEFAULT_LEARNWORD_NAME", &D::DEFAULT_LEARNWORD_NAME),
                      device::column("DEFAULT_LEARNWORD_TRANS", &D::DEFAULT_LEARNWORD_TRANS),
                      device::column("DEFAULT_LEARNWORD_MEAN", &D::DEFAULT_LEARNWORD_MEAN),
                      device::column("DEFAULT_LEARNWORD_NOTE", &D::DEFAULT_LEARNWORD_NOTE)};
  }

  // The word as the games see it: the note column becomes LEARNWORD_MEAN, the mean column
  // LEARNWORD_TYPE; WORD_NAME stays empty and the transcription is dropped.
  explicit operator LearnWord() const;

  // Converts element by element, order kept.
  static std::vector<LearnWord> castList(const std::vector<Default_LearnWord>& list);

  // "[DefaultLearnWord: ID=.., NAME=..,  MEAN=<note>, TYPE=<mean>, WORD_NAME=]", for log lines.
  std::string toString() const;
};
