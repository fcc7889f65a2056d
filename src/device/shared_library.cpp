// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/shared_library.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace device {

#ifdef __EMSCRIPTEN__
// Opens a shared library at run time and looks up its functions, keeping the first failure as the
// text that ok() tests; the browser build opens nothing and fails each lookup.
SharedLibrary::SharedLibrary(const std::string& file) { (void)file; }

void* SharedLibrary::symbol(const char* name) {
  if (error_.empty()) error_ = std::string(name) + ": not in the browser build";
  return nullptr;
}
#else
SharedLibrary::SharedLibrary(const std::string& file) {
  handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = why ? why : file + ": cannot be opened";
  }
}

void* SharedLibrary::symbol(const char* name) {
  if (!handle_) return nullptr;
  // Clears any older message, so that the one read below belongs to this lookup.
  dlerror();
  void* fn = dlsym(handle_, name);
  if (!fn && error_.empty()) {
    const char* why = dlerror();
    error_ = why ? why : std::string(name) + ": not found";
  }
  return fn;
}

#endif

}  // namespace device
