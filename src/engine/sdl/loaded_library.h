// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shared library opened when it is first needed instead of by the loader at start. The sound
// mixer and the picture decoders each pull in dozens of other libraries (MIDI, MP3, TIFF, WebP,
// ...) that would be mapped and relocated before main() and that the first frame never uses.
//
// A library table is a struct of function pointers typed after the library's own declarations:
//   struct Mixer { decltype(&::Mix_OpenAudio) Mix_OpenAudio = nullptr; };
//   LoadedLibrary lib("libSDL2_mixer-2.0.so.0");
//   lib.bind(table.Mix_OpenAudio, "Mix_OpenAudio");
// Calls through the table then read like calls to the library (`table.Mix_OpenAudio(...)`).

#include <string>

namespace engine::sdl {

// The browser build has no shared libraries and links these in: a table entry points at the
// function itself there (FW_LIBRARY_BIND).
#ifdef __EMSCRIPTEN__
#define FW_LIBRARY_BIND(library, table, name) ((void)(library), (table).name = &::name)
#else
#define FW_LIBRARY_BIND(library, table, name) (library).bind((table).name, #name)
#endif

class LoadedLibrary {
 public:
  // Opens `file` (a shared object name as the dynamic loader takes it). Never closed: the
  // library may run threads of its own until the process ends.
  explicit LoadedLibrary(const std::string& file);
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  // Points `fn` at the library's function `name`, or leaves it null and records the error.
  template <class F>
  void bind(F*& fn, const char* name) {
    fn = reinterpret_cast<F*>(symbol(name));
  }
  // Whether the library opened and every bound function was found.
  bool ok() const { return error_.empty(); }
  // Why not, e.g. "libSDL2_mixer-2.0.so.0: cannot open shared object file".
  const std::string& error() const { return error_; }

 private:
  void* symbol(const char* name);
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace engine::sdl
