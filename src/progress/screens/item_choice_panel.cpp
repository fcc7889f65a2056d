#include "progress/screens/item_choice_panel.h"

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
  auto& tile = boundButton(e, &card, {c.pick, "", "", at, {170, 170}, 40, engine::colors::white, ""}, script, c.pick);
  tile.gameObject().getComponent<engine::Image>()->color = kTileTint;
  image(e, &tile.gameObject(), {"Picture", c.picture, {0, 0, 0}, {140, 140}});
  auto& marker = image(e, &tile.gameObject(), {c.marker, "images/marker_ring.svg", {0, 0, 0}, {200, 200}}).gameObject();
  marker.setActive(false);
  auto& count = label(e, &card, {std::string(c.pick) + "Count", "Có: -", {at.x, at.y - 112, 0}, {200, 50}, 34,
                                 palette::ink, true});
  return {&marker, &count};
}

}  // namespace

engine::GameObject& buildItemChoicePanel(engine::Engine& e, engine::GameObject& canvas, kit::Vec3 position) {
  auto& card = image(e, &canvas, {"ItemChoicePanel", "images/panel.svg", position, {980, 700}, engine::colors::white, true})
                   .gameObject();
  card.addComponent<engine::AudioSource>();
  auto& script = card.addComponent<setvatphamkhichoi>();
  script.click = "sounds/click.wav";
  script.cannotclick = "sounds/cannot.wav";
  auto& counts = card.addComponent<OwnedItemCounts>();

  label(e, &card, {"Caption", "Chọn vật phẩm cho lượt chơi", {0, 275, 0}, {880, 70}, 44, palette::ink, true});
  label(e, &card, {"TimeRow", "Thêm giờ", {-355, 115, 0}, {180, 100}, 36, palette::ink, true});
  label(e, &card, {"MultiplierRow", "Nhân xu", {-355, -150, 0}, {180, 100}, 36, palette::ink, true});

  const float xs[] = {-150, 75, 300};
  ChoiceParts time[3], money[3];
  for (int i = 0; i < 3; ++i) {
    time[i] = choiceTile(e, card, kTimeChoices[i], {xs[i], 115, 0}, script);
    money[i] = choiceTile(e, card, kMultiplierChoices[i], {xs[i], -150, 0}, script);
  }
  script.thoigian5 = time[0].marker;
  script.thoigian10 = time[1].marker;
  script.thoigian15 = time[2].marker;
  script.tienx2 = money[0].marker;
  script.tienx3 = money[1].marker;
  script.tienx4 = money[2].marker;
  counts.time5 = time[0].count;
  counts.time10 = time[1].count;
  counts.time15 = time[2].count;
  counts.money2 = money[0].count;
  counts.money3 = money[1].count;
  counts.money4 = money[2].count;

  // The refusal message covers the card until it is closed.
  auto& message = image(e, &card, {"panelthongbao", "", {}, {944, 664}, kShade, true}).gameObject();
  auto& box = image(e, &message, {"Box", "images/panel.svg", {0, 0, 0}, {760, 400}, engine::colors::white, true}).gameObject();
  script.textthongbao = &label(e, &box, {"textthongbao", "", {0, 60, 0}, {660, 130}, 46, palette::ink, true});
  boundButton(e, &box, {"tatthongbao", "images/button_orange.svg", "Đã hiểu", {0, -100, 0}, {340, 120}, 46,
                        engine::colors::white, ""},
              script, &setvatphamkhichoi::tatthongbao);
  message.setActive(false);
  script.panelthongbao = &message;
  return card;
}
