// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/screens/shop_panel.h"

#include "effects/tweens.h"
#include "kit/kit.h"
#include "kit/layout.h"
#include "kit/save_line.h"
#include "progress/screens/level_display.h"
#include "progress/screens/mua_do2.h"

using namespace kit;

namespace {

// Builds the shop's object tree in code and connects it to the shop script. Two tables describe
// the goods; one card builder turns a row into a picture, captions, an owned count and a buy
// button, and the builder stores the returned parts in the script's fields. The script component
// has to exist before the cards, because their buttons bind to it. Counts, prices and totals show
// "-" until the script's start fills them.
constexpr Color kHeaderTint{0.33f, 0.24f, 0.50f, 1};
constexpr Color kGoodTint{0.94f, 0.91f, 1.0f, 1};

// One row per good. The names are plain strings, so a misspelt one still compiles: `buy` has to
// match an operation that muaDo2 exposes, letter for letter.
struct Good {
  const char* button;  // the buy button's name: the shop's field for it
  const char* buy;     // the buy operation
  const char* picture;
  const char* caption;
  const char* owned;  // owned-count label
  const char* price;  // price label
};

// Row order matters: buildShopPanel hands out the parts by index, so row 0 has to stay the
// 5-second bonus and row 2 the 15-second one.
const Good kTimeGoods[] = {
    {"muaxthoigian5", "muaxTimer5", "images/item_time5.svg", "Thêm 5 giây", "hientime5", "tientime5"},
    {"muaxthoigian10", "muaxTimer10", "images/item_time10.svg", "Thêm 10 giây", "hientime10", "tientime10"},
    {"muaxthoigian15", "muaxTimer15", "images/item_time15.svg", "Thêm 15 giây", "hientime15", "tientime15"},
};
// Ordered x2, x3, x4 for the same reason.
const Good kMultiplierGoods[] = {
    {"muaxtienx2", "muaxMoneyx2", "images/item_x2.svg", "Nhân xu x2", "hienMoney2", "tienMoney2"},
    {"muaxtienx3", "muaxMoneyx3", "images/item_x3.svg", "Nhân xu x3", "hienMoney3", "tienMoney3"},
    {"muaxtienx4", "muaxMoneyx4", "images/item_x4.svg", "Nhân xu x4", "hienMoney4", "tienMoney4"},
};

// The parts of a card that the script needs later; the picture and the captions are not handed
// back.
struct GoodParts {
  engine::Button* buy;
  engine::Text* owned;
  engine::Text* price;
};

GoodParts goodCard(Engine& e, GameObject& parent, const Good& g, Vec3 at, muaDo2& shop) {
  // The suffix, as in "muaxthoigian5Card", leaves the plain field name to the button inside.
  auto& card =
      image(e, &parent,
            {.name = std::string(g.button) + "Card", .position = at, .size = {290, 400}, .tint = kGoodTint})
          .gameObject();
  image(e, &card, {.name = "Picture", .sprite = g.picture, .position = {0, 100, 0}, .size = {150, 150}});
  label(e, &card,
        {.name = "Caption",
         .text = g.caption,
         .position = {0, -2, 0},
         .size = {280, 56},
         .fontSize = 36,
         .bold = true});
  label(e, &card,
        {.name = "OwnedCaption",
         .text = "Đang có:",
         .position = {-45, -58, 0},
         .size = {170, 50},
         .fontSize = 32,
         .halign = engine::HAlign::Right});
  // Left-aligned against the right-aligned caption so that the two read as one line. With boxes
  // centred on their positions, the caption ends at -45 + 85 = 40 and the count begins at 95 - 45
  // = 50, whatever the number's length.
  auto& owned = label(e, &card,
                      {.name = g.owned,
                       .text = "-",
                       .position = {95, -58, 0},
                       .size = {90, 50},
                       .fontSize = 36,
                       .bold = true,
                       .halign = engine::HAlign::Left});
  // The button is given no text: the coin and the price label are its children, so they move with
  // it.
  auto& buy =
      boundButton(e, &card, {.name = g.button, .position = {0, -140, 0}, .size = {250, 100}, .fontSize = 40},
                  shop, g.buy);
  image(e, &buy.gameObject(),
        {.name = "Coin", .sprite = "images/coin.svg", .position = {-78, 4, 0}, .size = {58, 58}});
  auto& price = label(e, &buy.gameObject(),
                      {.name = g.price,
                       .text = "-",
                       .position = {28, 4, 0},
                       .size = {150, 80},
                       .fontSize = 40,
                       .color = palette::buttonText("images/button_green.svg"),
                       .bold = true});
  return {&buy, &owned, &price};
}

// A caption and a plain number beside it, on the header band, around x.
engine::Text& stat(Engine& e, GameObject& band, const std::string& caption, const std::string& name,
                   float x) {
  // The coins entry passes an empty caption and gets only the number; an icon takes the caption's
  // place.
  if (!caption.empty())
    label(e, &band,
          {.name = name + "Caption",
           .text = caption,
           .position = {x - 80, -75, 0},
           .size = {150, 70},
           .fontSize = 38,
           .color = palette::gold,
           .bold = true,
           .halign = engine::HAlign::Right});
  return label(e, &band,
               {.name = name,
                .text = "-",
                .position = {x + 90, -75, 0},
                .size = {170, 70},
                .color = engine::colors::white,
                .bold = true,
                .halign = engine::HAlign::Left});
}

}  // namespace

engine::GameObject& buildShopPanel(engine::Engine& e, engine::GameObject& canvas, engine::Component& closer,
                                   const std::string& closeOperation) {
  auto& panel = modal(e, canvas, {.name = "shop", .cardSize = {1000, 1620}, .cardY = -40});
  // Has to sit on the same object as the script, whose start looks for it there; without it the
  // purchase sounds are skipped.
  panel.addComponent<engine::AudioSource>();
  auto& shop = panel.addComponent<muaDo2>();
  shop.click = "sounds/coin.wav";
  shop.cannotclick = "sounds/cannot.wav";
  auto& card = cardOf(panel);

  // Header: title, then level, score and coins.
  auto& band =
      image(e, &card, {.name = "Header", .position = {0, 600, 0}, .size = {870, 290}, .tint = kHeaderTint})
          .gameObject();
  label(e, &band,
        {.name = "Title",
         .text = "Cửa hàng",
         .position = {0, 70, 0},
         .size = {800, 100},
         .fontSize = 66,
         .color = engine::colors::white,
         .bold = true});
  shop.tongcap = &stat(e, band, "Cấp", "tongcap", -300);
  shop.tongdiem = &stat(e, band, "Điểm", "tongdiem", 0);
  // Fills the caption's place for the coins: centred at 260 and 60 wide it ends at 290, while the
  // number's box begins at 300 + 90 - 85 = 305.
  image(e, &band,
        {.name = "CoinIcon", .sprite = "images/coin.svg", .position = {300 - 40, -75, 0}, .size = {60, 60}});
  shop.tongtien1 = &stat(e, band, "", "tongtien1", 300);

  // The spent-coins pop-up starts above the coins, on the dark band where its white fade reads
  // well, and rises one world unit (192 panel units) a second.
  auto& pop = e.createObject("trutien", &band);
  pop.transform().setLocalPosition({300, -10, 0});
  auto& popText = pop.addComponent<engine::Text3D>();
  // A placeholder, replaced in each copy by playTruTien. Size, colour and movement come from this
  // template, so a change to the pop-up's look belongs here.
  popText.text = " - 0 xu";
  popText.fontSize = 58;
  popText.color = palette::gold;
  pop.addComponent<FlyScale>();
  // Stays hidden for good; copyInPlace activates the copies, not this object.
  pop.setActive(false);
  shop.trutien = &pop;

  label(e, &card,
        {.name = "TimeTitle",
         .text = "Thêm thời gian cho lượt chơi",
         .position = {0, 395, 0},
         .size = {900, 70},
         .fontSize = 44,
         .bold = true});
  label(e, &card,
        {.name = "MultiplierTitle",
         .text = "Nhân xu khi thắng",
         .position = {0, -85, 0},
         .size = {900, 70},
         .fontSize = 44,
         .bold = true});
  // Two rows of three goods: time bonuses, then coin multipliers.
  const GridDef goods{.columns = 3, .cell = {290, 400}, .gap = {10, 80}, .centre = {0, -75, 0}};
  // The block is centred at y -75 and its rows are 400 + 80 = 480 apart, so they sit at 165 and
  // -315. The two titles, at 395 and -85, are each 230 above their row; a change to the cell
  // height, gap or centre has to move them too.
  GoodParts time[3], multiplier[3];
  for (int i = 0; i < 3; ++i) {
    // Cells 0 to 2 are the upper row and 3 to 5 the lower one. Both calls pass the full count of
    // 6, so the two rows are laid out as one block.
    time[i] = goodCard(e, card, kTimeGoods[i], gridCell(goods, i, 6), shop);
    multiplier[i] = goodCard(e, card, kMultiplierGoods[i], gridCell(goods, 3 + i, 6), shop);
  }
  // The script has a separate field for each part, so the arrays are unpacked by hand. A label
  // missed here would keep its "-", since the script skips null references without a word.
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

  // Between the goods and the close button: a purchase is done once this says it is saved.
  kit::saveLine(e, card, {0, -562, 0}, 900, kit::SaveLineFrom::Shown);

  auto& close = boundButton(e, &card,
                            {.name = "OffShop",
                             .sprite = "images/button_red.svg",
                             .text = "Đóng",
                             .position = {0, -680, 0},
                             .size = {420, 140}},
                            closer, closeOperation);
  // The screen's own coin displays were filled when it started: bring them up to date.
  close.addListener([&e] {
    // Updates every SetTien found, as the builder is not told which coin displays the screen has.
    // The listener holds the engine by reference, so the engine has to outlive the button.
    for (SetTien* coins : e.findObjectsOfType<SetTien>()) coins->hienTien();
  });

  // The refusal message, over the shop.
  auto& message = modal(e, panel, {.name = "panelthongbao", .cardSize = {820, 520}});
  auto& messageCard = cardOf(message);
  image(e, &messageCard,
        {.name = "Icon", .sprite = "images/coin.svg", .position = {0, 140, 0}, .size = {120, 120}});
  // Created without text: the script writes the reason each time it opens the panel.
  shop.textthongbao = &label(
      e, &messageCard,
      {.name = "textthongbao", .position = {0, 10, 0}, .size = {720, 120}, .fontSize = 50, .bold = true});
  // Bound by member pointer, so unlike the names in the goods tables this one is checked by the
  // compiler.
  boundButton(e, &messageCard,
              {.name = "tatthongbao",
               .sprite = "images/button_orange.svg",
               .text = "Đã hiểu",
               .position = {0, -150, 0},
               .size = {380, 130},
               .fontSize = 50},
              shop, &muaDo2::tatthongbao);
  shop.panelthongbao = &message;
  return panel;
}
