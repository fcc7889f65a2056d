#include "device/shared_library.h"

#include <dlfcn.h>

namespace device {

SharedLibrary::SharedLibrary(const std::string& file) {
  handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = why ? why : file + ": cannot be opened";
  }
}

void* SharedLibrary::symbol(const char* name) {
  if (!handle_) return nullptr;
  dlerror();
  void* fn = dlsym(handle_, name);
  if (!fn && error_.empty()) {
    const char* why = dlerror();
    error_ = why ? why : std::string(name) + ": not found";
  }
  return fn;
}

}  // namespace device
