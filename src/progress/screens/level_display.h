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
