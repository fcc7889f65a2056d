// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/desktop_host.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "device/user_dirs.h"
#include "engine/log.h"

extern char** environ;

#ifndef FW_DATA_FROM_BINDIR
#define FW_DATA_FROM_BINDIR "../share/fernwick"
#endif

namespace device {

namespace fs = std::filesystem;

namespace {

std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string homeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return {};
}

}  // namespace

DesktopHost::DesktopHost() : DesktopHost(DesktopHostOptions{}) {}

DesktopHost::DesktopHost(DesktopHostOptions options)
    : dataDir_(withoutTrailingSlash(options.dataDir.empty() ? defaultDataDir() : options.dataDir)),
      dataDirChosen_(!options.dataDir.empty()),
      packageDir_(
          withoutTrailingSlash(options.packageDir.empty() ? defaultPackageDir() : options.packageDir)),
      opener_(std::move(options.opener)),
      waitForOpener_(options.waitForOpener) {}

std::string DesktopHost::defaultDataDir() {
  // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else if (std::string home = homeDir(); !home.empty()) {
    base = withoutTrailingSlash(home) + "/.local/share";
  } else {
    return {};
  }
  return withoutTrailingSlash(base) + "/fernwick";
}

std::string DesktopHost::executableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec).string();
  return exe.parent_path().string();
}

std::string DesktopHost::defaultPackageDir() {
  // The build tree lays assets/ beside the program; an installed program finds them in its data
  // folder (<prefix>/share/fernwick by default), whatever the working folder.
  const fs::path exe = executableDir();
  std::error_code ec;
  if (fs::is_directory(exe / "assets", ec)) return exe.string();
  const fs::path installed = exe / FW_DATA_FROM_BINDIR;
  if (fs::is_directory(installed / "assets", ec)) return installed.lexically_normal().string();
  return exe.string();
}

std::string DesktopHost::externalFilesDir() {
  throw HostError("getExternalFilesDir: no Android activity on the desktop");
}

std::string DesktopHost::persistentDataPath() {
  if (dataDir_.empty()) return dataDir_;
  std::error_code ec;
  if (!fs::is_directory(dataDir_, ec)) {
    fs::create_directories(dataDir_, ec);
    if (ec) engine::log("Cannot create data folder " + dataDir_ + ": " + ec.message());
  }
  return dataDir_;
}

std::string DesktopHost::chosenStorageRoot() { return dataDirChosen_ ? dataDir_ : std::string(); }

std::string DesktopHost::packagePath() { return packageDir_; }

std::string DesktopHost::picturesFolder() { return userDir("PICTURES"); }

bool DesktopHost::directoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void DesktopHost::createDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories reports no error when a non-directory already holds the name.
  if (ec || !fs::is_directory(path))
    throw fs::filesystem_error("cannot create directory", fs::path(path),
                               ec ? ec : std::make_error_code(std::errc::not_a_directory));
}

void DesktopHost::launchPackage(const std::string& packageId) {
  throw HostError("cannot launch " + packageId + ": no package manager on the desktop");
}

void DesktopHost::openUrl(const std::string& url) {
  // The opener would read a leading "-" as one of its own options.
  if (url.empty() || url.front() == '-') {
    engine::log("Cannot open URL \"" + url + "\": not a URL");
    return;
  }
  runOpener(url);
}

std::tm DesktopHost::localTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void DesktopHost::shareFile(const std::string& path, const std::string& /*mimeType*/,
                            const std::string& /*text*/, const std::string& /*subject*/) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  runOpener(ec ? path : absolute.string());
}

void DesktopHost::runOpener(const std::string& argument) {
  // An argv array and posix_spawnp: the argument never passes through a shell.
  std::string program = opener_;
  std::string arg = argument;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
#ifdef __EMSCRIPTEN__
  // A page runs no programs (its host opens URLs and files itself: src/app/web_host.cpp).
  int rc = ENOSYS;
#else
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
#endif
  if (rc != 0) {
    engine::log("Cannot run " + program + " for " + argument + ": " + std::strerror(rc));
    return;
  }
  auto reap = [pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) return -1;
    }
    return status;
  };
  if (waitForOpener_) {
    int status = reap();
    if (status != 0) engine::log(program + " failed for " + argument);
    return;
  }
  // The opener may outlive the call (some wait for the viewer); reap it off the main loop.
  std::thread(reap).detach();
}

}  // namespace device
