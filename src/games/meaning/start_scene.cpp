// The setup screen of the meaning quiz: the stake, the question count and the refusal panels.

#include "games/meaning/look.h"
#include "games/meaning/scenes.h"
#include "games/meaning/start_g.h"
#include "progress/screens/level_display.h"
#include "shell/loading.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"

namespace meaning {

using namespace kit;

namespace {

// A panel with a message and one confirm button; returns the panel, the button through `confirm`.
GameObject& messagePanel(Engine& e, GameObject& ui, const char* name, const char* title, const char* message,
                         const char* confirmName, const char* confirmText,
                         engine::Ref<engine::Button>& confirm) {
  auto& panel = modal(e, ui, {name, title, {900, 640}, 40});
  auto& card = cardOf(panel);
  label(e, &card, {"Message", message, {0, 40, 0}, {780, 230}, 46, palette::ink});
  confirm =
      &button(e, &card, {confirmName, "images/button_green.svg", confirmText, {0, -200, 0}, {400, 140}, 52});
  return panel;
}

GameObject& stakeInput(Engine& e, GameObject& card) {
  auto& box =
      image(e, &card, {"gameObject", "images/card.svg", {0, 130, 0}, {720, 150}, look::inputBox, true})
          .gameObject();
  image(e, &box, {"CoinIcon", "images/coin.svg", {-290, 0, 0}, {96, 96}});
  auto& text = label(e, &box, {"Text", "", {40, 0, 0}, {520, 120}, 64, palette::ink, true});
  auto& hint =
      label(e, &box, {"Placeholder", "Nhập số xu cược", {40, 0, 0}, {520, 120}, 48, {0.45f, 0.4f, 0.55f, 1}});
  auto& field = box.addComponent<engine::InputField>();
  field.textLabel = &text;
  field.placeholderLabel = &hint;
  field.digitsOnly = true;
  field.characterLimit = 9;  // any stake the record file can hold
  field.setFocused(true);
  return box;
}

}  // namespace

void buildStartSpdd(Engine& e) {
  shell::addAudioManager(e, "AudioManager", "sounds/music_loop.wav");
  auto& manager = e.createObject("Manager");
  auto& start = manager.addComponent<Start_G>();
  manager.addComponent<engine::GameKeys>().keys = {"return"};  // Enter starts the play
  auto& menu = manager.addComponent<MenuLink>();

  auto& ui = canvas(e);
  background(e, ui, "images/bg_meaning.svg");
  addProgressBadges(e, ui);
  shell::cornerButton(e, ui, "ButtonMenu", "images/icon_back.svg", {-452, 870, 0}, menu, "ButtonMenu");
  image(e, &ui, {"Picture", "images/menu_meaning.svg", {0, 620, 0}, {260, 260}});
  label(e, &ui, {"Title", "Nghe chọn nghĩa", {0, 430, 0}, {1000, 130}, 88, look::onSky, true});

  auto& card = image(e, &ui, {"StakeCard", "images/panel.svg", {0, -180, 0}, {960, 1020}}).gameObject();
  label(e, &card, {"StakeCaption", "Đặt cược", {0, 400, 0}, {860, 100}, 64, palette::ink, true});
  label(e, &card,
        {"Rules",
         "Đúng hết thì thắng số xu cược,\nsai một câu là mất số xu đó.",
         {0, 290, 0},
         {860, 110},
         40,
         palette::ink});
  start.gameObject = &stakeInput(e, card);
  label(e, &card,
        {"CountCaption", "Chọn số câu hỏi để bắt đầu", {0, 0, 0}, {860, 90}, 48, palette::ink, true});
  struct Count {
    const char* name;
    const char* text;
    const char* sprite;
    void (Start_G::*pick)();
  };
  const Count counts[] = {{"socau_5cau", "5 câu", "images/button_green.svg", &Start_G::socau_5cau},
                          {"socau_10cau", "10 câu", "images/button_orange.svg", &Start_G::socau_10cau},
                          {"socau_15cau", "15 câu", "images/button_purple.svg", &Start_G::socau_15cau}};
  float x = -300;
  for (const Count& c : counts) {
    boundButton(e, &card, {c.name, c.sprite, c.text, {x, -150, 0}, {270, 160}, 54}, start, c.pick);
    x += 300;
  }
  label(
      e, &card,
      {"Seconds", "Mỗi câu có 10 giây, mỗi từ được nghe 3 lần.", {0, -300, 0}, {860, 80}, 38, palette::ink});
  start.phimtat = &label(e, &card, {"phimtat", "", {0, -390, 0}, {860, 70}, 34, {0.45f, 0.4f, 0.55f, 1}});

  start.modalPanel =
      &messagePanel(e, ui, "modalPanel", "Chưa nhập số xu", "Hãy nhập số xu muốn cược rồi chọn số câu hỏi.",
                    "XacNhanBnt", "Đồng ý", start.XacNhanBnt);
  start.modalPanel_tongtien = &messagePanel(e, ui, "modalPanel_tongtien", "Số xu không hợp lệ",
                                            "Số xu cược phải lớn hơn 0 và không quá số xu bạn đang có.",
                                            "XacNhanBnt_checktien", "Đồng ý", start.XacNhanBnt_checktien);
  start.modalPanel_thieutu =
      &messagePanel(e, ui, "modalPanel_thieutu", "Chưa đủ từ",
                    "Chưa có đủ từ để chơi. Hãy thêm từ ở mục \"Từ của tôi\" trong menu rồi thử lại.",
                    "XacNhanBnt_thieutu", "Đã hiểu", start.XacNhanBnt_thieutu);

  auto& loading = buildLoadingPanel(e, ui);
  start.ProgressBar = &loading;
}

}  // namespace meaning
