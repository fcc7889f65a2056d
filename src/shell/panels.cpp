// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/panels.h"

#include "engine/error_text.h"
#include "kit/pause.h"
#include "shell/scene_names.h"

// Carries out the choices offered by the pause, exit and quit panels. The global time scale is the
// state they share: pausing goes through kit::togglePause, and the exits that leave a play set the
// scale back to 1 before loading a scene. PauseButton looks its audio source up on its own object
// at start and carries on with a null one if there is none.
void PauseButton::start() {
  audio = gameObject().getComponent<engine::AudioSource>();
  if (!audio)
    engine::log("PauseButton: no audio source on \"" + gameObject().name() + "\"; going on without it");
}

void PauseButton::OnPauseButton() { kit::togglePause(engine(), pausePanel.get(), audio.get()); }

PanelExit::PanelExit() {
  expose("ActivePanelExit", &PanelExit::ActivePanelExit);
  expose("Cancel", &PanelExit::Cancel);
  expose("ScaleTime", &PanelExit::ScaleTime);
  expose("Home", &PanelExit::Home);
  expose("Menu", &PanelExit::Menu);
  expose("playAgain", &PanelExit::playAgain);
  // EndVHTT has a member and a static overload; the cast selects the member without arguments.
  expose("EndVHTT", static_cast<void (PanelExit::*)()>(&PanelExit::EndVHTT));
  expose("StartMain", &PanelExit::StartMain);
  expose("Exit", &PanelExit::Exit);
}

void PanelExit::ActivePanelExit() {
  if (panelExit) panelExit->setActive(true);
}
void PanelExit::Cancel() {
  if (panelExit) panelExit->setActive(false);
}
void PanelExit::ScaleTime() { engine().setTimeScale(1); }
void PanelExit::Home() {
  // The scale belongs to the engine, not to the scene, so leaving a paused play without this would
  // open the next scene frozen.
  engine().setTimeScale(1);
  engine().loadScene(scenes::Info);
}
void PanelExit::Menu() {
  engine().setTimeScale(1);
  engine().loadScene(scenes::Menu);
}
void PanelExit::playAgain() {
  engine().setTimeScale(1);
  engine().loadScene(scenes::vhtt);
}
void PanelExit::EndVHTT() { EndVHTT(engine()); }
void PanelExit::EndVHTT(engine::Engine& e) {
  e.setTimeScale(1);
  e.loadScene(scenes::vhtt_end);
}
void PanelExit::StartMain() { engine().loadScene(scenes::StartMain); }
void PanelExit::Exit() { engine().quit(); }

void xulythoatgame::start() {
  if (KhongBnt) {
    // Both earlier listeners and bindings are dropped first, leaving closePanel as the button's
    // single action.
    KhongBnt->removeAllListeners();
    KhongBnt->clearBindings();
    KhongBnt->addListener([this] { closePanel(); });
  }
  if (CoBnt) {
    CoBnt->removeAllListeners();
    CoBnt->clearBindings();
    CoBnt->addListener([this] { thoatGame(); });
  }
}

void xulythoatgame::update() {
  if (engine().getKey("escape") && modalPanel) modalPanel->setActive(true);
}

void xulythoatgame::thoatGame() {
  engine().quit();
  engine::log("thoat");
}

void xulythoatgame::closePanel() {
  if (modalPanel) modalPanel->setActive(false);
}
