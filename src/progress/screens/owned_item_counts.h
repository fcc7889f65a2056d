#pragma once
// Shows how many of each item the player owns ("Có: N") when its scene starts.

#include "engine/engine.h"
#include "engine/ui.h"

class OwnedItemCounts : public engine::Behaviour<OwnedItemCounts> {
public:
  engine::Ref<engine::Text> time5, time10, time15;
  engine::Ref<engine::Text> money2, money3, money4;
  void start() override;
  void fields(engine::FieldVisitor& f) override;
};
