#pragma once
// Progress shown outside the games: the total coins.

#include "engine/engine.h"
#include "engine/ui.h"

// Shows the player's total coins in a label when its scene starts.
class SetTien : public engine::Behaviour<SetTien> {
public:
  engine::Ref<engine::Text> textien;
  void start() override;
  void remap(const engine::CloneMap& m) override { m.remap(textien); }
};

// Level and coin displays at the top of a screen (the home screen and the menu carry them).
void addProgressBadges(engine::Engine& e, engine::GameObject& canvas);
