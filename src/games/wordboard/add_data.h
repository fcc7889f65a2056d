// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word board: twenty buttons that hold ten built-in words and their ten meanings in a
// shuffled order. Two picks form a pair; a word and its own meaning, in either order, are a
// correct pair, which earns a point, shows a heart and removes both buttons. After the tenth
// correct pair the results scene opens.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/ui.h"

namespace wordboard {

inline constexpr int kButtons = 20;
inline constexpr int kPairs = kButtons / 2;

// What one board's click handlers share; a new board makes a new one.
struct BoardPlay {
  std::array<std::string, kPairs> words;  // by draw index
  std::array<std::string, kPairs> means;  // the meaning of words[i] at i
  engine::Ref<engine::Button> choice1;
  engine::Ref<engine::Button> choice2;
  std::int32_t diem = 0;   // points of this play
  std::int32_t tien = 0;   // coins of this play
  std::int32_t socau = 0;  // correct pairs of this play
};

// Whether two labels form a correct pair: a word and its own meaning, in either order. A text's
// word index is the first slot of `words` holding exactly that text, its meaning index likewise;
// an empty text (a slot the query left unfilled) has neither.
bool isCorrectPair(const BoardPlay& play, const std::string& t1, const std::string& t2);

}  // namespace wordboard

class addData : public engine::Behaviour<addData> {
 public:
  engine::Ref<engine::GameObject> prefabButton;  // template button; removed once the board is built
  engine::Ref<engine::GameObject> panel;         // the buttons become its children
  engine::Ref<engine::Text> text;                // points of this play
  engine::Ref<engine::Text> textTien;            // coins of this play
  engine::Ref<engine::Text> textSoCau;           // correct pairs of this play
  engine::Ref<engine::GameObject> aniheart;      // template of the heart of a correct pair
  engine::Ref<engine::GameObject> vitri;         // where the hearts appear
  std::string audung = "sounds/correct.wav";
  std::string ausai = "sounds/wrong.wav";
  engine::Ref<engine::AudioSource> audio;  // the board object's own, taken at start

  // Correct pairs of the current or last play (read by the results screen).
  static std::int32_t count;
  // Correct pairs not credited yet, of this board and of boards left before their results (the
  // results screen credits them and clears it; a new board keeps it).
  static std::int32_t diemkn;

  // Font sizes of the button labels: the largest that fits, down to the floor.
  static constexpr float kLabelMaxSize = 50;
  static constexpr float kLabelMinSize = 22;

  addData() { expose("ketThucGame", &addData::ketThucGame); }
  void awake() override;
  void start() override;
  void update() override;
  // Time scale back to 1, then the results scene at once.
  void ketThucGame();
  // The shared state of the board being played (null before it is built).
  const std::shared_ptr<wordboard::BoardPlay>& play() const { return play_; }

  void fields(engine::FieldVisitor& f) override {
    f("prefabButton", prefabButton)("panel", panel)("text", text)("textTien", textTien)(
        "textSoCau", textSoCau)("aniheart", aniheart)("vitri", vitri);
    f.optional("audio", audio);
  }

 private:
  void buildBoard();
  void judge(wordboard::BoardPlay& play, engine::Button& clicked);
  void playOnce(const std::string& clip);

  std::shared_ptr<wordboard::BoardPlay> play_;
  double lastSoundAt_ = -1e9;
};
