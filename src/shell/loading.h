// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loading screen: a panel with a counting bar shown while the next scene loads in the
// background. The bar is a timer of its own; it never holds the new scene back.

#include <string>

#include "engine/engine.h"
#include "engine/ui.h"

// The loading bar on a loading panel.
class ProgressBar : public engine::Behaviour<ProgressBar> {
 public:
  engine::Ref<engine::GameObject> LoadingBar;     // has the image whose fill shows the count
  engine::Ref<engine::GameObject> TextIndicator;  // has the label with the percentage
  engine::Ref<engine::GameObject> TextLoading;    // caption shown while counting
  float currentAmount = 0;
  float speed = 1;

  void update() override;
  void fields(engine::FieldVisitor& f) override;
};

// The loading routine: shows the caller's loading panel, loads the scene in the background and
// polls the load once a frame until it is done. A scene the game does not have is logged and the
// screen stays as it was (the panel is not shown).
engine::Routine LevelCoroutine(engine::Component& caller, engine::Ref<engine::GameObject> loadingPanel,
                               std::string scene);

// Starts the loading routine on the caller.
void startLoading(engine::Component& caller, const engine::Ref<engine::GameObject>& loadingPanel,
                  const std::string& scene);

// Builds a hidden loading panel (named "ProgressBar") on a canvas; returns it.
engine::GameObject& buildLoadingPanel(engine::Engine& e, engine::GameObject& canvas);
