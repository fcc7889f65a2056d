// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The way to the player's own words: the companion dictionary app, where they are saved. Both
// scripts open it if it is installed; when it cannot be opened, init_db sends the player to its
// store page and BtnDict shows how to add words instead.

#include <string>

#include "engine/engine.h"
#include "engine/ui.h"

// The Android package identifier of the companion dictionary app (a setting of the build).
const std::string& companionPackageId();
// "market://details?id=" + companionPackageId()
std::string companionStoreUrl();

class init_db : public engine::Behaviour<init_db> {
 public:
  init_db() { expose("checkZuvovOvez", &init_db::checkZuvovOvez); }
  // Provisions the word database in the app data folder (a copy only when it is missing). An
  // error is left to the platform, as for any scene start.
  void start() override;
  // Opens the companion app, or its store page when it cannot be started.
  void checkZuvovOvez();
};

class BtnDict : public engine::Behaviour<BtnDict> {
 public:
  engine::Ref<engine::GameObject> panelInfo;  // hidden until the app cannot be opened

  BtnDict() {
    expose("checkZuvovOvez", &BtnDict::checkZuvovOvez);
    expose("closePanelInfo", &BtnDict::closePanelInfo);
  }
  // Opens the companion app, or shows panelInfo when it cannot be started.
  void checkZuvovOvez();
  void closePanelInfo();
  void fields(engine::FieldVisitor& f) override { f("panelInfo", panelInfo); }
};

// Shows how many of the player's own words the database holds, read once at scene start.
class OwnWordCount : public engine::Behaviour<OwnWordCount> {
 public:
  engine::Ref<engine::Text> countLabel;
  void start() override { refresh(); }
  // Counts the words again (after the player changed them).
  void refresh();
  void fields(engine::FieldVisitor& f) override { f("countLabel", countLabel); }
  // The label's text for a count.
  static std::string describe(long long count);
};

namespace words {
// Adds the companion link screen "aa" (built in companion_scene.cpp).
void registerCompanionScenes(engine::SceneRegistry& scenes);
}  // namespace words
