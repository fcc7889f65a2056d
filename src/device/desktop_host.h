// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host on a Linux desktop: real folders, no Android activity and no package manager, URLs and
// shared files handed to the desktop's opener.

#include <string>

#include "device/host.h"

namespace device {

struct DesktopHostOptions {
  // Persistent-data directory; empty: $XDG_DATA_HOME/fernwick or $HOME/.local/share/fernwick.
  std::string dataDir;
  // Folder of the installed package (the one holding assets/); empty: the executable's folder.
  std::string packageDir;
  // Program that opens URLs and files, looked up on PATH.
  std::string opener = "xdg-open";
  // Wait for the opener to exit and log a failing exit status (tools and tests); otherwise the
  // opener runs on while the game goes on.
  bool waitForOpener = false;
};

class DesktopHost : public Host {
 public:
  DesktopHost();
  explicit DesktopHost(DesktopHostOptions options);

  // Always throws HostError: there is no Android activity on the desktop.
  std::string externalFilesDir() override;
  // The data folder, created if missing (a failure is logged; the folder then tests as absent).
  std::string persistentDataPath() override;
  // The --data-dir folder when one was given.
  std::string chosenStorageRoot() override;
  std::string packagePath() override;
  // xdg-user-dir PICTURES, when that is a folder of its own.
  std::string picturesFolder() override;
  // No: the phone roots are absent on the desktop, whatever folders the machine has.
  bool hasPhoneStorageRoots() override { return false; }

  bool directoryExists(const std::string& path) override;
  void createDirectory(const std::string& path) override;

  // Always throws HostError: there is no package manager on the desktop.
  void launchPackage(const std::string& packageId) override;
  // Runs the opener with the URL as its one argument (no shell); a failure is logged.
  void openUrl(const std::string& url) override;
  std::tm localTime() override;
  // Opens the file with the opener; mimeType, text and subject have no desktop counterpart.
  void shareFile(const std::string& path, const std::string& mimeType, const std::string& text,
                 const std::string& subject) override;

  // The default persistent-data folder for the current environment (not created).
  static std::string defaultDataDir();
  // The folder of the running executable.
  static std::string executableDir();
  // The app package folder (the one holding assets/): beside the executable in the build tree,
  // <prefix>/share/fernwick once installed.
  static std::string defaultPackageDir();

 private:
  void runOpener(const std::string& argument);

  std::string dataDir_;
  bool dataDirChosen_ = false;
  std::string packageDir_;
  std::string opener_;
  bool waitForOpener_;
};

}  // namespace device
