// The device check screen: one card line per test, each with its result and a tick or a cross,
// a button to hear the voice again, and the ways back to the menu and the home screen.

#include "kit/kit.h"
#include "selfcheck/csdlandfile.h"
#include "selfcheck/scenes.h"
#include "shell/navigation.h"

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
  auto& manager = e.createObject("Manager");
  auto& menu = manager.addComponent<MenuManager>();
  auto& links = manager.addComponent<MenuLink>();
  auto& check = manager.addComponent<csdlandfile>();

  auto& ui = canvas(e);
  background(e, ui, "images/bg_plain.svg");
  label(e, &ui, {"Title", "Kiểm tra thiết bị", {0, 800, 0}, {1000, 130}, 86, palette::ink, true});
  label(e, &ui,
        {"Subtitle", "Thẻ nhớ, cơ sở dữ liệu và giọng đọc", {0, 695, 0}, {1000, 80}, 44, palette::ink});

  auto& card = image(e, &ui, {"Card", "images/panel.svg", {0, 190, 0}, {980, 920}}).gameObject();
  const Line lines[] = {
      {"Thẻ nhớ", &csdlandfile::ktdocthenho, &csdlandfile::Marks::ktdocthenho, "ktdocthenho"},
      {"Đọc ghi tệp", &csdlandfile::ktdocfile, &csdlandfile::Marks::ktdocfile, "ktdocfile"},
      {"Cơ sở dữ liệu từ", &csdlandfile::ktcsdl, &csdlandfile::Marks::ktcsdl, "ktcsdl"},
      {"Giọng đọc", &csdlandfile::kttexttospeed, &csdlandfile::Marks::kttexttospeed, "kttexttospeed"},
  };
  float y = 300;
  for (const Line& l : lines) {
    auto& mark = image(e, &card, {std::string(l.name) + "Mark", "", {-375, y, 0}, {120, 120}});
    mark.gameObject().setActive(false);  // shown with a tick or a cross once the test has run
    label(e, &card,
          {std::string(l.name) + "Caption",
           l.caption,
           {85, y + 45, 0},
           {750, 60},
           38,
           palette::ink,
           true,
           engine::HAlign::Left});
    // Top-aligned, so that a result that wraps grows downwards, away from its caption.
    check.*l.label = &label(e, &card,
                            {l.name,
                             "Đang kiểm tra...",
                             {85, y - 55, 0},
                             {750, 110},
                             40,
                             palette::ink,
                             false,
                             engine::HAlign::Left,
                             engine::VAlign::Top});
    check.marks.*l.mark = &mark;
    y -= 190;
  }

  // Damaged data files, with the repair the player may ask for; both shown only when needed.
  check.tephong = &label(e, &ui,
                         {"tephong",
                          "",
                          {-135, -380, 0},
                          {690, 180},
                          34,
                          palette::ink,
                          false,
                          engine::HAlign::Left,
                          engine::VAlign::Middle});
  check.tephong->gameObject().setActive(false);
  auto& repair = boundButton(
      e, &ui, {"Sua", "images/button_orange.svg", "Sửa", {345, -380, 0}, {250, 140}, 50}, check, "SuaTep");
  check.Sua = &repair.gameObject();
  repair.gameObject().setActive(false);

  boundButton(e, &ui,
              {"NoiLai",
               "images/button_purple.svg",
               "Nghe lại giọng đọc",
               {0, -570, 0},
               {780, 150},
               48,
               engine::colors::white,
               "images/icon_speaker.svg"},
              check, &csdlandfile::NoiLai);
  boundButton(e, &ui,
              {"ButtonMenu",
               "images/button_blue.svg",
               "Trò chơi",
               {-255, -770, 0},
               {470, 150},
               46,
               engine::colors::white,
               "images/icon_menu.svg"},
              links, &MenuLink::ButtonMenu);
  boundButton(e, &ui,
              {"ButtonHome",
               "images/button_orange.svg",
               "Trang chủ",
               {255, -770, 0},
               {470, 150},
               46,
               engine::colors::white,
               "images/icon_home.svg"},
              menu, &MenuManager::ButtonHome);
}

void registerSelfCheckScenes(engine::SceneRegistry& registry) { registry.add(scenes::KTSB, buildKTSB); }

}  // namespace selfcheck
