// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host device as the game sees it. On Android this is the Java bridge; on the desktop most
// Android-only answers are absent, so the callers' failure paths run. Tests install a scripted host.

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

namespace device {

// Raised by a host operation that the host cannot do (no activity, no package manager, ...).
struct HostError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Host {
 public:
  virtual ~Host() = default;

  // The app's own external files area ("getExternalFilesDir(null).getAbsolutePath()").
  // Throws HostError where the host has none.
  virtual std::string externalFilesDir() = 0;
  // The per-app persistent-data directory, without a trailing "/".
  virtual std::string persistentDataPath() = 0;
  // A storage root the user named explicitly (the desktop's --data-dir), without a trailing
  // "/"; it wins over every probe. Empty when none was named.
  virtual std::string chosenStorageRoot() { return {}; }
  // Whether the phone's shared storage roots ("/sdcard" and the like) belong to this device, so
  // that the app data folder may be looked for there. A desktop answers no: a folder of such a
  // name on a Linux machine is not the player's, and the data would silently move there.
  virtual bool hasPhoneStorageRoots() { return true; }
  // The folder of the installed app package: it holds "assets/".
  virtual std::string packagePath() = 0;

  virtual bool directoryExists(const std::string& path) = 0;
  // Creates the directory and missing parents; throws std::runtime_error on failure.
  virtual void createDirectory(const std::string& path) = 0;

  // Starts the launch intent of an installed app; throws HostError when the app is not
  // installed or the host has no package manager.
  virtual void launchPackage(const std::string& packageId) = 0;
  // Opens a URL with the system's handler.
  virtual void openUrl(const std::string& url) = 0;
  // The current local date and time (the wall clock, in the device's time zone).
  virtual std::tm localTime() = 0;

  // The desktop's folder for the user's pictures, where a copy of a shared picture goes; empty
  // when there is none.
  virtual std::string picturesFolder() { return {}; }

  // Hands a file to the system's share mechanism.
  virtual void shareFile(const std::string& path, const std::string& mimeType, const std::string& text,
                         const std::string& subject) = 0;
};

// The process-wide host. Until one is installed, a desktop host with default folders serves.
Host& host();
void setHost(std::unique_ptr<Host> h);

}  // namespace device
