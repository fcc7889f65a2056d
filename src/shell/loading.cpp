// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/loading.h"

#include <cmath>

#include "kit/kit.h"

// Runs the loading panel and the scene load as two independent activities. buildLoadingPanel makes
// the panel hidden and wires a ProgressBar to its parts; startLoading later runs LevelCoroutine,
// which shows the panel and polls the load. The bar's count comes from its own updates and reads
// nothing from the load, so 100% does not mean that the scene is ready.
void ProgressBar::update() {
  auto* indicator = TextIndicator ? TextIndicator->getComponent<engine::Text>() : nullptr;
  if (currentAmount < 100) {
    currentAmount += speed + engine().time().deltaTime;
    // Truncated, not rounded: 57.9 reads "57%". The update that crosses 100 still writes a number
    // here; "DONE!" follows on the next one.
    if (indicator) indicator->text = std::to_string(static_cast<int>(std::trunc(currentAmount))) + "%";
    if (TextLoading) TextLoading->setActive(true);
  } else {
    if (TextLoading) TextLoading->setActive(false);
    if (indicator) indicator->text = "DONE!";
  }
  if (LoadingBar)
    if (auto* img = LoadingBar->getComponent<engine::Image>()) img->fillAmount = currentAmount / 100;
}

void ProgressBar::fields(engine::FieldVisitor& f) {
  f("LoadingBar", LoadingBar)("TextIndicator", TextIndicator)("TextLoading", TextLoading);
}

// The panel reference and the scene name are taken by value, so the coroutine keeps its own copies
// across each co_await, after startLoading has returned. The caller is held by reference and has
// to outlive the routine.
engine::Routine LevelCoroutine(engine::Component& caller, engine::Ref<engine::GameObject> loadingPanel,
                               std::string scene) {
  engine::Engine& e = caller.engine();
  // Checked before the panel is shown: nothing in this routine hides it again, so an unknown name
  // would otherwise leave it covering the screen.
  if (!e.sceneRegistry().find(scene)) {
    engine::log("Scene \"" + scene + "\" is not in this game yet; staying on \"" + e.activeScene()->name() +
                "\"");
    co_return;
  }
  if (loadingPanel) loadingPanel->setActive(true);
  auto handle = e.loadSceneAsync(scene);
  while (!handle->isDone()) co_await engine::nextFrame();
}

void startLoading(engine::Component& caller, const engine::Ref<engine::GameObject>& loadingPanel,
                  const std::string& scene) {
  caller.startCoroutine(LevelCoroutine(caller, loadingPanel, scene));
}

engine::GameObject& buildLoadingPanel(engine::Engine& e, engine::GameObject& canvas) {
  using namespace kit;
  auto& panel = image(e, &canvas,
                      {.name = "ProgressBar",
                       .sprite = "images/bg_plain.svg",
                       .position = {},
                       .size = {kPanelWidth, kPanelHeight},
                       .tint = engine::colors::white,
                       .takesPresses = true})
                    .gameObject();
  image(e, &panel,
        {.name = "Logo", .sprite = "images/logo.svg", .position = {0, 380, 0}, .size = {600, 300}});
  auto& caption = label(
      e, &panel,
      {.name = "TextLoading", .text = "Đang tải...", .position = {0, 130, 0}, .fontSize = 60, .bold = true});
  image(e, &panel, {.name = "BarBack", .sprite = "images/bar_bg.svg", .size = {800, 80}});
  auto& fill = image(e, &panel, {.name = "LoadingBar", .sprite = "images/bar_fill.svg", .size = {800, 80}});
  // Starts empty, to agree with the "0%" label and a currentAmount of 0 before the first update.
  fill.fillAmount = 0;
  auto& percent = label(e, &panel,
                        {.name = "TextIndicator",
                         .text = "0%",
                         .position = {0, -110, 0},
                         .size = {600, 90},
                         .fontSize = 54,
                         .bold = true});
  auto& bar = panel.addComponent<ProgressBar>();
  // These fields take the objects, not their image or text, because update() looks the components
  // up itself.
  bar.LoadingBar = &fill.gameObject();
  bar.TextIndicator = &percent.gameObject();
  bar.TextLoading = &caption.gameObject();
  panel.setActive(false);
  return panel;
}
