// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/screens/owned_item_counts.h"

#include "progress/record_files.h"

namespace {
// Fills six labels with the owned counts of the time bonuses and multipliers, read from their two
// records. This happens once, at start, so a later change of the records shows only at the next
// start. A null label is skipped.
void show(const engine::Ref<engine::Text>& label, int count) {
  if (label) label->text = "Có: " + std::to_string(count);
}
}  // namespace

void OwnedItemCounts::start() {
  show(chontimer5Count, muatimer::layra(ViTriThoiGian::_5s));
  show(chontimer10Count, muatimer::layra(ViTriThoiGian::_10s));
  show(chontimer15Count, muatimer::layra(ViTriThoiGian::_15s));
  show(chontienx2Count, muatien::layra(ViTriTien::x2));
  show(chontienx3Count, muatien::layra(ViTriTien::x3));
  show(chontienx4Count, muatien::layra(ViTriTien::x4));
}

// Each call's result is called again, so the six fields form one chain.
void OwnedItemCounts::fields(engine::FieldVisitor& f) {
  f("chontimer5Count", chontimer5Count)("chontimer10Count", chontimer10Count)(
      "chontimer15Count", chontimer15Count)("chontienx2Count", chontienx2Count)(
      "chontienx3Count", chontienx3Count)("chontienx4Count", chontienx4Count);
}
