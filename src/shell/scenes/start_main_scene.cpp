// SPDX-License-Identifier: GPL-3.0-or-later
// The profile screen: level, score, coins and the items the player owns.

#include "progress/record_files.h"
#include "progress/screens/level_display.h"
#include "shell/loading.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"
#include "shell/scenes/scenes.h"

namespace {
// Fills the profile's labels from the record files when the screen starts.
class HoSo : public engine::Behaviour<HoSo> {
 public:
  // References to the labels, filled in by buildStartMain through row(); they have to be set
  // before start() runs.
  engine::Ref<engine::Text> capdo, diem, tien, time5, time10, time15, x2, x3, x4;
  // Reads each value once and writes it as text; nothing updates the labels afterwards, so a later
  // change in the records shows only when the screen is built again. A reference that is not set
  // is skipped. Level, score and coins come from ThongTin, the time items from muatimer and the
  // multipliers from muatien, each picked by its enum value.
  void start() override {
    auto set = [](engine::Ref<engine::Text>& l, int v) {
      if (l) l->text = std::to_string(v);
    };
    set(capdo, ThongTin::layra(ThongTinDau::CapDo));
    set(diem, ThongTin::layra(ThongTinDau::TongDiem));
    set(tien, ThongTin::layra(ThongTinDau::TongTien));
    set(time5, muatimer::layra(ViTriThoiGian::_5s));
    set(time10, muatimer::layra(ViTriThoiGian::_10s));
    set(time15, muatimer::layra(ViTriThoiGian::_15s));
    set(x2, muatien::layra(ViTriTien::x2));
    set(x3, muatien::layra(ViTriTien::x3));
    set(x4, muatien::layra(ViTriTien::x4));
  }
};
}  // namespace

namespace shell {

using namespace kit;

// HoSo is added before the labels exist, and row() then stores each new label in the matching
// field. The numbers themselves are not read here but in HoSo::start().
void buildStartMain(engine::Engine& e) {
  addAudioManager(e, "AudioManager", "");
  auto& manager = e.createObject("Manager");
  auto& info = manager.addComponent<ButtonInfo>();
  auto& profile = manager.addComponent<HoSo>();

  auto& ui = canvas(e);
  background(e, ui, "images/bg_plain.svg");
  label(e, &ui,
        {.name = "Title",
         .text = "Hồ sơ của bạn",
         .position = {0, 820, 0},
         .size = {1000, 120},
         .fontSize = 86,
         .bold = true});
  auto& card =
      image(e, &ui,
            {.name = "Card", .sprite = "images/panel.svg", .position = {0, 60, 0}, .size = {940, 1300}})
          .gameObject();

  // Makes the icon, caption and value of one line at height y. The out parameter refers to a field
  // of HoSo, so assigning to it connects the label with the script; passing the wrong field would
  // show a value beside the wrong caption. The lambda captures the local card by reference and is
  // used only inside this function.
  auto row = [&](const char* caption, const char* icon, float y, engine::Ref<engine::Text>& out,
                 const char* name) {
    image(e, &card,
          {.name = std::string(name) + "Icon", .sprite = icon, .position = {-360, y, 0}, .size = {96, 96}});
    label(e, &card,
          {.name = std::string(name) + "Caption",
           .text = caption,
           .position = {-60, y, 0},
           .size = {480, 100},
           .fontSize = 52,
           .halign = engine::HAlign::Left});
    // The "0" stays visible until start() replaces it. Right alignment in a box from 170 to 430
    // lines up the last digits of all rows.
    out = &label(e, &card,
                 {.name = name,
                  .text = "0",
                  .position = {300, y, 0},
                  .size = {260, 100},
                  .fontSize = 60,
                  .bold = true,
                  .halign = engine::HAlign::Right});
  };
  // These three rows are 120 apart, and the heading of the items takes the next step at 180.
  row("Cấp độ", "images/star.svg", 540, profile.capdo, "capdo");
  row("Tổng điểm", "images/tick.svg", 420, profile.diem, "diem");
  row("Tổng xu", "images/coin.svg", 300, profile.tien, "tien");
  label(e, &card,
        {.name = "ItemsCaption",
         .text = "Vật phẩm đã mua",
         .position = {0, 180, 0},
         .size = {800, 90},
         .fontSize = 52,
         .bold = true});
  // The item rows are 110 apart, so icons 96 high leave 14 between them. The last one, at -490,
  // ends well above the card's lower edge at -650.
  row("Thêm 5 giây", "images/item_time5.svg", 60, profile.time5, "time5");
  row("Thêm 10 giây", "images/item_time10.svg", -50, profile.time10, "time10");
  row("Thêm 15 giây", "images/item_time15.svg", -160, profile.time15, "time15");
  row("Nhân xu x2", "images/item_x2.svg", -270, profile.x2, "x2");
  row("Nhân xu x3", "images/item_x3.svg", -380, profile.x3, "x3");
  row("Nhân xu x4", "images/item_x4.svg", -490, profile.x4, "x4");

  boundButton(e, &ui,
              {.name = "LoadSceneThongKe",
               .sprite = "images/button_blue.svg",
               .text = "Thống kê học tập",
               .position = {0, -650, 0},
               .size = {700, 140},
               .fontSize = 46,
               .icon = "images/icon_chart.svg"},
              info, &ButtonInfo::LoadSceneThongKe);
  // Two buttons 470 wide, centred at -255 and 255, leave a gap of 40 in the middle.
  boundButton(e, &ui,
              {.name = "MenuGame",
               .text = "Chơi ngay",
               .position = {-255, -820, 0},
               .size = {470, 150},
               .fontSize = 46,
               .icon = "images/icon_play.svg"},
              info, &ButtonInfo::MenuGame);
  boundButton(e, &ui,
              {.name = "LoadSceneInfo",
               .sprite = "images/button_orange.svg",
               .text = "Trang chủ",
               .position = {255, -820, 0},
               .size = {470, 150},
               .fontSize = 46,
               .icon = "images/icon_home.svg"},
              info, &ButtonInfo::LoadSceneInfo);
  // Made last so that it lies in front of the card and the buttons.
  info.ProgressBar = &buildLoadingPanel(e, ui);
}

// Passes the builder functions themselves, so no scene is built by this call. A new shell scene
// needs its builder declared in scenes.h and a line here that ties it to its scene key.
void registerShellScenes(engine::SceneRegistry& registry) {
  registry.add(scenes::Info, buildInfo);
  registry.add(scenes::Menu, buildMenu);
  registry.add(scenes::Guide, buildGuide);
  registry.add(scenes::StartMain, buildStartMain);
  registry.add(scenes::Story, buildStory);
}

}  // namespace shell
