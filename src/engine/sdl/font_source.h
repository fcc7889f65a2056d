// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regular and bold faces of the text font, each file read into memory once and shared by
// every pixel size: a size opens from memory, without reading or seeking in the file again.
// Loading (the font library, its start and both files) begins at construction on a thread of its
// own, so that it runs while the window opens; the first open() waits for it. Where a system face
// is comes from the font configuration's answer of an earlier run (font_choice.h).

#include <atomic>
#include <cstddef>
#include <string>

#include "engine/sdl/font_answers.h"

struct SDL_Thread;
struct _TTF_Font;

namespace engine::sdl {

struct TtfLibrary;

struct FontFiles {
  std::string regular, bold;
  // Whether a face is the system's, found as font_choice.h says; the path above is its usual place.
  bool systemRegular = false, systemBold = false;
  // Where the font configuration's answers are remembered between runs (empty: nowhere, and the
  // configuration is asked only for a face missing from its usual place).
  std::string answersFile;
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
  // The file a face is read from, once loading is done.
  const std::string& path(bool bold);
  // For the next start: asks the font configuration, on a thread of its own, for the system faces
  // that this start took from their usual place without it, and remembers its answers. This
  // run's faces stay as they are. For once the first frame is on screen.
  void askConfiguration();

 private:
  struct Face {
    std::string path;
    bool system = false;    // the system's face (font_choice.h)
    bool askLater = false;  // taken from its usual place without asking the configuration
    std::string note;       // which file was taken, logged once loading is done
    void* data = nullptr;
    std::size_t size = 0;
    bool mapped = false;  // data is the file mapped into memory (else read into a buffer)
    std::string error;    // why the file could not be read
  };
  void load();  // on the loading thread
  void wait();
  void note();  // logs the faces' notes, once
  void ask();   // on the asking thread

  Face regular_, bold_;
  const TtfLibrary* ttf_ = nullptr;
  bool ttfStarted_ = false;
  std::string ttfError_;
  SDL_Thread* loader_ = nullptr;
  bool noted_ = false;
  std::string answersFile_;
  FontAnswers answers_;  // read and written by the loading thread, then by the asking one
  SDL_Thread* asker_ = nullptr;
};

}  // namespace engine::sdl
