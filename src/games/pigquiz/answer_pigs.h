// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three answer pigs: each runs up and down its column between the turning heights, with a
// fresh random speed at each turn, and carries the word of its slot on a label. At the bottom
// turn the pig makes a half turn about its x axis, so it runs on drawn upside down; its label
// stays on its belly, which then faces up, and is kept upright, so the word always reads the
// right way.

#include "engine/engine.h"

class AnswerPig : public engine::Component {
 public:
  int speed = 6;                       // world units per second
  int chieu = 1;                       // direction along the pig's own up axis
  engine::Ref<engine::GameObject> t1;  // the label object, found by name at start

  void start() override;
  void update() override;
  void fields(engine::FieldVisitor& f) override { f.optional("t1", t1); }

 protected:
  // "t1", "t2" or "t3".
  virtual const char* labelName() const = 0;

 private:
  void turn(bool upsideDown);
};

template <class Self>
class AnswerPigOf : public engine::Behaviour<Self, AnswerPig> {};

class heo1 : public AnswerPigOf<heo1> {
  const char* labelName() const override { return "t1"; }
};
class heo2 : public AnswerPigOf<heo2> {
  const char* labelName() const override { return "t2"; }
};
class heo3 : public AnswerPigOf<heo3> {
  const char* labelName() const override { return "t3"; }
};
