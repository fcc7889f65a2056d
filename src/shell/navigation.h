// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game menu's buttons, the home screen's buttons and the operations that open scenes at once.

#include <string>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "shell/scene_names.h"

enum class ButtonType : std::int32_t { btnFlower = 0 };

// What the menu buttons share: press feedback, the click, and the member's action on release.
class MenuButtonBase : public engine::Component {
 public:
  ButtonType button = ButtonType::btnFlower;
  engine::Ref<engine::GameObject> clicksound;   // a template that clicks when copied
  engine::Ref<engine::GameObject> ProgressBar;  // the loading panel

  bool handlesPointer() const override { return true; }
  void onPointerDown(const engine::PointerEvent&) override;
  void onPointerUp(const engine::PointerEvent&) override;
  // The member's action: click, then open its scene.
  virtual void ButtonBai();
  void loadNextLevel(const std::string& scene);
  void fields(engine::FieldVisitor& f) override;

 protected:
  MenuButtonBase();
  void click();
  // The scene the member opens, and how.
  virtual std::string sceneName() const = 0;
  virtual bool throughLoadingPanel() const { return true; }
  // Scale left after the release: BtnBai springs back, the others stay small.
  virtual float releaseScale() const { return 0.7f; }
};

template <class Self>
class MenuButton : public engine::Behaviour<Self, MenuButtonBase> {};

class BtnBai : public MenuButton<BtnBai> {
  std::string sceneName() const override { return std::string(scenes::start_spdd); }
  float releaseScale() const override { return 1.0f; }
};
class BtnHeo : public MenuButton<BtnHeo> {
  std::string sceneName() const override { return std::string(scenes::start_CHRR); }
};
class BtnHoa : public MenuButton<BtnHoa> {
  std::string sceneName() const override { return std::string(scenes::vhtt); }
};
class BtnHome : public MenuButton<BtnHome> {
  std::string sceneName() const override { return std::string(scenes::Info); }
};
class BtnTim : public MenuButton<BtnTim> {
  std::string sceneName() const override { return std::string(scenes::KNTT); }
};
class BtnSao : public MenuButton<BtnSao> {
  std::string sceneName() const override { return std::string(scenes::KTSB); }
  bool throughLoadingPanel() const override { return false; }
};

// Decorative menu buttons: they animate in place.
class BtnBinhBong : public engine::Behaviour<BtnBinhBong> {
 public:
  ButtonType button = ButtonType::btnFlower;
  engine::Ref<engine::GameObject> clicksound;
  engine::Ref<engine::Animator> anim;
  bool handlesPointer() const override { return true; }
  void onPointerUp(const engine::PointerEvent&) override;
  void fields(engine::FieldVisitor& f) override;
};

class BtnDauInfo : public engine::Behaviour<BtnDauInfo> {
 public:
  ButtonType button = ButtonType::btnFlower;
  engine::Ref<engine::GameObject> clicksound;
  engine::Ref<engine::Animator> anim;
  std::string clip;
  engine::Ref<engine::AudioSource> source;
  bool handlesPointer() const override { return true; }
  void onPointerUp(const engine::PointerEvent&) override;
  void fields(engine::FieldVisitor& f) override;
};

// Shows its speech bubble for 2 s at start, on BtnKhung and on each release.
class BtnDau : public engine::Behaviour<BtnDau> {
 public:
  ButtonType button = ButtonType::btnFlower;
  engine::Ref<engine::GameObject> btnKhungNoi;
  BtnDau() { expose("BtnKhung", &BtnDau::BtnKhung); }
  void start() override { BtnKhung(); }
  void BtnKhung();
  bool handlesPointer() const override { return true; }
  void onPointerUp(const engine::PointerEvent&) override;
  void fields(engine::FieldVisitor& f) override { f("btnKhungNoi", btnKhungNoi); }

 private:
  engine::Routine bubble();
};

// The home screen's buttons: open scenes through the loading panel and show or hide the shop.
class ButtonInfo : public engine::Behaviour<ButtonInfo> {
 public:
  engine::Ref<engine::GameObject> shop;
  engine::Ref<engine::GameObject> ProgressBar;

  ButtonInfo();
  void MenuGame() { loadNextLevel(std::string(scenes::Menu)); }
  void LoadSceneStory() { loadNextLevel(std::string(scenes::Story)); }
  void LoadSceneInfo() { loadNextLevel(std::string(scenes::Info)); }
  void LoadSceneStartMain() { loadNextLevel(std::string(scenes::StartMain)); }
  void LoadSceneGuide() { loadNextLevel(std::string(scenes::Guide)); }
  // The learning statistics, beside the home screen's own destinations.
  void LoadSceneThongKe() { loadNextLevel(std::string(scenes::ThongKe)); }
  void loadNextLevel(const std::string& scene);
  void ActiveShop();
  void OffShop();
  void fields(engine::FieldVisitor& f) override;
};

// Operations that open scenes at once, with no loading panel and no click.
class MenuManager : public engine::Behaviour<MenuManager> {
 public:
  MenuManager();
  void ButtonVHTT() { engine().loadScene(scenes::vhtt); }
  void ButtonCHRR() { engine().loadScene(scenes::start_CHRR); }
  void ButtonKTSB() { engine().loadScene(scenes::aa); }
  void ButtonHome() { engine().loadScene(scenes::Info); }
};

// Opens the game menu at once, for screens that MenuManager's operations do not lead back from.
class MenuLink : public engine::Behaviour<MenuLink> {
 public:
  MenuLink() { expose("ButtonMenu", &MenuLink::ButtonMenu); }
  void ButtonMenu() { engine().loadScene(scenes::Menu); }
};
