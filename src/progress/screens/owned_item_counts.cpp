#include "progress/screens/owned_item_counts.h"

#include "progress/record_files.h"

namespace {
void show(const engine::Ref<engine::Text>& label, int count) {
  if (label) label->text = "Có: " + std::to_string(count);
}
}  // namespace

void OwnedItemCounts::start() {
  show(time5, muatimer::layra(ViTriThoiGian::_5s));
  show(time10, muatimer::layra(ViTriThoiGian::_10s));
  show(time15, muatimer::layra(ViTriThoiGian::_15s));
  show(money2, muatien::layra(ViTriTien::x2));
  show(money3, muatien::layra(ViTriTien::x3));
  show(money4, muatien::layra(ViTriTien::x4));
}

void OwnedItemCounts::remap(const engine::CloneMap& m) {
  m.remap(time5);
  m.remap(time10);
  m.remap(time15);
  m.remap(money2);
  m.remap(money3);
  m.remap(money4);
}
