// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/web_host.h"

#include <emscripten.h>

#include <string>

#include "engine/log.h"
#include "engine/save_state.h"

namespace app {

namespace {

// Where the page's file packer puts assets/ (tools/web/build.sh).
constexpr const char* kPackageDir = "/app";

class WebHost : public device::DesktopHost {
 public:
  explicit WebHost(device::DesktopHostOptions options) : DesktopHost(std::move(options)) {}

  void openUrl(const std::string& url) override {
    // Only web addresses: a "javascript:" or "data:" URL would run in the game's page.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
      engine::log("Cannot open URL \"" + url + "\": not a web address");
      return;
    }
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
  }

  void shareFile(const std::string& path, const std::string& mimeType, const std::string& text,
                 const std::string& subject) override {
    EM_ASM(
        {
          if (Module.fwShareFile)
            Module.fwShareFile(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2), UTF8ToString($3));
        },
        path.c_str(), mimeType.c_str(), text.c_str(), subject.c_str());
  }
};

}  // namespace

std::unique_ptr<device::Host> makeWebHost(device::DesktopHostOptions options) {
  if (options.packageDir.empty()) options.packageDir = kPackageDir;
  // The data folder is in memory: a change is saved once the page has copied it to IndexedDB.
  engine::saveLedger().setDeferred(true);
  return std::make_unique<WebHost>(std::move(options));
}

}  // namespace app
