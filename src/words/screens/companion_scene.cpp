// The "my words" screen: the way to the companion dictionary, how many own words the player has,
// and how to add words on the desktop, where there is no companion app.

#include "kit/kit.h"
#include "shell/navigation.h"
#include "words/screens/companion_link.h"

namespace words {

using namespace kit;

namespace {

constexpr Color kCommandColor{0.16f, 0.33f, 0.62f, 1};

// How to add words: one step per command, the text above and the command below it.
engine::GameObject& buildPanelInfo(engine::Engine& e, engine::GameObject& ui, BtnDict& dict) {
  auto& panel =
      modal(e, ui, {.name = "panelInfo", .title = "Thêm từ của bạn", .cardSize = {1000, 1640}, .cardY = 20});
  auto& card = cardOf(panel);
  label(e, &card,
        {.name = "Intro",
         .text = "Trên máy tính, mở cửa sổ dòng lệnh và gõ một trong các lệnh sau:",
         .position = {0, 560, 0},
         .size = {880, 110},
         .fontSize = 38,
         .halign = engine::HAlign::Left});
  struct Step {
    const char* name;
    const char* text;
    const char* command;
    float textHeight;
    const char* example;  // nullptr: none
  };
  const Step steps[] = {
      {"StepAdd", "Thêm một từ và nghĩa của nó:", "fernwick words add WORD \"NGHĨA\"", 56,
       "Ví dụ: fernwick words add apple \"quả táo\""},
      {"StepImport",
       "Thêm nhiều từ từ một tệp CSV (mã UTF-8; dòng đầu là tiêu đề, mỗi dòng sau có hai cột: từ và nghĩa):",
       "fernwick words import FILE.csv", 150, nullptr},
      {"StepList", "Xem các từ của bạn cùng số ID:", "fernwick words list", 56, nullptr},
      {"StepRemove", "Xoá một từ theo số ID:", "fernwick words remove ID", 56, nullptr},
  };
  float y = 470;  // top of the next step
  for (const Step& s : steps) {
    label(e, &card,
          {.name = s.name,
           .text = s.text,
           .position = {0, y - s.textHeight / 2, 0},
           .size = {880, s.textHeight},
           .fontSize = 36,
           .halign = engine::HAlign::Left,
           .valign = engine::VAlign::Top});
    y -= s.textHeight + 8;
    label(e, &card,
          {.name = std::string(s.name) + "Command",
           .text = s.command,
           .position = {0, y - 30, 0},
           .size = {880, 60},
           .fontSize = 38,
           .color = kCommandColor,
           .bold = true,
           .halign = engine::HAlign::Left});
    y -= 60;
    if (s.example) {
      label(e, &card,
            {.name = std::string(s.name) + "Example",
             .text = s.example,
             .position = {0, y - 30, 0},
             .size = {880, 60},
             .fontSize = 34,
             .halign = engine::HAlign::Left});
      y -= 60;
    }
    y -= 40;
  }
  label(e, &card,
        {.name = "Note",
         .text = "Từ của bạn được hỏi trước trong mọi trò chơi, ngay từ lượt chơi sau.",
         .position = {0, -450, 0},
         .size = {880, 100},
         .fontSize = 36,
         .halign = engine::HAlign::Left});
  boundButton(e, &card,
              {.name = "closePanelInfo",
               .text = "Đã hiểu",
               .position = {0, -630, 0},
               .size = {420, 140},
               .fontSize = 52,
               .icon = "images/icon_close.svg"},
              dict, &BtnDict::closePanelInfo);
  return panel;
}

void buildAa(engine::Engine& e) {
  auto& manager = e.createObject("Manager");
  auto& db = manager.addComponent<init_db>();
  auto& menu = manager.addComponent<MenuManager>();
  auto& links = manager.addComponent<MenuLink>();
  auto& count = manager.addComponent<OwnWordCount>();

  auto& ui = canvas(e);
  background(e, ui, "images/bg_plain.svg");
  label(e, &ui,
        {.name = "Title",
         .text = "Từ của tôi",
         .position = {0, 800, 0},
         .size = {1000, 130},
         .fontSize = 86,
         .bold = true});
  image(e, &ui,
        {.name = "DictIcon",
         .sprite = "images/icon_dict.svg",
         .position = {0, 610, 0},
         .size = {190, 190},
         .tint = palette::ink});

  auto& card =
      image(e, &ui,
            {.name = "Card", .sprite = "images/panel.svg", .position = {0, 170, 0}, .size = {960, 560}})
          .gameObject();
  label(e, &card,
        {.name = "About",
         .text = "Các trò chơi hỏi từ của bạn trước, rồi mới đến từ có sẵn. Từ của bạn được lưu trong ứng "
                 "dụng từ điển đi kèm.",
         .position = {0, 80, 0},
         .size = {840, 260},
         .fontSize = 42});
  count.countLabel =
      &label(e, &card, {.name = "countLabel", .position = {0, -150, 0}, .size = {840, 90}, .bold = true});

  boundButton(e, &ui,
              {.name = "checkZuvovOvez",
               .text = "Mở từ điển",
               .position = {0, -260, 0},
               .size = {640, 170},
               .fontSize = 56,
               .icon = "images/icon_book.svg"},
              db, &init_db::checkZuvovOvez);
  auto& dictButton = button(e, &ui,
                            {.name = "BtnDict",
                             .sprite = "images/button_purple.svg",
                             .text = "Cách thêm từ",
                             .position = {0, -470, 0},
                             .size = {640, 170},
                             .fontSize = 56,
                             .icon = "images/icon_guide.svg"});
  auto& dict = dictButton.gameObject().addComponent<BtnDict>();
  dictButton.bind(dict, &BtnDict::checkZuvovOvez);

  boundButton(e, &ui,
              {.name = "ButtonMenu",
               .sprite = "images/button_blue.svg",
               .text = "Trò chơi",
               .position = {-255, -770, 0},
               .size = {470, 150},
               .fontSize = 46,
               .icon = "images/icon_menu.svg"},
              links, &MenuLink::ButtonMenu);
  boundButton(e, &ui,
              {.name = "ButtonHome",
               .sprite = "images/button_orange.svg",
               .text = "Trang chủ",
               .position = {255, -770, 0},
               .size = {470, 150},
               .fontSize = 46,
               .icon = "images/icon_home.svg"},
              menu, &MenuManager::ButtonHome);

  dict.panelInfo = &buildPanelInfo(e, ui, dict);
}

}  // namespace

void registerCompanionScenes(engine::SceneRegistry& registry) { registry.add(scenes::aa, buildAa); }

}  // namespace words
