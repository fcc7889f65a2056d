#include "progress/screens/level_display.h"

#include "progress/record_files.h"
#include "shell/kit.h"

using namespace kit;

void SetTien::start() {
  if (textien) textien->text = std::to_string(ThongTin::layra(ThongTinDau::TongTien));
}

void addProgressBadges(engine::Engine& e, engine::GameObject& canvas) {
  auto& pill = image(e, &canvas, {"CoinBadge", "", {0, 870, 0}, {300, 100}, {1, 1, 1, 0.85f}}).gameObject();
  image(e, &pill, {"CoinIcon", "images/coin.svg", {-100, 0, 0}, {80, 80}});
  auto& coins = label(e, &pill, {"textien", "0", {40, 0, 0}, {200, 90}, 52, palette::ink, true, engine::HAlign::Left});
  pill.addComponent<SetTien>().textien = &coins;
}

