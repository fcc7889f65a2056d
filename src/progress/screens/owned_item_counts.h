// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows how many of each item the player owns ("Có: N") when its scene starts.

#include "engine/engine.h"
#include "engine/ui.h"

class OwnedItemCounts : public engine::Behaviour<OwnedItemCounts> {
 public:
  // Named after the choice each counts for (its label "chontimer5Count" ..).
  engine::Ref<engine::Text> chontimer5Count, chontimer10Count, chontimer15Count;
  engine::Ref<engine::Text> chontienx2Count, chontienx3Count, chontienx4Count;
  void start() override;
  void fields(engine::FieldVisitor& f) override;
};
