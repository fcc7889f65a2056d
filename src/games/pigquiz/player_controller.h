// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character on the pig field: four arrow buttons move it step by step inside the field, the
// speaker button speaks the current question's word, and touching a pig answers with that pig's
// slot. After a contact it shows a happy or sad animation and effect and jumps back to the
// bottom-left corner.

#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "games/pigquiz/play_g1.h"
#include "speech/text_to_speed_orun.h"

class PlayerController : public engine::Behaviour<PlayerController> {
 public:
  // Right contacts over every pig quiz play of the process; it only grows.
  static inline int dapandung = 0;

  engine::Ref<Play_G1> game;
  std::shared_ptr<TextToSpeed_Orun> tts2;  // made at start
  engine::Ref<engine::Animator> anim;      // the character's own animator, taken at start
  engine::Ref<engine::Text> chamloa;       // the hint at the speaker, hidden at the first tap
  engine::Ref<engine::GameObject> tt;      // where the contact effects appear
  engine::Ref<engine::GameObject> heoan;   // the happy effect, copied after a right contact
  engine::Ref<engine::GameObject> heooi;   // the sad effect, copied after a wrong contact

  PlayerController();
  void start() override;

  void clicktrai();
  void clickphai();
  void clicklen();
  void clickxuong();
  void clickloa();
  void spawn();
  void spawn2();
  void onTriggerEnter2D(engine::GameObject& other) override;

  void fields(engine::FieldVisitor& f) override;

 private:
  void play(const char* state);
  // Moves by (dx, dy) when `allowed`; the animation plays either way.
  void step(const char* state, bool allowed, float dx, float dy);
  void backToCorner();
};
