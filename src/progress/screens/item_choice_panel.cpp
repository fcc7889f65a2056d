#include "progress/screens/item_choice_panel.h"

#include "kit/layout.h"
#include "progress/screens/owned_item_counts.h"
#include "progress/setvatphamkhichoi.h"

using namespace kit;

namespace {

constexpr Color kTileTint{0.94f, 0.91f, 1.0f, 1};
constexpr Color kShade{0.1f, 0.08f, 0.15f, 0.6f};

struct Choice {
  const char* pick;     // the pick operation, also the button's name
  const char* picture;
  const char* marker;   // the script's marker field
};

const Choice kTimeChoices[] = {
    {"chontimer5", "images/item_time5.svg", "thoigian5"},
    {"chontimer10", "images/item_time10.svg", "thoigian10"},
    {"chontimer15", "images/item_time15.svg", "thoigian15"},
};
const Choice kMultiplierChoices[] = {
    {"chontienx2", "images/item_x2.svg", "tienx2"},
    {"chontienx3", "images/item_x3.svg", "tienx3"},
    {"chontienx4", "images/item_x4.svg", "tienx4"},
};

struct ChoiceParts {
  GameObject* marker;
  engine::Text* count;
};

ChoiceParts choiceTile(Engine& e, GameObject& card, const Choice& c, Vec3 at, setvatphamkhichoi& script) {
  auto& tile = boundButton(e, &card, {.name = c.pick, .sprite = "", .position = at, .size = {170, 170},
                                      .fontSize = 40}, script, c.pick);
  tile.gameObject().getComponent<engine::Image>()->color = kTileTint;
  image(e, &tile.gameObject(), {.name = "Picture", .sprite = c.picture, .size = {140, 140}});
  auto& marker = image(e, &tile.gameObject(), {.name = c.marker, .sprite = "images/marker_ring.svg",
                                               .size = {200, 200}}).gameObject();
  marker.setActive(false);
  auto& count = label(e, &card, {.name = std::string(c.pick) + "Count", .text = "Có: -",
                                 .position = {at.x, at.y - 112, 0}, .size = {200, 50}, .fontSize = 34,
                                 .bold = true});
  return {&marker, &count};
}

}  // namespace

engine::GameObject& buildItemChoicePanel(engine::Engine& e, engine::GameObject& canvas, kit::Vec3 position) {
  auto& card = image(e, &canvas, {.name = "ItemChoicePanel", .sprite = "images/panel.svg",
                                  .position = position, .size = {980, 700}, .takesPresses = true})
                   .gameObject();
  card.addComponent<engine::AudioSource>();
  auto& script = card.addComponent<setvatphamkhichoi>();
  script.click = "sounds/click.wav";
  script.cannotclick = "sounds/cannot.wav";
  auto& counts = card.addComponent<OwnedItemCounts>();

  label(e, &card, {.name = "Caption", .text = "Chọn vật phẩm cho lượt chơi", .position = {0, 275, 0},
                   .size = {880, 70}, .fontSize = 44, .bold = true});
  label(e, &card, {.name = "TimeRow", .text = "Thêm giờ", .position = {-355, 115, 0}, .size = {180, 100},
                   .fontSize = 36, .bold = true});
  label(e, &card, {.name = "MultiplierRow", .text = "Nhân xu", .position = {-355, -150, 0},
                   .size = {180, 100}, .fontSize = 36, .bold = true});

  // Two rows of three tiles right of the row captions: time bonuses, then coin multipliers.
  const GridDef tiles{.columns = 3, .cell = {170, 170}, .gap = {55, 95}, .centre = {75, -17.5f, 0}};
  ChoiceParts time[3], money[3];
  for (int i = 0; i < 3; ++i) {
    time[i] = choiceTile(e, card, kTimeChoices[i], gridCell(tiles, i, 6), script);
    money[i] = choiceTile(e, card, kMultiplierChoices[i], gridCell(tiles, 3 + i, 6), script);
  }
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
  auto& message = image(e, &card, {.name = "panelthongbao", .size = {944, 664}, .tint = kShade,
                                   .takesPresses = true}).gameObject();
  auto& box = image(e, &message, {.name = "Box", .sprite = "images/panel.svg", .size = {760, 400},
                                  .takesPresses = true}).gameObject();
  script.textthongbao = &label(e, &box, {.name = "textthongbao", .position = {0, 60, 0}, .size = {660, 130},
                                         .fontSize = 46, .bold = true});
  boundButton(e, &box, {.name = "tatthongbao", .sprite = "images/button_orange.svg", .text = "Đã hiểu",
                        .position = {0, -100, 0}, .size = {340, 120}, .fontSize = 46},
              script, &setvatphamkhichoi::tatthongbao);
  message.setActive(false);
  script.panelthongbao = &message;
  return card;
}
