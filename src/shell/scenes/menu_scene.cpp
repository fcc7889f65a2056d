// SPDX-License-Identifier: GPL-3.0-or-later
// The game menu: six menu buttons and three decorations that animate.

#include "progress/screens/level_display.h"
#include "shell/loading.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"
#include "shell/scenes/scenes.h"

namespace shell {

using namespace kit;

namespace {
// Makes one picture button of the menu grid with the script T on it; T must have the fields
// clicksound and ProgressBar. Both pointers are shared by the whole grid and are only stored here.
// The picture is 300 high and its caption backing hangs below, centred 195 under the middle, so a
// button takes up about 390 in height, which is the distance between the rows.
template <class T>
T& menuButton(engine::Engine& e, engine::GameObject& ui, const char* name, const char* sprite,
              const char* caption, Vec3 pos, engine::GameObject* click, engine::GameObject* loading) {
  auto& img = image(
      e, &ui, {.name = name, .sprite = sprite, .position = pos, .size = {300, 300}, .takesPresses = true});
  auto& b = img.gameObject().addComponent<T>();
  b.clicksound = click;
  b.ProgressBar = loading;
  // The caption is the button's own child, so it shrinks with the press; its backing keeps it
  // readable over any background.
  auto& back =
      image(e, &img.gameObject(),
            {.name = "CaptionBack", .position = {0, -195, 0}, .size = {470, 84}, .tint = {1, 1, 1, 0.78f}});
  label(e, &back.gameObject(),
        {.name = "Caption", .text = caption, .size = {520, 90}, .fontSize = 46, .bold = true});
  return b;
}
}  // namespace

// Order matters in two places: the loading panel is made before the grid because its buttons store
// a pointer to it, and it is moved to the end of the canvas once everything else is there.
void buildMenu(engine::Engine& e) {
  addAudioManager(e, "AudioManager", "sounds/music_loop.wav");
  auto& manager = e.createObject("Manager");
  auto& menu = manager.addComponent<MenuManager>();
  auto& quit = manager.addComponent<xulythoatgame>();
  // Loaded once and handed to the grid buttons, the vase and the owl. It is the template itself,
  // so a script has to play a copy and leave this object alone.
  engine::GameObject* click = e.loadResource(kClickTemplate);

  auto& ui = canvas(e);
  background(e, ui, "images/bg_menu.svg");
  label(e, &ui,
        {.name = "Title",
         .text = "Chọn trò chơi",
         .position = {0, 740, 0},
         .size = {1000, 130},
         .fontSize = 90,
         .bold = true});
  addProgressBadges(e, ui);

  // Made this early only for its address; as an early child it would be covered by the widgets
  // that follow, hence the reordering at the end.
  auto& loading = buildLoadingPanel(e, ui);
  // The grid has columns at -250 and 250 and rows at 500, 110 and -280. Caption backings 470 wide
  // leave 30 between the columns.
  menuButton<BtnBai>(e, ui, "BtnBai", "images/menu_meaning.svg", "Nghe chọn nghĩa", {-250, 500, 0}, click,
                     &loading);
  menuButton<BtnHoa>(e, ui, "BtnHoa", "images/menu_spelling.svg", "Hoa chữ cái", {250, 500, 0}, click,
                     &loading);
  menuButton<BtnHeo>(e, ui, "BtnHeo", "images/menu_pig.svg", "Chú heo", {-250, 110, 0}, click, &loading);
  menuButton<BtnTim>(e, ui, "BtnTim", "images/menu_board.svg", "Tìm cặp từ", {250, 110, 0}, click, &loading);
  menuButton<BtnHome>(e, ui, "BtnHome", "images/menu_home.svg", "Trang chủ", {-250, -280, 0}, click,
                      &loading);
  menuButton<BtnSao>(e, ui, "BtnSao", "images/menu_star.svg", "Kiểm tra máy", {250, -280, 0}, click,
                     &loading);

  boundButton(e, &ui,
              {.name = "ButtonKTSB",
               .sprite = "images/button_blue.svg",
               .text = "Từ của tôi",
               .position = {-290, -650, 0},
               .size = {460, 130},
               .fontSize = 44,
               .icon = "images/icon_dict.svg"},
              menu, &MenuManager::ButtonKTSB);

  // Decorations along the bottom.
  auto& vase = image(e, &ui,
                     {.name = "BtnBinhBong",
                      .sprite = "images/deco_vase.svg",
                      .position = {-390, -830, 0},
                      .size = {170, 204},
                      .takesPresses = true});
  // The reference is still used after another component has been added to the same object, so this
  // code relies on components keeping their address.
  auto& vaseAnim = vase.gameObject().addComponent<engine::Animator>();
  {
    // The block limits the life of s, which is left moved-from after addState and must not be used
    // again.
    engine::AnimState s;
    s.name = "binhbong";
    // Keys are pairs of a time and a rotation. The vase swings about z to 12, -12 and 8 over 0.6
    // and begins and ends at 0, so it finishes upright and can be played again without a jump.
    s.tracks.push_back(
        {engine::AnimTrack::Property::Rotation,
         "",
         {{0, {0, 0, 0}}, {0.15f, {0, 0, 12}}, {0.3f, {0, 0, -12}}, {0.45f, {0, 0, 8}}, {0.6f, {0, 0, 0}}}});
    vaseAnim.addState(std::move(s));
  }
  auto& bb = vase.gameObject().addComponent<BtnBinhBong>();
  bb.clicksound = click;
  bb.anim = &vaseAnim;

  auto& owl = image(e, &ui,
                    {.name = "BtnDauInfo",
                     .sprite = "images/deco_owl.svg",
                     .position = {0, -830, 0},
                     .size = {190, 190},
                     .takesPresses = true});
  auto& owlAnim = owl.gameObject().addComponent<engine::Animator>();
  addPopState(owlAnim, "dauinfoshy", 1.2f, 0.5f);
  // The owl has an audio source of its own, so the script is given both a clip and the source for
  // it, besides the shared click template.
  auto& owlSource = owl.gameObject().addComponent<engine::AudioSource>();
  auto& di = owl.gameObject().addComponent<BtnDauInfo>();
  di.clicksound = click;
  di.anim = &owlAnim;
  di.clip = "sounds/pop.wav";
  di.source = &owlSource;

  auto& head = image(e, &ui,
                     {.name = "BtnDau",
                      .sprite = "images/deco_head.svg",
                      .position = {390, -830, 0},
                      .size = {190, 190},
                      .takesPresses = true});
  // The bubble is a child of the canvas and not of the head, so it has its own place and can be
  // hidden while the head stays visible.
  auto& bubble = image(e, &ui,
                       {.name = "btnKhungNoi",
                        .sprite = "images/speech_bubble.svg",
                        .position = {220, -650, 0},
                        .size = {400, 220}});
  label(e, &bubble.gameObject(),
        {.name = "Text",
         .text = "Chọn một trò chơi nhé!",
         .position = {0, 16, 0},
         .size = {340, 150},
         .fontSize = 40,
         .bold = true});
  auto& dau = head.gameObject().addComponent<BtnDau>();
  dau.btnKhungNoi = &bubble.gameObject();
  // Hidden once it is complete; its text is a child and goes with it. BtnDau holds the pointer
  // through which the bubble can be shown.
  bubble.gameObject().setActive(false);

  buildQuitConfirm(e, ui, quit);
  // The loading panel draws over everything.
  loading.setAsLastSibling();
}

}  // namespace shell
