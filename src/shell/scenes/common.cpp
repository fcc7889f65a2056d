#include "shell/scenes/common.h"

#include "effects/tweens.h"

namespace shell {

using namespace kit;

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
  auto& src = o.addComponent<engine::AudioSource>();
  if (!music.empty()) {
    src.clip = music;
    src.loop = true;
    src.playOnAwake = true;
  }
  auto& am = o.addComponent<AudioManager>();
  am.click = "sounds/click.wav";
  return am;
}

engine::GameObject& buildSettingsPanel(engine::Engine& e, engine::GameObject& canvas,
                                       PanelSetting& owner, AudioManager& audio) {
  auto& panel = modal(e, canvas, {"panelSetting", "Cài đặt", {860, 720}, 0});
  auto& card = cardOf(panel);
  image(e, &card, {"SpeakerIcon", "images/icon_speaker.svg", {-300, 90, 0}, {110, 110}, palette::ink});
  label(e, &card, {"VolumeCaption", "Âm lượng", {60, 90, 0}, {520, 100}, 56, palette::ink, true,
                   engine::HAlign::Left});
  auto& bar = e.createObject("VolumeBar", &card);
  bar.transform().setLocalPosition({0, -40, 0});
  bar.transform().setSize({620, 70});
  auto& track = image(e, &bar, {"Track", "images/slider_track.svg", {}, {620, 60}, engine::colors::white, true});
  auto& fill = image(e, &bar, {"Fill", "images/bar_fill.svg", {}, {620, 60}});
  auto& handle = image(e, &bar, {"Handle", "images/slider_handle.svg", {310, 0, 0}, {100, 100}});
  (void)track;
  auto& slider = bar.addComponent<engine::Slider>();
  slider.fill = &fill;
  slider.handle = &handle.gameObject();
  slider.bind(audio, &AudioManager::getVolume);
  audio.VolumeBar = &slider;
  auto& close = boundButton(e, &card, {"StopPanel", "images/button_green.svg", "Xong", {0, -250, 0},
                                       {420, 150}, 56},
                            audio, &AudioManager::SetVolume);
  close.bind(audio, &AudioManager::playClick);
  close.bind(owner, &PanelSetting::StopPanel);
  owner.panelSetting = &panel;
  return panel;
}

engine::GameObject& buildExitPanel(engine::Engine& e, engine::GameObject& canvas, PanelExit& owner,
                                   const std::string& question, const std::vector<ExitChoice>& choices) {
  const float height = 380 + 190.0f * static_cast<float>(choices.size());
  auto& panel = modal(e, canvas, {"panelExit", question, {860, height}, 0});
  auto& card = cardOf(panel);
  float y = height / 2 - 300;
  for (auto& c : choices) {
    boundButton(e, &card, {c.method, c.sprite.empty() ? "images/button_blue.svg" : c.sprite, c.text,
                           {0, y, 0}, {560, 160}, 54},
                owner, c.method);
    y -= 190;
  }
  owner.panelExit = &panel;
  return panel;
}

engine::GameObject& buildQuitConfirm(engine::Engine& e, engine::GameObject& canvas, xulythoatgame& owner) {
  auto& panel = modal(e, canvas, {"modalPanel", "Thoát trò chơi?", {860, 640}, 0});
  auto& card = cardOf(panel);
  label(e, &card, {"Question", "Bạn có chắc muốn thoát không?", {0, 40, 0}, {760, 160}, 50});
  auto& yes = button(e, &card, {"CoBnt", "images/button_red.svg", "Thoát", {-190, -180, 0}, {340, 150}, 54});
  auto& no = button(e, &card, {"KhongBnt", "images/button_green.svg", "Ở lại", {190, -180, 0}, {340, 150}, 54});
  owner.modalPanel = &panel;
  owner.CoBnt = &yes;
  owner.KhongBnt = &no;
  return panel;
}

engine::Button& cornerButton(engine::Engine& e, engine::GameObject& canvas, const std::string& name,
                             const std::string& icon, kit::Vec3 position, engine::Component& target,
                             const std::string& method) {
  return boundButton(e, &canvas, {name, "images/button_round.svg", "", position, {150, 150}, 40,
                                  engine::colors::white, icon},
                     target, method);
}

}  // namespace shell
