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

void OwnedItemCounts::fields(engine::FieldVisitor& f) {
  f("time5", time5)("time10", time10)("time15", time15)("money2", money2)("money3", money3)("money4", money4);
}
