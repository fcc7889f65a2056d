// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The story screen's page turns. The pictures are objects named "Picture0" .. "Picture<sotrang-1>",
// each with an animator holding the states "anislideshow" (played on a forward turn) and
// "anislideshow 0" (played on a turn back).

#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "engine/engine.h"

class SlideStory : public engine::Behaviour<SlideStory> {
 public:
  std::int32_t sotrang = 7;            // number of pages
  std::int32_t now = 0;                // current page
  std::int32_t pre = 0;                // the page before, as the turns below leave it
  engine::Ref<engine::GameObject> go;  // the selected picture
  engine::Ref<engine::Animator> anim;  // its animator

  SlideStory();
  // Switches every picture's animator off, so that none animates by itself, and selects page 0.
  void start() override;
  void Next();
  void Previous();
  // Selects the picture of page k. Throws when the scene has no such picture.
  void SetObject(int k);
  void fields(engine::FieldVisitor& f) override { f.found("go", go).found("anim", anim); }

  static std::string pictureName(int page) { return "Picture" + std::to_string(page); }

 private:
  engine::GameObject& picture(int page);
  void play(const std::string& state);
};
