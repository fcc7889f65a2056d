// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL2_ttf, opened while the window opens (on the font loader's thread) rather than by the loader
// before main(): it brings FreeType, HarfBuzz and GLib with it.

#include <SDL_ttf.h>

#include <string>

namespace engine::sdl {

// clang-format off
#define FW_TTF_FUNCTIONS(X)         \
  X(TTF_Init)                       \
  X(TTF_Quit)                       \
  X(TTF_OpenFontRW)                 \
  X(TTF_CloseFont)                  \
  X(TTF_SetFontWrappedAlign)        \
  X(TTF_RenderUTF8_Blended_Wrapped)
// clang-format on

// Members are named after the library's functions.
struct TtfLibrary {
#define FW_TTF_MEMBER(name) decltype(&::name) name = nullptr;
  FW_TTF_FUNCTIONS(FW_TTF_MEMBER)
#undef FW_TTF_MEMBER

  // The process's table, opened on the first call (from any thread); nullptr with `error` set
  // when the library cannot be loaded.
  static const TtfLibrary* get(std::string& error);
};

}  // namespace engine::sdl
