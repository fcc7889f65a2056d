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
  auto& panel = modal(e, ui, {.name = name, .title = title, .cardSize = {900, 640}, .cardY = 40});
  auto& card = cardOf(panel);
  label(e, &card,
        {.name = "Message",
         .text = message,
         .position = {0, 40, 0},
         .size = {780, 230},
         .fontSize = 46,
         .color = palette::ink});
  confirm = &button(e, &card,
                    {.name = confirmName,
                     .sprite = "images/button_green.svg",
                     .text = confirmText,
                     .position = {0, -200, 0},
                     .size = {400, 140},
                     .fontSize = 52});
  return panel;
}

GameObject& stakeInput(Engine& e, GameObject& card) {
  auto& box = image(e, &card,
                    {.name = "gameObject",
                     .sprite = "images/card.svg",
                     .position = {0, 130, 0},
                     .size = {720, 150},
                     .tint = look::inputBox,
                     .takesPresses = true})
                  .gameObject();
  image(e, &box,
        {.name = "CoinIcon", .sprite = "images/coin.svg", .position = {-290, 0, 0}, .size = {96, 96}});
  auto& text = label(e, &box,
                     {.name = "Text",
                      .text = "",
                      .position = {40, 0, 0},
                      .size = {520, 120},
                      .fontSize = 64,
                      .color = palette::ink,
                      .bold = true});
  auto& hint = label(e, &box,
                     {.name = "Placeholder",
                      .text = "Nhập số xu cược",
                      .position = {40, 0, 0},
                      .size = {520, 120},
                      .fontSize = 48,
                      .color = {0.45f, 0.4f, 0.55f, 1}});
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
  image(
      e, &ui,
      {.name = "Picture", .sprite = "images/menu_meaning.svg", .position = {0, 620, 0}, .size = {260, 260}});
  label(e, &ui,
        {.name = "Title",
         .text = "Nghe chọn nghĩa",
         .position = {0, 430, 0},
         .size = {1000, 130},
         .fontSize = 88,
         .color = look::onSky,
         .bold = true});

  auto& card =
      image(
          e, &ui,
          {.name = "StakeCard", .sprite = "images/panel.svg", .position = {0, -180, 0}, .size = {960, 1020}})
          .gameObject();
  label(e, &card,
        {.name = "StakeCaption",
         .text = "Đặt cược",
         .position = {0, 400, 0},
         .size = {860, 100},
         .fontSize = 64,
         .color = palette::ink,
         .bold = true});
  label(e, &card,
        {.name = "Rules",
         .text = "Đúng hết thì thắng số xu cược,\nsai một câu là mất số xu đó.",
         .position = {0, 290, 0},
         .size = {860, 110},
         .fontSize = 40,
         .color = palette::ink});
  start.gameObject = &stakeInput(e, card);
  // Why a stake starts nothing, right under the input it speaks of.
  start.lydo = &label(e, &card,
                      {.name = "lydo",
                       .text = "",
                       .position = {0, 25, 0},
                       .size = {900, 80},
                       .fontSize = 34,
                       .color = look::warning});
  start.lydo->gameObject().setActive(false);
  label(e, &card,
        {.name = "CountCaption",
         .text = "Chọn số câu hỏi để bắt đầu",
         .position = {0, -50, 0},
         .size = {860, 90},
         .fontSize = 48,
         .color = palette::ink,
         .bold = true});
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
    boundButton(e, &card,
                {.name = c.name,
                 .sprite = c.sprite,
                 .text = c.text,
                 .position = {x, -190, 0},
                 .size = {270, 160},
                 .fontSize = 54},
                start, c.pick);
    x += 300;
  }
  label(e, &card,
        {.name = "Seconds",
         .text = "Mỗi câu có 10 giây, mỗi từ được nghe 3 lần.",
         .position = {0, -330, 0},
         .size = {860, 80},
         .fontSize = 38,
         .color = palette::ink});
  start.phimtat = &label(e, &card,
                         {.name = "phimtat",
                          .text = "",
                          .position = {0, -415, 0},
                          .size = {860, 70},
                          .fontSize = 34,
                          .color = {0.45f, 0.4f, 0.55f, 1}});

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
  // A damaged record: what is wrong, and the way to the check that repairs it.
  auto& damaged = modal(e, ui, {"modalPanel_hoso", "Hồ sơ bị hỏng", {900, 640}, 40});
  auto& damagedCard = cardOf(damaged);
  label(e, &damagedCard, {"Message", Start_G::kRecordDamaged, {0, 40, 0}, {780, 230}, 46, palette::ink});
  start.XacNhanBnt_hoso =
      &button(e, &damagedCard,
              {"XacNhanBnt_hoso", "images/button_green.svg", "Đóng", {-250, -200, 0}, {300, 140}, 52});
  boundButton(e, &damagedCard,
              {"moKiemTraMay", "images/button_orange.svg", "Kiểm tra máy", {170, -200, 0}, {480, 140}, 52},
              start, &Start_G::moKiemTraMay);
  start.modalPanel_hoso = &damaged;

  auto& loading = buildLoadingPanel(e, ui);
  start.ProgressBar = &loading;
}

}  // namespace meaning
