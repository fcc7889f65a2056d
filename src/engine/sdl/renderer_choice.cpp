// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/renderer_choice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine::sdl {

namespace {

// Picks the renderer by elimination: createRenderer first rules out acceleration from the
// environment, the video driver and the device nodes, all without loading GL, and only then makes
// an accelerated renderer and reads its GL name. A name that isSoftwareGl recognises gets that
// renderer destroyed. Every path that does not keep an accelerated renderer ends in software(),
// with the reason gathered on the way.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool hasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  // With the error code, a missing /dev/dri gives an empty loop and so false, not an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

SDL_Renderer* software(SDL_Window* window) {
  // Without this SDL 2.26 presents the software picture through a GL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The GL renderer string of the renderer's context, empty for renderers that are not GL.
std::string glRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // Six characters match both "opengl" and "opengles2". Other renderers, such as Direct3D, give an
  // empty name, which isSoftwareGl does not match, so they are kept.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

bool isSoftwareGl(const std::string& glRenderer) {
  const std::string s = lower(glRenderer);
  for (const char* word : {"llvmpipe", "softpipe", "software", "swrast", "lavapipe", "swiftshader"})
    if (s.find(word) != std::string::npos) return true;
  return false;
}

RendererChoice createRenderer(SDL_Window* window, bool hidden) {
  const char* env = std::getenv("FERNWICK_RENDERER");
  const std::string wanted = env ? lower(env) : "";
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string video = driver ? driver : "";

  std::string reason;
  if (wanted == "software") {
    reason = "FERNWICK_RENDERER=software";
  } else if (wanted != "accelerated" && (hidden || video == "dummy" || video == "offscreen")) {
    reason = "no visible window (" + video + ")";
  } else if (wanted != "accelerated" && wanted != "probe" && !hasGpuDevice()) {
    // Loading GL only to find llvmpipe would cost about 100 ms and 60 MB before the first frame.
    reason = "no GPU device";
  } else {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (r) {
      const std::string gl = glRendererName(r);
      if (wanted == "accelerated" || !isSoftwareGl(gl))
        return {r, SdlRendererKind::Accelerated, "accelerated" + (gl.empty() ? "" : " (" + gl + ")")};
      // Destroyed before software() runs, because SDL allows a window only one renderer.
      SDL_DestroyRenderer(r);
      reason = "GL is software (" + gl + ")";
    } else {
      // The error is copied here, before software() makes further SDL calls that may replace it.
      reason = std::string("no accelerated renderer (") + SDL_GetError() + ")";
    }
  }
  return {software(window), SdlRendererKind::Software, "software: " + reason};
}

}  // namespace engine::sdl
