// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/scenes/common.h"

#include "effects/tweens.h"
#include "shell/share.h"
#include "shell/speech_rate_setting.h"
#include "speech/speech_rate.h"

namespace shell {

using namespace kit;

// Builds the interface parts that several screens share: sound, the settings, exit and quit
// panels, the share button and the navigation buttons. Each builder creates its objects under the
// canvas it is given, binds the controls to components, and stores references to the new objects
// in the component that will drive them. The caller creates those owners first and passes them in.
// The click template registered here is the kind of object that buttons copy to make a sound: its
// source plays as soon as the copy wakes.
void registerShellTemplates(engine::Engine& e) {
  e.registerTemplate(kClickTemplate, [&e](engine::GameObject& t) {
    auto& src = t.addComponent<engine::AudioSource>();
    src.clip = "sounds/click.wav";
    src.playOnAwake = true;
    t.addComponent<PopSound>();
  });
}

AudioManager& addAudioManager(engine::Engine& e, const std::string& name, const std::string& music) {
  auto& o = e.createObject(name);
  // The manager wakes first: the music that starts when its source wakes is at the stored volume.
  auto& am = o.addComponent<AudioManager>();
  am.click = "sounds/click.wav";
  auto& src = o.addComponent<engine::AudioSource>();
  // With an empty name the source is still added, but it gets no clip and does not play on waking.
  // A screen without music therefore has the same two components as one with it.
  if (!music.empty()) {
    src.clip = music;
    src.loop = true;
    src.playOnAwake = true;
  }
  return am;
}

// Joins three components: AudioManager for the volume, a SpeechRateSetting added to the panel for
// the voice, and the owner that opens and closes the panel.
engine::GameObject& buildSettingsPanel(engine::Engine& e, engine::GameObject& canvas, PanelSetting& owner,
                                       AudioManager& audio) {
  auto& panel = modal(e, canvas, {.name = "panelSetting", .title = "Cài đặt", .cardSize = {860, 940}});
  auto& card = cardOf(panel);
  image(e, &card,
        {.name = "SpeakerIcon",
         .sprite = "images/icon_speaker.svg",
         .position = {-300, 200, 0},
         .size = {110, 110},
         .tint = palette::ink});
  label(e, &card,
        {.name = "VolumeCaption",
         .text = "Âm lượng",
         .position = {60, 200, 0},
         .size = {520, 100},
         .fontSize = 56,
         .bold = true,
         .halign = engine::HAlign::Left});
  auto& volume = slider(e, &card, {.name = "VolumeBar", .position = {0, 80, 0}});
  // The link runs both ways: the slider calls the manager, and the manager keeps the slider in
  // VolumeBar so that it can reach it from its own methods.
  volume.bind(audio, &AudioManager::getVolume);
  audio.VolumeBar = &volume;

  // The voice's speed, beside the volume: the words of every game are spoken at it.
  auto& rate = panel.addComponent<SpeechRateSetting>();
  image(e, &card,
        {.name = "VoiceIcon",
         .sprite = "images/icon_voice.svg",
         .position = {-300, -40, 0},
         .size = {110, 110},
         .tint = palette::ink});
  label(e, &card,
        {.name = "SpeechRateCaption",
         .text = "Tốc độ đọc",
         .position = {60, -40, 0},
         .size = {520, 100},
         .fontSize = 56,
         .bold = true,
         .halign = engine::HAlign::Left});
  auto& speed = slider(e, &card,
                       {.name = "SpeechRateBar",
                        .position = {0, -160, 0},
                        .minValue = speech_rate::kMin,
                        .maxValue = speech_rate::kMax});
  // Two separate bindings: setRate goes through the ordinary one and tryRate through the release
  // one, so the trial belongs to letting go of the slider and not to each step of a drag.
  speed.bind(rate, &SpeechRateSetting::setRate);
  speed.bindRelease(rate, &SpeechRateSetting::tryRate);
  rate.SpeechRateBar = &speed;

  // One press has three effects on two components: SetVolume and playClick on the audio manager,
  // then StopPanel on the owner. Dropping the last binding would leave the panel open.
  auto& close = boundButton(
      e, &card,
      {.name = "StopPanel", .text = "Xong", .position = {0, -350, 0}, .size = {420, 150}, .fontSize = 56},
      audio, &AudioManager::SetVolume);
  close.bind(audio, &AudioManager::playClick);
  close.bind(owner, &PanelSetting::StopPanel);
  // ActivePanel and StopPanel test this reference and do nothing while it is unset.
  owner.panelSetting = &panel;
  return panel;
}

engine::GameObject& buildExitPanel(engine::Engine& e, engine::GameObject& canvas, PanelExit& owner,
                                   const std::string& question, const std::vector<ExitChoice>& choices) {
  // The card grows by 190 for each choice, the same step that separates the buttons. Two choices
  // give a height of 760 and button centres at 80 and -110; the last button ends at -190, which
  // leaves 190 above the card's lower edge at -380. One choice gives 570 and a centre at -15, with
  // the same 190 below. Change both 190s together, or the margin will vary with the number of
  // choices.
  const float height = 380 + 190.0f * static_cast<float>(choices.size());
  auto& panel = modal(e, canvas, {.name = "panelExit", .title = question, .cardSize = {860, height}});
  auto& card = cardOf(panel);
  float y = height / 2 - 300;
  for (auto& c : choices) {
    // The method string serves as the object's name and as the name bound on the owner, so it has
    // to be one that PanelExit's constructor exposes, such as "Home" or "playAgain".
    boundButton(e, &card,
                {.name = c.method,
                 .sprite = c.sprite.empty() ? "images/button_blue.svg" : c.sprite,
                 .text = c.text,
                 .position = {0, y, 0},
                 .size = {560, 160}},
                owner, c.method);
    y -= 190;
  }
  owner.panelExit = &panel;
  return panel;
}

// The two buttons get no action here. xulythoatgame::start() attaches quitting and closing to them
// through CoBnt and KhongBnt, so these references must be set before the owner starts; a button
// still unset at that point is skipped.
engine::GameObject& buildQuitConfirm(engine::Engine& e, engine::GameObject& canvas, xulythoatgame& owner) {
  auto& panel = modal(e, canvas, {.name = "modalPanel", .title = "Thoát trò chơi?", .cardSize = {860, 640}});
  auto& card = cardOf(panel);
  label(e, &card,
        {.name = "Question",
         .text = "Bạn có chắc muốn thoát không?",
         .position = {0, 40, 0},
         .size = {760, 160},
         .fontSize = 50});
  auto& yes = button(e, &card,
                     {.name = "CoBnt",
                      .sprite = "images/button_red.svg",
                      .text = "Thoát",
                      .position = {-190, -180, 0},
                      .size = {340, 150}});
  auto& no =
      button(e, &card, {.name = "KhongBnt", .text = "Ở lại", .position = {190, -180, 0}, .size = {340, 150}});
  owner.modalPanel = &panel;
  owner.CoBnt = &yes;
  owner.KhongBnt = &no;
  return panel;
}

engine::Button& addShareButton(engine::Engine& e, engine::GameObject& canvas, kit::Vec3 position) {
  auto& control = button(e, &canvas,
                         {.name = "btShare_click",
                          .sprite = "images/button_round.svg",
                          .position = position,
                          .size = {150, 150},
                          .icon = "images/icon_share.svg"});
  auto& share = control.gameObject().addComponent<Share>();
  control.bind(share, &Share::btShare_click);
  // Placed on the button and not on the toast, so the script's own object stays active while the
  // toast is hidden.
  auto& toastScript = control.gameObject().addComponent<ShareToast>();

  // Above every panel of the screen; it takes no presses.
  auto& layer = kit::canvas(e, 100, "ShareToastCanvas");
  auto& toast =
      image(
          e, &layer,
          {.name = "shareToast", .sprite = "images/toast.svg", .position = {0, -560, 0}, .size = {980, 270}})
          .gameObject();
  image(e, &toast,
        {.name = "ShareToastIcon",
         .sprite = "images/icon_share.svg",
         .position = {-380, 0, 0},
         .size = {120, 120}});
  // The title and path labels are created without text; the script holds references to them so
  // that they can be filled in later.
  toastScript.shareToastTitle = &label(e, &toast,
                                       {.name = "shareToastTitle",
                                        .position = {70, 62, 0},
                                        .size = {760, 80},
                                        .fontSize = 44,
                                        .color = palette::paper,
                                        .bold = true,
                                        .halign = engine::HAlign::Left});
  toastScript.shareToastPath = &label(e, &toast,
                                      {.name = "shareToastPath",
                                       .position = {70, -40, 0},
                                       .size = {760, 130},
                                       .fontSize = 34,
                                       .color = palette::paper,
                                       .halign = engine::HAlign::Left,
                                       .valign = engine::VAlign::Top});
  // Hidden only after its children are built; the script gets the toast itself on the next line,
  // to show it when needed.
  toast.setActive(false);
  toastScript.shareToast = &toast;
  return control;
}

// The target method is given by name, so the target must have exposed it under exactly that
// string.
engine::Button& cornerButton(engine::Engine& e, engine::GameObject& canvas, const std::string& name,
                             const std::string& icon, kit::Vec3 position, engine::Component& target,
                             const std::string& method) {
  return boundButton(e, &canvas,
                     {.name = name,
                      .sprite = "images/button_round.svg",
                      .position = position,
                      .size = {150, 150},
                      .fontSize = 40,
                      .icon = icon},
                     target, method);
}

// Needs two components because the destinations are split: MenuLink opens the game menu and
// MenuManager opens the home scene. The buttons are 470 wide with centres at -255 and 255, so they
// span -490 to -20 and 20 to 490, leaving a gap of 40 in the middle.
void menuAndHomeButtons(engine::Engine& e, engine::GameObject& canvas, MenuLink& links, MenuManager& menu) {
  boundButton(e, &canvas,
              {.name = "ButtonMenu",
               .sprite = "images/button_blue.svg",
               .text = "Trò chơi",
               .position = {-255, -770, 0},
               .size = {470, 150},
               .fontSize = 46,
               .icon = "images/icon_menu.svg"},
              links, &MenuLink::ButtonMenu);
  boundButton(e, &canvas,
              {.name = "ButtonHome",
               .sprite = "images/button_orange.svg",
               .text = "Trang chủ",
               .position = {255, -770, 0},
               .size = {470, 150},
               .fontSize = 46,
               .icon = "images/icon_home.svg"},
              menu, &MenuManager::ButtonHome);
}

}  // namespace shell
