// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL2_mixer, opened with the sound device (after the first frame, off the main thread) rather
// than by the loader at start: it brings the MIDI, MP3, FLAC, Opus and module players with it.

#include <SDL_mixer.h>

#include <string>

namespace engine::sdl {

// clang-format off
#define FW_MIXER_FUNCTIONS(X) \
  X(Mix_OpenAudio)            \
  X(Mix_CloseAudio)           \
  X(Mix_QuerySpec)            \
  X(Mix_AllocateChannels)     \
  X(Mix_ReserveChannels)      \
  X(Mix_LoadWAV_RW)           \
  X(Mix_QuickLoad_RAW)        \
  X(Mix_FreeChunk)            \
  X(Mix_PlayChannel)          \
  X(Mix_HaltChannel)          \
  X(Mix_Pause)                \
  X(Mix_Resume)               \
  X(Mix_Playing)              \
  X(Mix_Paused)               \
  X(Mix_Volume)               \
  X(Mix_RegisterEffect)
// clang-format on

// Members are named after the library's functions.
struct MixerLibrary {
#define FW_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
  FW_MIXER_FUNCTIONS(FW_MIXER_MEMBER)
#undef FW_MIXER_MEMBER

  // The process's table, opened on the first call (from any thread); nullptr with `error` set
  // when the library cannot be loaded.
  static const MixerLibrary* get(std::string& error);
};

}  // namespace engine::sdl
