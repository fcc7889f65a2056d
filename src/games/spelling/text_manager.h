// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spelling round: shows a word's Vietnamese meaning, collects the letters of the tapped
// flowers in the answer line, judges the answer once it is as long as the word, and moves on to
// the next word without an answer. Its shared fields are how the flowers, the spawners, the timer
// and the results board talk to it; they outlive the play scene.

#include <optional>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "words/learn_word.h"

class TextManager : public engine::Behaviour<TextManager> {
 public:
  // --- Shared by the whole spelling game
  static inline int tuhientai_index = 0;  // the word being played
  // The round's words in play order; after the round each carries the player's answer in WORD_NAME.
  static inline std::vector<LearnWord> danhsach;
  // The current word's characters, one per flower (absent until a round has started).
  static inline std::optional<std::vector<std::string>> dschu;
  // The mailbox: a tapped flower leaves its letter here and the round takes it on its next frame.
  static inline bool flag = false;
  static inline std::string nhaptext;

  // --- This play
  int diemso = 0;     // points shown
  int tongtien = 0;   // coins shown
  int soluongtu = 0;  // words in the round: the number actually drawn
  int tuchoi = -1;    // words judged
  int sokytu = -1;    // letters still to enter

  engine::Ref<engine::Text> nghiatiengviet, nhaptienganh, hienthisokytu, tudachoi, diem, tien;
  engine::Ref<engine::GameObject> amthanhdung, amthanhsai;  // copied to play the right/wrong sound
  engine::Ref<engine::GameObject> anibongdung, anibongsai;  // copied at toadoani for the effect
  engine::Ref<engine::GameObject> toadoani;
  std::string chuyenVHTT;                   // played each time a word is shown
  engine::Ref<engine::AudioSource> source;  // the round's own audio source

  TextManager();
  // The round's setup runs as soon as the scene's objects exist, before the timer and the
  // spawners start (they read the shared fields).
  void awake() override;
  void update() override;

  void CapNhatTu();
  static std::vector<std::string> CatChuoi(const std::string& s);
  void bXoaKiTu();
  void bTuTiepTheo();
  void CapNhatThongTinSauMoiCauDung();
  void CapNhatThongTinSauMoiCauSai();
  void fields(engine::FieldVisitor& f) override;

  // Shown instead of a meaning when the word database has no word at all.
  static constexpr const char* kNoWords = "Chưa có từ nào để chơi.";

 private:
  void judge();
  static bool answered(const LearnWord& w) { return !w.WORD_NAME.empty(); }
  void showLettersLeft();
  // Keeps the meaning and the answer inside their boxes, from the font sizes the scene gave them.
  void fitTexts();
  float meaningFontSize_ = 0;
  float answerFontSize_ = 0;
};
