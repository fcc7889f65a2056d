// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/record_notice.h"

#include "engine/log.h"
#include "kit/kit.h"
#include "kit/text_fit.h"
#include "learning/learning_record.h"

// Shows what the learning record still has to tell the player, in a panel over a results screen.
// addRecordNotice builds the panel and hands the component its label and panel; start later takes
// the pending notice, and turns the panel on only if there is text. The button's tatThongBao hides
// it again.
void ThongBaoHocTap::start() {
  std::string notice;
  try {
    notice = learning::LearningRecord::shared().takeNotice();
  } catch (const std::exception& e) {
    engine::log(std::string("Learning record notice: ") + e.what());
  }
  // The panel stays as built when there is nothing to tell. A missing label is tolerated below; a
  // missing panel is not.
  if (notice.empty() || !thongbao) return;
  if (noidung) {
    noidung->text = notice;
    kit::fitLabel(*noidung, 44, 26);
  }
  thongbao->setActive(true);
}

void ThongBaoHocTap::tatThongBao() {
  if (thongbao) thongbao->setActive(false);
}

namespace learning {

using namespace kit;

void addRecordNotice(engine::Engine& e, engine::GameObject& ui) {
  auto& notice = ui.addComponent<ThongBaoHocTap>();
  auto& panel = modal(e, ui, {"thongbaohoctap", "Sổ học tập", {900, 760}, 0});
  auto& card = cardOf(panel);
  notice.noidung = &label(e, &card, {"noidunghoctap", "", {0, 50, 0}, {780, 360}, 44, palette::ink});
  boundButton(e, &card,
              {.name = "tatThongBao",
               .sprite = "images/button_green.svg",
               .text = "Đã hiểu",
               .position = {0, -255, 0},
               .size = {380, 150},
               .fontSize = 54},
              notice, &ThongBaoHocTap::tatThongBao);
  notice.thongbao = &panel;
}

}  // namespace learning
