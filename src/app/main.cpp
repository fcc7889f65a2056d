// SPDX-License-Identifier: GPL-3.0-or-later
// fernwick: the vocabulary game. See usageText() for the command line.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/catalog.h"
#include "app/commands.h"
#include "app/frame_loop.h"
#include "app/input_script.h"
#include "app/options.h"
#include "app/startup.h"
#include "app/window.h"
#ifdef __EMSCRIPTEN__
#include "app/web_host.h"
#endif
#include "device/desktop_host.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/png.h"
#include "storage/app_folder_lock.h"
#include "storage/path_app.h"
#include "words/conn.h"

namespace {

// Pictures, text surfaces and sound clips are large buffers, many of them short-lived (a picture
// is read, made a texture and dropped). With glibc's defaults the threshold for giving such a
// buffer memory of its own rises after the first one is freed, and later ones then stay resident
// in the heap once dropped; and each picture thread keeps an arena of its own. A fixed threshold
// and two arenas keep the peak memory of a start about 2 MiB lower, at no cost in time; and the
// pictures of a screen left behind go back to the system, so a long play stays small.
void tuneMemory() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_ARENA_MAX, 2);
#endif
}

std::string knownScenes(const engine::SceneRegistry& scenes) {
  std::string list;
  for (auto& n : scenes.names()) list += (list.empty() ? "" : ", ") + n;
  return list;
}

void installHost(const app::Options& o) {
  device::DesktopHostOptions h;
  h.dataDir = o.dataDir;
#ifdef __EMSCRIPTEN__
  device::setHost(app::makeWebHost(h));
#else
  device::setHost(std::make_unique<device::DesktopHost>(h));
#endif
  PathApp::reset();
}

// The input script's text; false (and a message) when the path names no readable file.
bool readInputScript(const std::string& path, std::string& text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    std::cerr << "fernwick: cannot read the input script \"" << path
              << "\": " << (std::filesystem::exists(path, ec) ? "not a file" : "no such file") << "\n";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  if (!in || in.bad()) {
    std::cerr << "fernwick: cannot read the input script \"" << path << "\"\n";
    return false;
  }
  text = content.str();
  return true;
}

// The game's own files (pictures and the word archive); "" when present, else the message.
std::string missingGameFiles() {
  const std::filesystem::path assets = std::filesystem::path(device::host().packagePath()) / "assets";
  std::error_code ec;
  for (const char* needed : {"images", "tudien.zip"})
    if (!std::filesystem::exists(assets / needed, ec))
      return "the game's files are missing: no " + (assets / needed).string() +
             " (is the game installed whole?)";
  return {};
}

// What a game's frames use. It outlives runGame() in the browser, whose frame loop runs after
// main() has returned (frame_loop.h).
struct GameRun {
  app::Options options;
  engine::SceneRegistry scenes;
  app::InputScript script;
  std::unique_ptr<engine::Backend> backend{};
  std::unique_ptr<engine::Engine> engine{};
  long frame = 0;

  // One frame of the game and its input script; false once the game has ended.
  bool step() {
    ++frame;
    script.beforeFrame(*engine, frame);
    const bool running = engine->step();
    script.afterFrame(*engine, frame);
    return running && !script.quitRequested() && !(options.frames > 0 && frame >= options.frames);
  }
};

int runGame(const app::Options& o, engine::SceneRegistry scenes, const std::string& scriptText) {
  const std::string first = o.scene.empty() ? std::string(app::kFirstScene) : o.scene;
  std::vector<app::ScriptAction> actions;
  if (!o.input.empty()) actions = app::parseInputScript(scriptText, o.input);
  auto run = std::make_shared<GameRun>(
      GameRun{.options = o, .scenes = std::move(scenes), .script = app::InputScript(std::move(actions))});

  const double frameSeconds = o.fixedFps > 0 ? 1.0 / o.fixedFps : 0.0;
  if (o.headless) {
    run->backend = std::make_unique<engine::HeadlessBackend>(frameSeconds > 0 ? frameSeconds : 1.0 / 60.0);
  } else {
    run->backend = app::makeWindowBackend(device::host().packagePath() + "/assets", frameSeconds,
                                          o.windowWidth, o.windowHeight);
    if (!run->backend) return 1;
  }

  run->engine = std::make_unique<engine::Engine>(
      *run->backend, run->scenes, o.seed.value_or(static_cast<std::uint32_t>(std::random_device{}())));
  engine::Engine& e = *run->engine;
  app::registerTemplates(e);
  e.loadSceneNow(first);

  auto frames = [&] { app::runFrames([run] { return run->step(); }); };
  if (o.headless)
    frames();
  else if (!app::runInWindow(frames))
    return 1;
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
  tuneMemory();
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
  if (options->version) {
    std::cout << app::versionText();
    return 0;
  }
  // Command-line mistakes are told before the data folder is touched.
  const app::Command* command = nullptr;
  if (!options->command.empty()) {
    command = app::findCommand(options->command);
    if (!command) {
      std::cerr << "fernwick: there is no command \"" << options->command
                << "\". Known commands: " << app::commandNames() << "\n"
                << app::usageText();
      return 2;
    }
  }
  engine::SceneRegistry scenes;
  std::string scriptText;
  if (!command) {
    app::registerScenes(scenes);
    const std::string first = options->scene.empty() ? std::string(app::kFirstScene) : options->scene;
    if (!scenes.find(first)) {
      std::cerr << "fernwick: there is no scene \"" << first << "\". Known scenes: " << knownScenes(scenes)
                << "\n";
      return 2;
    }
    if (!options->input.empty() && !readInputScript(options->input, scriptText)) return 2;
  }
  try {
    installHost(*options);
    if (!command) {
      if (const std::string missing = missingGameFiles(); !missing.empty()) {
        std::cerr << "fernwick: " << missing << "\n";
        return 1;
      }
    }
    Conn::setRandomSeed(options->seed);
    // The game's diagnostic lines would only clutter a command's own messages.
    if (command) engine::platformLog().setEcho(false);
    // A command's own input (an import file, standard input) is read before the folder is locked.
    if (command && command->readInput) {
      if (const int status = command->readInput(options->commandArgs, std::cin, std::cerr); status != 0)
        return status;
    }
    if (command && !command->usesDataFolder) return command->run(options->commandArgs, std::cout, std::cerr);
    // Held until the process ends: one process per data folder.
    static storage::AppFolderLock folderLock;
    const std::string problem =
        app::prepareDataFolder(folderLock, command ? app::kWordsLockWait : std::chrono::milliseconds{0});
    if (!problem.empty()) {
      std::cerr << "fernwick: " << problem << "\n";
      return 1;
    }
    if (command) return command->run(options->commandArgs, std::cout, std::cerr);
    return runGame(*options, std::move(scenes), scriptText);
  } catch (const std::exception& ex) {
    std::cerr << "fernwick: " << ex.what() << "\n";
    return 1;
  }
}
