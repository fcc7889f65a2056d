// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/screens/record_totals.h"

#include <exception>

#include "engine/log.h"

namespace progress {

// Turns record totals into label text. Each total is read in its own try block, so one failed read
// gives a dash for that label while the others are still filled.
std::string recordTotal(ThongTinDau which) {
  try {
    return std::to_string(ThongTin::layra(which));
  } catch (const std::exception& e) {
    engine::log(std::string("Loi: ") + e.what());
    return "–";
  }
}

void showRecordTotals(engine::Text* level, engine::Text* points, engine::Text* coins) {
  if (level) level->text = recordTotal(ThongTinDau::CapDo);
  if (points) points->text = recordTotal(ThongTinDau::TongDiem);
  if (coins) coins->text = recordTotal(ThongTinDau::TongTien);
}

}  // namespace progress
