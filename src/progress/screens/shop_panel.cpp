#include "progress/screens/shop_panel.h"

#include "shell/kit.h"
#include "shell/navigation.h"

using namespace kit;

engine::GameObject& buildShopPanel(engine::Engine& e, engine::GameObject& canvas, ButtonInfo& info) {
  auto& panel = modal(e, canvas, {"shop", "Cửa hàng", {980, 1500}, 0});
  auto& card = cardOf(panel);
  boundButton(e, &card, {"OffShop", "images/button_red.svg", "Đóng", {0, -620, 0}, {420, 150}, 54}, info, "OffShop");
  return panel;
}
