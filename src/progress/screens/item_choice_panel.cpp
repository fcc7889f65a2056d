// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/screens/item_choice_panel.h"

#include "kit/layout.h"
#include "kit/text_fit.h"
#include "progress/screens/owned_item_counts.h"
#include "progress/setvatphamkhichoi.h"

using namespace kit;

namespace {

// Builds the item-choice card and connects its parts to two components on it, setvatphamkhichoi
// and OwnedItemCounts. The script is added before the tiles because each tile's button is bound to
// it. choiceTile builds one choice and returns its marker and count label, which
// buildItemChoicePanel then stores in the fields of the two components. The message panel comes
// last, after the tiles it has to cover, and starts hidden.
constexpr Color kShade{0.1f, 0.08f, 0.15f, 0.6f};

struct Choice {
  // Also the stem of the count label's name: "chontimer5" gives "chontimer5Count".
  const char* pick;  // the pick operation, also the button's name
  const char* picture;
  const char* marker;  // the script's marker field
  const char* worth;   // what the item gives, on a chip across the tile's foot
};

// The order matters: the position in this table decides which script field and which count field a
// tile is assigned to further down.
const Choice kTimeChoices[] = {
    {"chontimer5", "images/item_time5.svg", "thoigian5", "+5 giây"},
    {"chontimer10", "images/item_time10.svg", "thoigian10", "+10 giây"},
    {"chontimer15", "images/item_time15.svg", "thoigian15", "+15 giây"},
};
const Choice kMultiplierChoices[] = {
    {"chontienx2", "images/item_x2.svg", "tienx2", "x2"},
    {"chontienx3", "images/item_x3.svg", "tienx3", "x3"},
    {"chontienx4", "images/item_x4.svg", "tienx4", "x4"},
};

struct ChoiceParts {
  GameObject* marker;
  engine::Text* count;
};

ChoiceParts choiceTile(Engine& e, GameObject& card, const Choice& c, Vec3 at, setvatphamkhichoi& script) {
  // The operation is passed as a string, unlike tatthongbao below, so the compiler does not catch
  // a misspelt name in the tables.
  auto& tile = boundButton(
      e, &card,
      {.name = c.pick, .sprite = "images/item_tile.svg", .position = at, .size = {170, 170}, .fontSize = 40},
      script, c.pick);
  image(e, &tile.gameObject(),
        {.name = "Picture", .sprite = c.picture, .position = {0, 14, 0}, .size = {124, 124}});
  // At 200 units against the tile's 170, the ring shows 15 units beyond each edge.
  auto& marker =
      image(e, &tile.gameObject(), {.name = c.marker, .sprite = "images/marker_ring.svg", .size = {200, 200}})
          .gameObject();
  marker.setActive(false);
  // Over the marker, so that a picked item still says what it is.
  auto& chip =
      image(e, &tile.gameObject(),
            {.name = "Worth", .sprite = "images/badge.svg", .position = {0, -60, 0}, .size = {172, 54}})
          .gameObject();
  fitLabelOneLine(
      label(e, &chip,
            {.name = "Text", .text = c.worth, .position = {0, 2, 0}, .size = {154, 46}, .bold = true}),
      30, 20);
  // The label hangs on the card, not on the tile, so its position is worked out from the tile's.
  // Its centre is 112 below the tile's and it is 50 high, so it begins 87 below, just past the
  // tile's edge at 85. The dash stands until a count is put in.
  auto& count = label(e, &card,
                      {.name = std::string(c.pick) + "Count",
                       .text = "Có: -",
                       .position = {at.x, at.y - 112, 0},
                       .size = {200, 50},
                       .fontSize = 34,
                       .bold = true});
  return {&marker, &count};
}

}  // namespace

engine::GameObject& buildItemChoicePanel(engine::Engine& e, engine::GameObject& canvas, kit::Vec3 position) {
  auto& card = image(e, &canvas,
                     {.name = "ItemChoicePanel",
                      .sprite = "images/panel.svg",
                      .position = position,
                      .size = {980, 700},
                      .takesPresses = true})
                   .gameObject();
  card.addComponent<engine::AudioSource>();
  auto& script = card.addComponent<setvatphamkhichoi>();
  script.click = "sounds/click.wav";
  script.cannotclick = "sounds/cannot.wav";
  auto& counts = card.addComponent<OwnedItemCounts>();

  label(e, &card,
        {.name = "Caption",
         .text = "Chọn vật phẩm cho lượt chơi",
         .position = {0, 275, 0},
         .size = {880, 70},
         .fontSize = 44,
         .bold = true});
  // The caption ends at x = -350 + 105 = -245, ten units short of the left tiles, whose edge is at
  // -150 - 85 = -235.
  label(e, &card,
        {.name = "TimeRow",
         .text = "Thêm giờ",
         .position = {-350, 115, 0},
         .size = {210, 100},
         .fontSize = 36,
         .bold = true});
  label(e, &card,
        {.name = "MultiplierRow",
         .text = "Nhân xu",
         .position = {-350, -150, 0},
         .size = {210, 100},
         .fontSize = 36,
         .bold = true});

  // Two rows of three tiles right of the row captions: time bonuses, then coin multipliers.
  const GridDef tiles{.columns = 3, .cell = {170, 170}, .gap = {55, 95}, .centre = {75, -17.5f, 0}};
  ChoiceParts time[3], money[3];
  // Cells 0 to 2 form the upper row and 3 to 5 the lower one. Columns are 170 + 55 = 225 apart
  // around x = 75, which gives -150, 75 and 300. Rows are 170 + 95 = 265 apart around y = -17.5,
  // which gives 115 and -150, the heights of the two row captions. Changing the grid means moving
  // the captions too.
  for (int i = 0; i < 3; ++i) {
    time[i] = choiceTile(e, card, kTimeChoices[i], gridCell(tiles, i, 6), script);
    money[i] = choiceTile(e, card, kMultiplierChoices[i], gridCell(tiles, 3 + i, 6), script);
  }
  // A choice's marker here and its count below must use the same index, or picking one item would
  // be shown against another's count.
  script.thoigian5 = time[0].marker;
  script.thoigian10 = time[1].marker;
  script.thoigian15 = time[2].marker;
  script.tienx2 = money[0].marker;
  script.tienx3 = money[1].marker;
  script.tienx4 = money[2].marker;
  counts.chontimer5Count = time[0].count;
  counts.chontimer10Count = time[1].count;
  counts.chontimer15Count = time[2].count;
  counts.chontienx2Count = money[0].count;
  counts.chontienx3Count = money[1].count;
  counts.chontienx4Count = money[2].count;

  // The refusal message covers the card until it is closed.
  auto& message =
      image(e, &card, {.name = "panelthongbao", .size = {944, 664}, .tint = kShade, .takesPresses = true})
          .gameObject();
  auto& box = image(e, &message,
                    {.name = "Box", .sprite = "images/panel.svg", .size = {760, 400}, .takesPresses = true})
                  .gameObject();
  // The label is built without text; the script holds it so that the wording can be set for each
  // refusal.
  script.textthongbao = &label(
      e, &box,
      {.name = "textthongbao", .position = {0, 60, 0}, .size = {660, 130}, .fontSize = 46, .bold = true});
  boundButton(e, &box,
              {.name = "tatthongbao",
               .sprite = "images/button_orange.svg",
               .text = "Đã hiểu",
               .position = {0, -100, 0},
               .size = {340, 120},
               .fontSize = 46},
              script, &setvatphamkhichoi::tatthongbao);
  // Hidden once its box, text and button are in place; the script's reference is the handle for
  // showing it again.
  message.setActive(false);
  script.panelthongbao = &message;
  return card;
}
