// The "my words" screen: the way to the companion dictionary, how many own words the player has,
// and how to add words on the desktop, where there is no companion app.

#include "kit/kit.h"
#include "shell/navigation.h"
#include "words/companion_link.h"

namespace words {

using namespace kit;

namespace {

// Builds the scene registered as "aa": a card with the label for the own-word count, buttons for
// the dictionary and for leaving the screen, and a modal panel that lists the word commands of the
// command line. buildAa creates the handler components before the buttons that are bound to them,
// and builds the panel last. The "Cách thêm từ" button and the panel's close button both call the
// same BtnDict component, which is also given the panel.
constexpr Color kCommandColor{0.16f, 0.33f, 0.62f, 1};

// How to add words: one step per command, the text above and the command below it.
engine::GameObject& buildPanelInfo(engine::Engine& e, engine::GameObject& ui, BtnDict& dict) {
  // Takes `dict` because the close button is bound to it, and returns the panel so that buildAa
  // can store it there. The steps are laid out from a table by a running height, while the intro,
  // the note and the button have fixed places.
  auto& panel = modal(e, ui, {"panelInfo", "Thêm từ của bạn", {1000, 1640}, 20});
  auto& card = cardOf(panel);
  label(e, &card, {"Intro", "Trên máy tính, mở cửa sổ dòng lệnh và gõ một trong các lệnh sau:", {0, 560, 0},
                   {880, 110}, 38, palette::ink, false, engine::HAlign::Left});
  struct Step {
    const char* name;
    const char* text;
    const char* command;
    // Set by hand for text 880 wide: 56 for the short texts, 150 for the long import text, which
    // needs several lines. It is not measured, so a longer text needs a larger value.
    float textHeight;
    const char* example;  // nullptr: none
  };
  // The commands are plain text for the player to type; nothing here runs them, so they must be
  // kept in step with the real command line by hand.
  const Step steps[] = {
      {"StepAdd", "Thêm một từ và nghĩa của nó:", "fernwick words add WORD \"NGHĨA\"", 56,
       "Ví dụ: fernwick words add apple \"quả táo\""},
      {"StepImport",
       "Thêm nhiều từ từ một tệp CSV (mã UTF-8; dòng đầu là tiêu đề, mỗi dòng sau có hai cột: từ và nghĩa):",
       "fernwick words import FILE.csv", 150, nullptr},
      {"StepList", "Xem các từ của bạn cùng số ID:", "fernwick words list", 56, nullptr},
      {"StepRemove", "Xoá một từ theo số ID:", "fernwick words remove ID", 56, nullptr},
  };
  // Positions are centres and y grows upwards, so each label sits half its height below y. The
  // first step runs from 470: text centre 442, command centre 376, example centre 316, next step
  // at 246. The fourth step ends at -340, 60 above the note's top edge at -400, so a fifth would
  // run into the note.
  float y = 470;  // top of the next step
  for (const Step& s : steps) {
    label(e, &card, {s.name, s.text, {0, y - s.textHeight / 2, 0}, {880, s.textHeight}, 36, palette::ink, false,
                     engine::HAlign::Left, engine::VAlign::Top});
    y -= s.textHeight + 8;
    label(e, &card, {std::string(s.name) + "Command", s.command, {0, y - 30, 0}, {880, 60}, 38, kCommandColor,
                     true, engine::HAlign::Left});
    y -= 60;
    // A step without an example takes no room for one: the next step moves up by 60.
    if (s.example) {
      label(e, &card, {std::string(s.name) + "Example", s.example, {0, y - 30, 0}, {880, 60}, 34, palette::ink,
                       false, engine::HAlign::Left});
      y -= 60;
    }
    y -= 40;
  }
  label(e, &card, {"Note", "Từ của bạn được hỏi trước trong mọi trò chơi, ngay từ lượt chơi sau.",
                   {0, -450, 0}, {880, 100}, 36, palette::ink, false, engine::HAlign::Left});
  boundButton(e, &card, {"closePanelInfo", "images/button_green.svg", "Đã hiểu", {0, -630, 0}, {420, 140}, 52,
                         engine::colors::white, "images/icon_close.svg"},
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
  label(e, &ui, {"Title", "Từ của tôi", {0, 800, 0}, {1000, 130}, 86, palette::ink, true});
  image(e, &ui, {"DictIcon", "images/icon_dict.svg", {0, 610, 0}, {190, 190}, palette::ink});

  auto& card = image(e, &ui, {"Card", "images/panel.svg", {0, 170, 0}, {960, 560}}).gameObject();
  label(e, &card, {"About",
                   "Các trò chơi hỏi từ của bạn trước, rồi mới đến từ có sẵn. Từ của bạn được lưu trong ứng "
                   "dụng từ điển đi kèm.",
                   {0, 80, 0}, {840, 260}, 42, palette::ink});
  // The label starts empty and its address goes to the OwnWordCount component, which has no other
  // link to it here.
  count.label = &label(e, &card, {"OwnWordCount", "", {0, -150, 0}, {840, 90}, 48, palette::ink, true});

  boundButton(e, &ui, {"checkZuvovOvez", "images/button_green.svg", "Mở từ điển", {0, -260, 0}, {640, 170}, 56,
                       engine::colors::white, "images/icon_book.svg"},
              db, &init_db::checkZuvovOvez);
  // Made unbound, unlike the other buttons: its handler is a component of the button's own object,
  // so the button must exist before there is anything to bind.
  auto& dictButton = button(e, &ui, {"BtnDict", "images/button_purple.svg", "Cách thêm từ", {0, -470, 0},
                                     {640, 170}, 56, engine::colors::white, "images/icon_guide.svg"});
  auto& dict = dictButton.gameObject().addComponent<BtnDict>();
  dictButton.bind(dict, &BtnDict::checkZuvovOvez);

  // With centres at -255 and 255 and a width of 470, the two bottom buttons end at -20 and start
  // at 20, leaving a gap of 40.
  boundButton(e, &ui, {"ButtonMenu", "images/button_blue.svg", "Trò chơi", {-255, -770, 0}, {470, 150}, 46,
                       engine::colors::white, "images/icon_menu.svg"},
              links, &MenuLink::ButtonMenu);
  boundButton(e, &ui, {"ButtonHome", "images/button_orange.svg", "Trang chủ", {255, -770, 0}, {470, 150}, 46,
                       engine::colors::white, "images/icon_home.svg"},
              menu, &MenuManager::ButtonHome);

  // The panel needs `dict` for its close button and `dict` needs the panel, so this pointer can be
  // set only once both exist.
  dict.panelInfo = &buildPanelInfo(e, ui, dict);
}

}  // namespace

// buildAa is local to this source, so other code reaches the screen only through the name "aa"
// given here.
void registerCompanionScenes(engine::SceneRegistry& scenes) { scenes.add("aa", buildAa); }

}  // namespace words
