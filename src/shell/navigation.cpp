// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/navigation.h"

#include "shell/loading.h"

// Turns presses on the menu and home screens into scene changes, sounds and animations. A menu
// button shrinks when pressed; its release sets the final scale and calls ButtonBai, which clicks
// and asks the subclass for a scene name and for whether to go through the loading panel.
// ButtonInfo takes the same loading route, while MenuManager opens its scenes directly. The
// constructors expose methods under string names, so a control can be bound to a method by name.
MenuButtonBase::MenuButtonBase() { expose("ButtonBai", &MenuButtonBase::ButtonBai); }

void MenuButtonBase::onPointerDown(const engine::PointerEvent&) {
  transform().setLocalScale({0.7f, 0.7f, 0});
}

void MenuButtonBase::onPointerUp(const engine::PointerEvent&) {
  // 1.0 for BtnBai, which returns to full size; the other menu buttons keep the 0.7 set by the
  // press.
  const float s = releaseScale();
  transform().setLocalScale({s, s, 0});
  if (button == ButtonType::btnFlower) ButtonBai();
}

void MenuButtonBase::click() {
  if (clicksound) engine().instantiate(*clicksound);
}

void MenuButtonBase::ButtonBai() {
  click();
  // BtnSao is the one button that answers false here, so its scene opens without the panel or the
  // check in LevelCoroutine.
  if (throughLoadingPanel()) {
    loadNextLevel(sceneName());
  } else {
    engine().loadScene(sceneName());
  }
}

void MenuButtonBase::loadNextLevel(const std::string& scene) { startLoading(*this, ProgressBar, scene); }

void MenuButtonBase::fields(engine::FieldVisitor& f) {
  f("clicksound", clicksound)("ProgressBar", ProgressBar);
}

// Replaces the menu buttons' behaviour altogether: there is no scaling and no scene, and the sound
// and the animation each work without the other.
void BtnBinhBong::onPointerUp(const engine::PointerEvent&) {
  if (button != ButtonType::btnFlower) return;
  if (clicksound) engine().instantiate(*clicksound);
  if (anim) anim->play("binhbong");
}

void BtnBinhBong::fields(engine::FieldVisitor& f) { f("clicksound", clicksound)("anim", anim); }

void BtnDauInfo::onPointerUp(const engine::PointerEvent&) {
  if (button != ButtonType::btnFlower) return;
  if (clicksound) engine().instantiate(*clicksound);
  if (anim) anim->play("dauinfoshy");
  if (source) source->playOneShot(clip);
}

void BtnDauInfo::fields(engine::FieldVisitor& f) {
  f("clicksound", clicksound)("anim", anim)("source", source);
}

// Starts the routine and returns at once; the wait happens in bubble(), so neither start() nor a
// release is held up.
void BtnDau::BtnKhung() { startCoroutine(bubble()); }

engine::Routine BtnDau::bubble() {
  if (btnKhungNoi) btnKhungNoi->setActive(true);
  co_await engine::waitSeconds(2.0);
  // Tested again because the field may have changed during the wait.
  if (btnKhungNoi) btnKhungNoi->setActive(false);
}

void BtnDau::onPointerUp(const engine::PointerEvent&) {
  if (button == ButtonType::btnFlower) BtnKhung();
}

ButtonInfo::ButtonInfo() {
  expose("MenuGame", &ButtonInfo::MenuGame);
  expose("LoadSceneStory", &ButtonInfo::LoadSceneStory);
  expose("LoadSceneInfo", &ButtonInfo::LoadSceneInfo);
  expose("LoadSceneStartMain", &ButtonInfo::LoadSceneStartMain);
  expose("LoadSceneGuide", &ButtonInfo::LoadSceneGuide);
  expose("LoadSceneThongKe", &ButtonInfo::LoadSceneThongKe);
  expose("loadNextLevel", &ButtonInfo::loadNextLevel);
  expose("ActiveShop", &ButtonInfo::ActiveShop);
  expose("OffShop", &ButtonInfo::OffShop);
}

// The shared exit of the LoadScene methods and MenuGame, also exposed itself for a control that
// supplies the scene name.
void ButtonInfo::loadNextLevel(const std::string& scene) { startLoading(*this, ProgressBar, scene); }
void ButtonInfo::ActiveShop() {
  if (shop) shop->setActive(true);
}
void ButtonInfo::OffShop() {
  if (shop) shop->setActive(false);
}
// Only the home screen has a shop panel.
void ButtonInfo::fields(engine::FieldVisitor& f) { f.optional("shop", shop)("ProgressBar", ProgressBar); }

MenuManager::MenuManager() {
  expose("ButtonVHTT", &MenuManager::ButtonVHTT);
  expose("ButtonCHRR", &MenuManager::ButtonCHRR);
  expose("ButtonKTSB", &MenuManager::ButtonKTSB);
  expose("ButtonHome", &MenuManager::ButtonHome);
}
