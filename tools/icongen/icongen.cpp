// SPDX-License-Identifier: GPL-3.0-or-later
// fernwick-icongen SVG OUTDIR SIZE...: rasterizes the program's icon into OUTDIR/<SIZE>.png for
// the sizes a desktop's icon theme asks for. A SIZE written SIZE=FILE.bmp writes FILE.bmp instead
// (32-bit with alpha), which SDL reads without its image library: the window's own icon.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: fernwick-icongen SVG OUTDIR SIZE...\n");
    return 2;
  }
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto eq = arg.find('=');
    const int size = std::atoi(arg.substr(0, eq).c_str());
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in || size <= 0) {
      std::fprintf(stderr, "fernwick-icongen: cannot read %s at size %s\n", argv[1], argv[i]);
      return 1;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    const bool bmp = eq != std::string::npos;
    const std::string out = bmp ? arg.substr(eq + 1) : std::string(argv[2]) + "/" + arg + ".png";
    if (!picture || (bmp ? SDL_SaveBMP(picture, out.c_str()) : IMG_SavePNG(picture, out.c_str())) != 0) {
      std::fprintf(stderr, "fernwick-icongen: %s: %s\n", out.c_str(), IMG_GetError());
      if (picture) SDL_FreeSurface(picture);
      return 1;
    }
    SDL_FreeSurface(picture);
  }
  return 0;
}
