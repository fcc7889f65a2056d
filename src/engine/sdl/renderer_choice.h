// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which SDL renderer draws the window. A GPU-backed GL renderer when there is one; otherwise
// SDL's software renderer writing straight into the window's framebuffer, because on a software
// GL (llvmpipe under Xvfb) the "accelerated" path costs far more memory and CPU for the same
// picture. FERNWICK_RENDERER=software|accelerated overrides the choice.

#include <string>

#include "engine/sdl/renderer_kind.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine::sdl {

struct RendererChoice {
  SDL_Renderer* renderer = nullptr;  // null when no renderer could be made (SDL_GetError says why)
  SdlRendererKind kind = SdlRendererKind::Software;
  std::string reason;  // one line for the log
};

RendererChoice createRenderer(SDL_Window* window, bool hidden);

// Whether an OpenGL renderer string names a software rasterizer.
bool isSoftwareGl(const std::string& glRenderer);

}  // namespace engine::sdl
