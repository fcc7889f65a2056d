// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round of the meaning quiz: the player hears an English word and picks its Vietnamese
// meaning among five floating buttons, against one countdown for the whole play.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "games/meaning/meaning_pool.h"
#include "speech/text_to_speed_orun.h"
#include "words/learn_word.h"

class Play_G : public engine::Behaviour<Play_G> {
 public:
  // The play's results, kept for the results screen until the next play starts.
  static inline std::int32_t socauhoi = 5;  // the questions of this play
  static inline std::int32_t sotien = 0;
  static inline std::int32_t socaudung = 0;
  static inline std::vector<LearnWord> lw;
  // Raised when a play starts: the results screen settles each play once.
  static inline std::int32_t luotchoi = 0;

  static constexpr int kListens = 3;
  static constexpr int kSecondsPerQuestion = 10;
  static constexpr int kPoolSize = 500;

  engine::Ref<engine::Button> btnchinh;  // the speaker; its child label carries the messages
  engine::Ref<engine::Button> btn1, btn2, btn3, btn4, btn5;
  engine::Ref<engine::AudioSource> audio;
  std::string audung, ausai;                        // clips of a right and a wrong answer
  engine::Ref<engine::GameObject> anidung, anisai;  // effect templates
  engine::Ref<engine::GameObject> pos1, pos2, pos3, pos4, pos5;
  engine::Ref<engine::Text> timedown, dangtraloi;

  Play_G();
  void start() override;
  // The countdown, then the keyboard: 1-5 press the answers from the top, space the speaker.
  void update() override;

  void timeDown();
  void clickBtnPhatAm();
  void clickbtn1() { kiemtra(0); }
  void clickbtn2() { kiemtra(1); }
  void clickbtn3() { kiemtra(2); }
  void clickbtn4() { kiemtra(3); }
  void clickbtn5() { kiemtra(4); }
  void kiemtra(int vitrinut);
  void xuLyLuotChoi();
  void xuLyTatCaBtn();
  void hamGanDuLieuVaoNut();
  std::string getRandomNghia();
  void ketThucGame();

  // What a test or tool may look at.
  int viTriChoi() const { return _viTriChoi; }
  int viTriDung() const { return _vitridung; }
  float timeLeft() const { return time; }
  int luotDocConLai() const { return solandoc; }
  const std::array<std::string, 5>& dapAn() const { return dsdapan; }
  bool daKetThuc() const { return ended_; }

  void fields(engine::FieldVisitor& f) override;

 private:
  void ghiLoa(const std::string& text);
  void showMeaning(int i, const std::string& drawn);
  void playEffect(const engine::Ref<engine::GameObject>& effect);
  void pressAnswerFromTop(int rank);

  int _viTriChoi = -1;
  float time = 0;
  int solandoc = kListens;
  std::vector<engine::Ref<engine::Button>> dsbtn;
  std::array<std::string, 5> dsdapan;
  int _vitridung = 0;
  std::vector<std::string> ran_word;
  int max_ran = kPoolSize;
  std::shared_ptr<TextToSpeed_Orun> tts;
  meaning::MeaningPool pool_;
  bool ended_ = false;
};
