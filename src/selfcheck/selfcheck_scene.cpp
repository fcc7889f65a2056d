// SPDX-License-Identifier: GPL-3.0-or-later
// The device check screen: one card line per test, each with its result and a tick or a cross,
// a button to hear the voice again, and the ways back to the menu and the home screen.

#include "kit/kit.h"
#include "selfcheck/csdlandfile.h"
#include "selfcheck/scenes.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"
#include "shell/start_screen.h"

namespace selfcheck {

using namespace kit;

namespace {

struct Line {
  const char* caption;
  engine::Ref<engine::Text> csdlandfile::*label;
  engine::Ref<engine::Image> csdlandfile::Marks::*mark;
  const char* name;
};

}  // namespace

void buildKTSB(engine::Engine& e) {
  shell::StartScreen screen(e, {.background = "images/bg_plain.svg", .sound = false, .badges = false});
  auto& menu = screen.manager().addComponent<MenuManager>();
  auto& links = screen.manager().addComponent<MenuLink>();
  auto& check = screen.manager().addComponent<csdlandfile>();
  auto& ui = screen.ui();
  screen.title("Kiểm tra thiết bị", {0, 800, 0}, 86);
  label(e, &ui,
        {.name = "Subtitle",
         .text = "Thẻ nhớ, cơ sở dữ liệu và giọng đọc",
         .position = {0, 695, 0},
         .size = {1000, 80},
         .fontSize = 44,
         .color = palette::ink});

  auto& card =
      image(e, &ui,
            {.name = "Card", .sprite = "images/panel.svg", .position = {0, 190, 0}, .size = {980, 920}})
          .gameObject();
  const Line lines[] = {
      {"Thẻ nhớ", &csdlandfile::ktdocthenho, &csdlandfile::Marks::ktdocthenho, "ktdocthenho"},
      {"Đọc ghi tệp", &csdlandfile::ktdocfile, &csdlandfile::Marks::ktdocfile, "ktdocfile"},
      {"Cơ sở dữ liệu từ", &csdlandfile::ktcsdl, &csdlandfile::Marks::ktcsdl, "ktcsdl"},
      {"Giọng đọc", &csdlandfile::kttexttospeed, &csdlandfile::Marks::kttexttospeed, "kttexttospeed"},
  };
  float y = 300;
  for (const Line& l : lines) {
    auto& mark = image(
        e, &card,
        {.name = std::string(l.name) + "Mark", .sprite = "", .position = {-375, y, 0}, .size = {120, 120}});
    mark.gameObject().setActive(false);  // shown with a tick or a cross once the test has run
    label(e, &card,
          {.name = std::string(l.name) + "Caption",
           .text = l.caption,
           .position = {85, y + 45, 0},
           .size = {750, 60},
           .fontSize = 38,
           .color = palette::ink,
           .bold = true,
           .halign = engine::HAlign::Left});
    // Top-aligned, so that a result that wraps grows downwards, away from its caption.
    check.*l.label = &label(e, &card,
                            {.name = l.name,
                             .text = "Đang kiểm tra...",
                             .position = {85, y - 55, 0},
                             .size = {750, 110},
                             .fontSize = 40,
                             .color = palette::ink,
                             .bold = false,
                             .halign = engine::HAlign::Left,
                             .valign = engine::VAlign::Top});
    check.marks.*l.mark = &mark;
    y -= 190;
  }

  // Damaged data files, with the repair the player may ask for; both shown only when needed.
  check.tephong = &label(e, &ui,
                         {.name = "tephong",
                          .text = "",
                          .position = {-135, -380, 0},
                          .size = {690, 180},
                          .fontSize = 34,
                          .color = palette::ink,
                          .bold = false,
                          .halign = engine::HAlign::Left,
                          .valign = engine::VAlign::Middle});
  check.tephong->gameObject().setActive(false);
  auto& repair = boundButton(e, &ui,
                             {.name = "Sua",
                              .sprite = "images/button_orange.svg",
                              .text = "Sửa",
                              .position = {345, -380, 0},
                              .size = {250, 140},
                              .fontSize = 50},
                             check, "SuaTep");
  check.Sua = &repair.gameObject();
  repair.gameObject().setActive(false);

  boundButton(e, &ui,
              {.name = "NoiLai",
               .sprite = "images/button_purple.svg",
               .text = "Nghe lại giọng đọc",
               .position = {0, -570, 0},
               .size = {780, 150},
               .fontSize = 48,
               .icon = "images/icon_speaker.svg"},
              check, &csdlandfile::NoiLai);
  shell::menuAndHomeButtons(e, ui, links, menu);
}

void registerSelfCheckScenes(engine::SceneRegistry& registry) { registry.add(scenes::KTSB, buildKTSB); }

}  // namespace selfcheck
