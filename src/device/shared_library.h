// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shared library opened when it is first needed instead of by the loader at start. The speech
// engine and the archive library are used long after the first screen (or not at all in a
// session) but would otherwise be mapped and relocated, with what they bring, before main().
//
// A library table is a struct of function pointers typed after the library's own declarations:
//   struct Zip { decltype(&::zip_open) zip_open = nullptr; };
//   SharedLibrary lib("libzip.so.4");
//   lib.bind(table.zip_open, "zip_open");
// Calls through the table then read like calls to the library (`table.zip_open(...)`).

#include <string>

namespace device {

// The browser build has no shared libraries. What it links in, a table points at directly
// (FW_LINKED_BIND); a SharedLibrary there opens nothing, and binding a function through it
// fails, so a library that the build leaves out reads as missing.
#ifdef __EMSCRIPTEN__
#define FW_LINKED_BIND(library, table, name) ((void)(library), (table).name = &::name)
#else
#define FW_LINKED_BIND(library, table, name) (library).bind((table).name, #name)
#endif

class SharedLibrary {
 public:
  // Opens `file` (a shared object name as the dynamic loader takes it). Never closed: a library
  // keeps state (and may keep threads) for the rest of the process.
  explicit SharedLibrary(const std::string& file);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Points `fn` at the library's function `name`, or leaves it null and records the error.
  template <class F>
  void bind(F*& fn, const char* name) {
    fn = reinterpret_cast<F*>(symbol(name));
  }
  // Whether the library opened and every bound function was found.
  bool ok() const { return error_.empty(); }
  // Why not, e.g. "libzip.so.4: cannot open shared object file: No such file or directory".
  const std::string& error() const { return error_; }

 private:
  void* symbol(const char* name);
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace device
