// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/spelling/count_down_timer.h"

#include <cmath>

#include "games/spelling/text_manager.h"
#include "progress/tinhdiem.h"
#include "shell/scene_names.h"

void CountDownTimer::start() {
  soluongtu = static_cast<int>(TextManager::danhsach.size());
  // With no word there is no play: nothing counts down and the time bonus stays for a real one.
  if (soluongtu == 0) {
    if (cntdowntimer)
      cntdowntimer->text = std::to_string(0);  // a literal here trips a false -Wrestrict of GCC 12
    return;
  }
  running_ = true;
  try {
    audio = gameObject().getComponent<engine::AudioSource>();
    thoigianthem = static_cast<float>(tinhdiem::ThoiGianThemDaChon());
    thoigian = thoigianthem + tinhdiem::ThoiGian1CauSauKhiThemTiLe(tileVHTT) * static_cast<float>(soluongtu);
  } catch (const std::exception& e) {
    engine::log(std::string("CountDownTimer: ") + e.what());
  }
}

void CountDownTimer::DemNguoc() {
  if (!running_) return;
  thoigian -= engine().time().deltaTime;
  if (cntdowntimer) cntdowntimer->text = std::to_string(static_cast<int>(std::trunc(thoigian)));
  if (thoigian < 0) {
    running_ = false;
    engine().loadScene(scenes::vhtt_end);
    if (audio) audio->stop();
  }
}
