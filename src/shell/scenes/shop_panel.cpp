/*
 * Builds the shop as a modal panel whose script, muaDo2, sits on the panel itself while the
 * visible parts go into its inner card. Two tables describe the six goods; goodCard turns each row
 * into a card and returns the widgets the script needs, which buildShopPanel then copies into the
 * script's fields. Texts that depend on the player's record start as "-" or a placeholder, as
 * nothing here reads a balance or a price. The buy buttons call the shop script, while the close
 * button calls ButtonInfo and then also refreshes the coin displays.
 */
#include "shell/scenes/shop_panel.h"

#include "effects/tweens.h"
#include "progress/screens/level_display.h"
#include "progress/screens/mua_do2.h"
#include "kit/kit.h"
#include "shell/navigation.h"

using namespace kit;

namespace {

// A dark band, because the header's text is white and gold; the cards below are pale to suit dark
// ink.
constexpr Color kHeaderTint{0.33f, 0.24f, 0.50f, 1};
constexpr Color kGoodTint{0.94f, 0.91f, 1.0f, 1};

// The fields are names as well as data: buy must spell an operation of muaDo2, since the button is
// bound to it by that string, and owned and price become the names of the label objects.
struct Good {
  const char* buy;      // the buy operation, also the button's name
  const char* picture;
  const char* caption;
  const char* owned;    // owned-count label
  const char* price;    // price label
};

// Row order counts in both tables: buildShopPanel assigns the results by index, so row 0 must stay
// the 5 second item here and x2 in the next table.
const Good kTimeGoods[] = {
    {"muaxTimer5", "images/item_time5.svg", "Thêm 5 giây", "hientime5", "tientime5"},
    {"muaxTimer10", "images/item_time10.svg", "Thêm 10 giây", "hientime10", "tientime10"},
    {"muaxTimer15", "images/item_time15.svg", "Thêm 15 giây", "hientime15", "tientime15"},
};
const Good kMultiplierGoods[] = {
    {"muaxMoneyx2", "images/item_x2.svg", "Nhân xu x2", "hienMoney2", "tienMoney2"},
    {"muaxMoneyx3", "images/item_x3.svg", "Nhân xu x3", "hienMoney3", "tienMoney3"},
    {"muaxMoneyx4", "images/item_x4.svg", "Nhân xu x4", "hienMoney4", "tienMoney4"},
};

// Pointers to widgets that belong to the scene; this struct owns nothing and is only used while
// the panel is being built.
struct GoodParts {
  engine::Button* buy;
  engine::Text* owned;
  engine::Text* price;
};

// The coin and the price are children of the buy button, so they move and scale with it, whereas
// the owned count belongs to the card. The braces are positional, so their values must keep the
// field order of the parameter structs.
GoodParts goodCard(Engine& e, GameObject& parent, const Good& g, Vec3 at, muaDo2& shop) {
  auto& card = image(e, &parent, {std::string(g.buy) + "Card", "", at, {290, 400}, kGoodTint}).gameObject();
  image(e, &card, {"Picture", g.picture, {0, 100, 0}, {150, 150}});
  label(e, &card, {"Caption", g.caption, {0, -2, 0}, {280, 56}, 36, palette::ink, true});
  label(e, &card, {"OwnedCaption", "Đang có:", {-45, -58, 0}, {170, 50}, 32, palette::ink, false,
                   engine::HAlign::Right});
  auto& owned = label(e, &card, {g.owned, "-", {95, -58, 0}, {90, 50}, 36, palette::ink, true,
                                 engine::HAlign::Left});
  auto& buy = boundButton(e, &card, {g.buy, "images/button_green.svg", "", {0, -140, 0}, {250, 100}, 40, engine::colors::white, ""}, shop, g.buy);
  image(e, &buy.gameObject(), {"Coin", "images/coin.svg", {-78, 4, 0}, {58, 58}});
  auto& price = label(e, &buy.gameObject(), {g.price, "-", {28, 4, 0}, {150, 80}, 40, engine::colors::white, true});
  return {&buy, &owned, &price};
}

// A caption and a plain number beside it, on the header band, around x.
engine::Text& stat(Engine& e, GameObject& band, const std::string& caption, const std::string& name, float x) {
  // Without a caption only the number is made, and it keeps its place. The caption is
  // right-aligned to end at x - 5 and the number left-aligned to start at x + 5, so the pair meets
  // around x whatever the lengths.
  if (!caption.empty())
    label(e, &band, {name + "Caption", caption, {x - 80, -75, 0}, {150, 70}, 38, palette::gold, true,
                     engine::HAlign::Right});
  return label(e, &band, {name, "-", {x + 90, -75, 0}, {170, 70}, 48, engine::colors::white, true,
                          engine::HAlign::Left});
}

}  // namespace

engine::GameObject& buildShopPanel(engine::Engine& e, engine::GameObject& canvas, ButtonInfo& info) {
  auto& panel = modal(e, canvas, {"shop", "", {1000, 1620}, -40});
  panel.addComponent<engine::AudioSource>();
  auto& shop = panel.addComponent<muaDo2>();
  shop.click = "sounds/coin.wav";
  shop.cannotclick = "sounds/cannot.wav";
  auto& card = cardOf(panel);

  // Header: title, then level, score and coins.
  auto& band = image(e, &card, {"Header", "", {0, 600, 0}, {870, 290}, kHeaderTint}).gameObject();
  label(e, &band, {"Title", "Cửa hàng", {0, 70, 0}, {800, 100}, 66, engine::colors::white, true});
  shop.tongcap = &stat(e, band, "Cấp", "tongcap", -300);
  shop.tongdiem = &stat(e, band, "Điểm", "tongdiem", 0);
  // The icon covers 230 to 290 and the coin number starts at 305, so the icon stands where a
  // caption would.
  image(e, &band, {"CoinIcon", "images/coin.svg", {300 - 40, -75, 0}, {60, 60}});
  shop.tongtien1 = &stat(e, band, "", "tongtien1", 300);

  // The spent-coins pop-up starts above the coins, on the dark band where its white fade reads
  // well, and rises one world unit (192 panel units) a second.
  auto& pop = e.createObject("trutien", &band);
  pop.transform().setLocalPosition({300, -10, 0});
  auto& popText = pop.addComponent<engine::Text3D>();
  popText.text = " - 0 xu";
  popText.fontSize = 58;
  popText.color = palette::gold;
  pop.addComponent<FlyScale>();
  // The pop-up is switched off after its setup because it serves as the template for the ones
  // shown.
  pop.setActive(false);
  shop.trutien = &pop;

  label(e, &card, {"TimeTitle", "Thêm thời gian cho lượt chơi", {0, 395, 0}, {900, 70}, 44, palette::ink, true});
  label(e, &card, {"MultiplierTitle", "Nhân xu khi thắng", {0, -85, 0}, {900, 70}, 44, palette::ink, true});
  // Cards 290 wide at steps of 300 leave 10 between them. The rows, 400 high around 165 and -315,
  // leave 80 for the multiplier title.
  const float xs[] = {-300, 0, 300};
  GoodParts time[3], multiplier[3];
  for (int i = 0; i < 3; ++i) {
    time[i] = goodCard(e, card, kTimeGoods[i], {xs[i], 165, 0}, shop);
    multiplier[i] = goodCard(e, card, kMultiplierGoods[i], {xs[i], -315, 0}, shop);
  }
  shop.muaxthoigian5 = time[0].buy;
  shop.muaxthoigian10 = time[1].buy;
  shop.muaxthoigian15 = time[2].buy;
  shop.hientime5 = time[0].owned;
  shop.hientime10 = time[1].owned;
  shop.hientime15 = time[2].owned;
  shop.tientime5 = time[0].price;
  shop.tientime10 = time[1].price;
  shop.tientime15 = time[2].price;
  shop.muaxtienx2 = multiplier[0].buy;
  shop.muaxtienx3 = multiplier[1].buy;
  shop.muaxtienx4 = multiplier[2].buy;
  shop.hienMoney2 = multiplier[0].owned;
  shop.hienMoney3 = multiplier[1].owned;
  shop.hienMoney4 = multiplier[2].owned;
  shop.tienMoney2 = multiplier[0].price;
  shop.tienMoney3 = multiplier[1].price;
  shop.tienMoney4 = multiplier[2].price;

  auto& close = boundButton(e, &card, {"OffShop", "images/button_red.svg", "Đóng", {0, -680, 0}, {420, 140}, 54,
                                       engine::colors::white, ""},
                            info, &ButtonInfo::OffShop);
  // The screen's own coin displays were filled when it started: bring them up to date.
  close.addListener([&e] {
    for (SetTien* coins : e.findObjectsOfType<SetTien>()) coins->hienTien();
  });

  // The refusal message, over the shop.
  auto& message = modal(e, panel, {"panelthongbao", "", {820, 520}, 0});
  auto& messageCard = cardOf(message);
  image(e, &messageCard, {"Icon", "images/coin.svg", {0, 140, 0}, {120, 120}});
  shop.textthongbao = &label(e, &messageCard, {"textthongbao", "", {0, 10, 0}, {720, 120}, 50, palette::ink, true});
  boundButton(e, &messageCard, {"tatthongbao", "images/button_orange.svg", "Đã hiểu", {0, -150, 0}, {380, 130}, 50, engine::colors::white, ""},
              shop, &muaDo2::tatthongbao);
  shop.panelthongbao = &message;
  return panel;
}
