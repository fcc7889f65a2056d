// SPDX-License-Identifier: GPL-3.0-or-later
// The process-wide host: the one installed, or a desktop host made on first use.

#include "device/host.h"

#include "device/desktop_host.h"

namespace device {

namespace {
std::unique_ptr<Host>& installed() {
  static std::unique_ptr<Host> current;
  return current;
}
}  // namespace

Host& host() {
  auto& current = installed();
  // Built on first use so that a process which installs its own host never probes the desktop.
  if (!current) current = std::make_unique<DesktopHost>();
  return *current;
}

void setHost(std::unique_ptr<Host> h) { installed() = std::move(h); }

}  // namespace device
