// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host in a browser page: the desktop host's folders inside the page's file system (the
// app package at /app, packed with the page; the data folder on IndexedDB, see tools/web/shell.js),
// URLs opened in a new tab, and a shared file handed to the browser's share sheet or downloaded.

#include <memory>

#include "device/desktop_host.h"

namespace app {

std::unique_ptr<device::Host> makeWebHost(device::DesktopHostOptions options);

}  // namespace app
