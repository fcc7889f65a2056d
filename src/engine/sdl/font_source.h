// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regular and bold faces of the text font, each file read into memory once and shared by
// every pixel size: a size opens from memory, without reading or seeking in the file again.
// Loading (the font library, its start and both files) begins at construction on a thread of its
// own, so that it runs while the window opens; the first open() waits for it. That thread also
// asks the font configuration where a system face is when it is not at its usual place.

#include <atomic>
#include <cstddef>
#include <string>

struct SDL_Thread;
struct _TTF_Font;

namespace engine::sdl {

struct TtfLibrary;

struct FontFiles {
  std::string regular, bold;
  // Whether a face is the system's: when the path above is missing, the loading thread asks the
  // font configuration for it, keeping the path when the answer is not the same file
  // (font_choice.h).
  bool systemRegular = false, systemBold = false;
  // The fonts in the asset folder's "fonts/" when present, else the system's DejaVu Sans at its
  // usual place.
  static FontFiles find(const std::string& assetRoot);
};

class FontSource {
 public:
  explicit FontSource(FontFiles files);
  ~FontSource();
  FontSource(const FontSource&) = delete;
  FontSource& operator=(const FontSource&) = delete;

  // A face at `pixelSize` (the caller closes it with library()->TTF_CloseFont before this source
  // goes), or nullptr with the reason in `error`.
  _TTF_Font* open(bool bold, int pixelSize, std::string& error);
  // The font library once loading is done; nullptr when it did not load.
  const TtfLibrary* library();

 private:
  struct Face {
    std::string path;
    bool system = false;  // at its usual place, else found through the font configuration
    std::string note;     // which file was taken, logged once loading is done
    void* data = nullptr;
    std::size_t size = 0;
    bool mapped = false;  // data is the file mapped into memory (else read into a buffer)
    std::string error;    // why the file could not be read
  };
  void load();  // on the loading thread
  void wait();
  void note();  // logs the faces' notes, once

  Face regular_, bold_;
  const TtfLibrary* ttf_ = nullptr;
  bool ttfStarted_ = false;
  std::string ttfError_;
  SDL_Thread* loader_ = nullptr;
  bool noted_ = false;
};

}  // namespace engine::sdl
