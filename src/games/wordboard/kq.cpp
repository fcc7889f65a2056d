// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/wordboard/kq.h"

#include "games/wordboard/add_data.h"
#include "shell/scene_names.h"

void KQ::start() {
  // Judged by count, since diemkn can include pairs from earlier boards: ten pairs win, nine lose.
  const bool allFound = addData::count > wordboard::kPairs - 1;
  (allFound ? win : lose)->setActive(true);
  (allFound ? aniwin : anilose)->setActive(true);
}

void KQ::ChoiLai() { engine().loadScene(scenes::KNTT); }
void KQ::ThoatGame() { engine().loadScene(scenes::Menu); }
void KQ::Home() { engine().loadScene(scenes::Info); }
