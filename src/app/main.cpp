// fernwick: the vocabulary game. See usageText() for the command line.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/catalog.h"
#include "app/input_script.h"
#include "app/options.h"
#include "app/window.h"
#include "device/desktop_host.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/png.h"
#include "learning/stats_cli.h"
#include "storage/path_app.h"
#include "words/words_cli.h"

namespace {

std::string knownScenes(const engine::SceneRegistry& scenes) {
  std::string list;
  for (auto& n : scenes.names()) list += (list.empty() ? "" : ", ") + n;
  return list;
}

void installHost(const app::Options& o) {
  device::DesktopHostOptions h;
  h.dataDir = o.dataDir;
  device::setHost(std::make_unique<device::DesktopHost>(h));
  PathApp::reset();
}

int runGame(const app::Options& o) {
  engine::SceneRegistry scenes;
  app::registerScenes(scenes);
  const std::string first = o.scene.empty() ? std::string(app::kFirstScene) : o.scene;
  if (!scenes.find(first)) {
    std::cerr << "fernwick: there is no scene \"" << first << "\". Known scenes: " << knownScenes(scenes) << "\n";
    return 2;
  }

  std::vector<app::ScriptAction> actions;
  if (!o.input.empty()) {
    std::ifstream in(o.input);
    if (!in) {
      std::cerr << "fernwick: cannot read the input script \"" << o.input << "\"\n";
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    actions = app::parseInputScript(text.str(), o.input);
  }
  app::InputScript script(std::move(actions));

  const double frameSeconds = o.fixedFps > 0 ? 1.0 / o.fixedFps : 0.0;
  std::unique_ptr<engine::Backend> backend;
  if (o.headless) {
    backend = std::make_unique<engine::HeadlessBackend>(frameSeconds > 0 ? frameSeconds : 1.0 / 60.0);
  } else {
    backend = app::makeWindowBackend(device::host().packagePath() + "/assets", frameSeconds);
    if (!backend) return 1;
  }

  engine::Engine e(*backend, scenes, o.seed.value_or(static_cast<std::uint32_t>(std::random_device{}())));
  app::registerTemplates(e);
  e.loadSceneNow(first);

  for (long frame = 1;; ++frame) {
    script.beforeFrame(e, frame);
    const bool running = e.step();
    script.afterFrame(e, frame);
    if (!running || script.quitRequested() || (o.frames > 0 && frame >= o.frames)) break;
  }
  if (!o.screenshot.empty()) {
    try {
      engine::savePng(e.captureScreen(), o.screenshot);
    } catch (const std::exception& ex) {
      std::cerr << "fernwick: cannot save the screenshot: " << ex.what() << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::parseOptions(args, error);
  if (!options) {
    std::cerr << "fernwick: " << error << "\n" << app::usageText();
    return 2;
  }
  if (options->help) {
    std::cout << app::usageText();
    return 0;
  }
  try {
    installHost(*options);
    if (options->wordsCommand) {
      // The command prints its own messages; the game's diagnostic lines would only clutter them.
      engine::platformLog().setEcho(false);
      return runWordsCommand(options->words, std::cout, std::cerr);
    }
    if (options->statsCommand) {
      engine::platformLog().setEcho(false);
      return learning::runStatsCommand(options->stats, std::cout, std::cerr);
    }
    return runGame(*options);
  } catch (const std::exception& ex) {
    std::cerr << "fernwick: " << ex.what() << "\n";
    return 1;
  }
}
