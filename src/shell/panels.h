// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pause, exit, settings and quit-confirmation panels. The pause of a play is the global time
// scale: 1 runs the play, 0 freezes everything on scaled time while buttons keep working.

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/ui.h"

class PauseButton : public engine::Behaviour<PauseButton> {
 public:
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::AudioSource> audio;

  PauseButton() { expose("OnPauseButton", &PauseButton::OnPauseButton); }
  void start() override;
  void OnPauseButton();
  void fields(engine::FieldVisitor& f) override { f("pausePanel", pausePanel)("audio", audio); }
};

class PanelExit : public engine::Behaviour<PanelExit> {
 public:
  engine::Ref<engine::GameObject> panelExit;

  PanelExit();
  void ActivePanelExit();
  void Cancel();
  void ScaleTime();
  void Home();
  void Menu();
  void playAgain();
  void EndVHTT();
  void StartMain();
  void Exit();
  // EndVHTT uses no field: the spelling round calls it without a scene object.
  static void EndVHTT(engine::Engine& e);
  void fields(engine::FieldVisitor& f) override { f("panelExit", panelExit); }
};

class PanelSetting : public engine::Behaviour<PanelSetting> {
 public:
  engine::Ref<engine::GameObject> panelSetting;
  PanelSetting() {
    expose("ActivePanel", &PanelSetting::ActivePanel);
    expose("StopPanel", &PanelSetting::StopPanel);
  }
  void ActivePanel() {
    if (panelSetting) panelSetting->setActive(true);
  }
  void StopPanel() {
    if (panelSetting) panelSetting->setActive(false);
  }
  void fields(engine::FieldVisitor& f) override { f("panelSetting", panelSetting); }
};

// Asks before quitting while the back key is held.
class xulythoatgame : public engine::Behaviour<xulythoatgame> {
 public:
  engine::Ref<engine::GameObject> modalPanel;
  engine::Ref<engine::Button> CoBnt;
  engine::Ref<engine::Button> KhongBnt;

  xulythoatgame() {
    expose("thoatGame", &xulythoatgame::thoatGame);
    expose("closePanel", &xulythoatgame::closePanel);
  }
  void start() override;
  void update() override;
  void thoatGame();
  void closePanel();
  void fields(engine::FieldVisitor& f) override {
    f("modalPanel", modalPanel)("CoBnt", CoBnt)("KhongBnt", KhongBnt);
  }
};

// Scripts of the scenes that have no behaviour of their own.
class Exit : public engine::Behaviour<Exit> {};
class InfoManager : public engine::Behaviour<InfoManager> {};
class xulynhapinput : public engine::Behaviour<xulynhapinput> {};
class CreatePrefabs : public engine::Behaviour<CreatePrefabs> {};
class dieman : public engine::Behaviour<dieman> {};
class hienheo : public engine::Behaviour<hienheo> {};
class setprefab : public engine::Behaviour<setprefab> {};
