// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/font_source.h"

#include <SDL.h>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
// On these systems font files are mapped; elsewhere mapFile() returns null and load() reads them
// whole.
#define FW_MAP_FONT_FILES 1
#endif

#include <filesystem>

#include "engine/log.h"
#include "engine/sdl/font_choice.h"
#include "engine/sdl/fontconfig_lookup.h"
#include "engine/sdl/ttf_library.h"

namespace engine::sdl {

namespace {
// Loads the regular and bold faces on a background thread and opens fonts from their bytes. The
// constructor starts load(), which settles the paths, brings the bytes into memory and records
// errors. wait() joins that thread, and library(), path() and open() call it first, which is what
// lets them read the fields without a lock. askConfiguration() may start a second thread that
// updates the answers file for a later start. The destructor releases the bytes, so fonts opened
// here must be closed before it runs.
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";

constexpr const char* kSystemFamily = "DejaVu Sans";

// Style and file name are chosen together, because a looked-up answer is checked against fileName.
FontQuery systemQuery(bool bold, const std::string& usualPath) {
  return {.family = kSystemFamily,
          .style = bold ? "Bold" : "Book",
          .fileName = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf",
          .fallback = usualPath,
          .remembered = {}};
}

// The asset folder's copy of `file`, or "" when it has none.
std::string ownFont(const std::string& assetRoot, const char* file) {
  std::error_code ec;
  // Without this test an empty root would give a relative path starting at "fonts".
  if (assetRoot.empty()) return {};
  const std::filesystem::path own = std::filesystem::path(assetRoot) / "fonts" / file;
  return std::filesystem::is_regular_file(own, ec) ? own.string() : std::string();
}
// Maps the file read-only: only the parts of the font that are used are ever read, and they stay
// shared with the system's file cache.
void* mapFile(const std::string& path, std::size_t& size) {
#ifdef FW_MAP_FONT_FILES
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  void* data = nullptr;
  // An empty file is left out because mmap refuses a length of 0; size is written only when the
  // mapping succeeds.
  if (fstat(fd, &st) == 0 && st.st_size > 0) {
    // The mapping outlives the descriptor, so the file can be closed right after. Failure is
    // MAP_FAILED, not null, and is turned into null for load() to test.
    data = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data == MAP_FAILED)
      data = nullptr;
    else
      size = static_cast<std::size_t>(st.st_size);
  }
  ::close(fd);
  return data;
#else
  (void)path;
  (void)size;
  return nullptr;
#endif
}

void unmapFile(void* data, std::size_t size) {
#ifdef FW_MAP_FONT_FILES
  munmap(data, size);
#else
  (void)data;
  (void)size;
#endif
}
}  // namespace

FontFiles FontFiles::find(const std::string& assetRoot) {
  FontFiles files;
  files.regular = ownFont(assetRoot, "DejaVuSans.ttf");
  files.bold = ownFont(assetRoot, "DejaVuSans-Bold.ttf");
  // Taken before the defaults below fill the paths, since an empty path is the sign that the asset
  // folder has no copy.
  files.systemRegular = files.regular.empty();
  files.systemBold = files.bold.empty();
  if (files.systemRegular) files.regular = std::string(kSystemFontDir) + "DejaVuSans.ttf";
  if (files.systemBold) files.bold = std::string(kSystemFontDir) + "DejaVuSans-Bold.ttf";
  return files;
}

FontSource::FontSource(FontFiles files) {
  regular_.path = std::move(files.regular);
  bold_.path = std::move(files.bold);
  regular_.system = files.systemRegular;
  bold_.system = files.systemBold;
  answersFile_ = std::move(files.answersFile);
  // Started last, once the fields that load() reads are set. The thread keeps this object's
  // address, so the object must stay in place while it runs.
  loader_ = SDL_CreateThread(
      [](void* self) {
        static_cast<FontSource*>(self)->load();
        return 0;
      },
      "fw-font-load", this);
  // Without a thread the loading happens here. loader_ stays null and wait() then returns early,
  // so the notes must be logged here too.
  if (!loader_) {
    load();
    note();
  }
}

FontSource::~FontSource() {
  // Both threads use the members, so they are joined before the library is shut down and the bytes
  // are freed.
  wait();
  if (asker_) SDL_WaitThread(asker_, nullptr);
  // Pairs with a TTF_Init that succeeded.
  if (ttfStarted_) ttf_->TTF_Quit();
  for (Face* face : {&regular_, &bold_}) {
    // Mapped bytes and bytes read by SDL need different releases; mapped records which one
    // applies.
    if (face->mapped)
      unmapFile(face->data, face->size);
    else
      SDL_free(face->data);
  }
}

// Touches only this object; SDL's error text is per thread.
void FontSource::load() {
  // A missing library does not stop the faces from loading; open() reports the saved ttfError_
  // later.
  ttf_ = TtfLibrary::get(ttfError_);
  if (ttf_) {
    ttfStarted_ = ttf_->TTF_Init() == 0;
    if (!ttfStarted_) ttfError_ = SDL_GetError();
  }
  // Faces from the asset folder need no answers, so the file is read only when a system face is in
  // use.
  if (!answersFile_.empty() && (regular_.system || bold_.system)) answers_ = readFontAnswers(answersFile_);
  FontconfigSession fontconfig;  // read only if a face is neither remembered nor at its usual place
  const FontLookup lookup = [&](const std::string& family, const std::string& style) {
    return fontconfig.lookup(family, style);
  };
  bool learned = false;
  for (Face* face : {&regular_, &bold_}) {
    if (face->system) {
      // The face's path is still the usual one here and becomes the query's fallback; the choice
      // below may replace it.
      FontQuery query = systemQuery(face == &bold_, face->path);
      const std::string key = fontAnswerKey(query.family, query.style);
      if (const auto it = answers_.find(key); it != answers_.end()) query.remembered = it->second;
      FontChoice choice = chooseFont(query, lookup);
      face->path = std::move(choice.path);
      face->note = std::move(choice.note);
      face->askLater = choice.askLater;
      if (!choice.answer.empty()) {
        answers_[key] = choice.answer;
        learned = true;
      }
    }
    face->data = mapFile(face->path, face->size);
    face->mapped = face->data != nullptr;
    // Covers both a failed mapping and systems without one.
    if (!face->data) face->data = SDL_LoadFile(face->path.c_str(), &face->size);
    if (!face->data) face->error = SDL_GetError();
  }
  if (learned && !answersFile_.empty()) writeFontAnswers(answersFile_, answers_);
}

void FontSource::askConfiguration() {
  wait();
  // Nothing is asked when an asker was already started, when there is no file to keep the answer
  // in, or when neither face was taken unasked.
  if (asker_ || answersFile_.empty() || !(regular_.askLater || bold_.askLater)) return;
  // If this thread cannot start, the asking is dropped rather than done here, since the faces
  // already have their paths.
  asker_ = SDL_CreateThread(
      [](void* self) {
        static_cast<FontSource*>(self)->ask();
        return 0;
      },
      "fw-font-ask", this);
}

void FontSource::ask() {
  FontconfigSession fontconfig;
  bool learned = false;
  for (const Face* face : {&regular_, &bold_}) {
    if (!face->askLater) continue;
    const FontQuery query = systemQuery(face == &bold_, face->path);
    // Only the query's file name is compared, so the current path passed as fallback plays no
    // part.
    const std::string found = acceptedAnswer(query, fontconfig.lookup(query.family, query.style));
    if (found.empty()) continue;  // asked again next time
    // load() has been joined by now and the accessors do not read answers_, so this thread can
    // change it without a lock.
    answers_[fontAnswerKey(query.family, query.style)] = found;
    learned = true;
  }
  if (learned) writeFontAnswers(answersFile_, answers_);
}

void FontSource::wait() {
  if (!loader_) return;
  SDL_WaitThread(loader_, nullptr);
  // A thread may be joined only once; clearing the handle makes later calls return at once.
  loader_ = nullptr;
  note();
}

// On the caller's thread, since the log is not shared between threads.
void FontSource::note() {
  if (noted_) return;
  noted_ = true;
  for (const Face* face : {&regular_, &bold_})
    if (!face->note.empty()) engine::logDetail(face->note);
}

const TtfLibrary* FontSource::library() {
  wait();
  return ttfStarted_ ? ttf_ : nullptr;
}

const std::string& FontSource::path(bool bold) {
  wait();
  // The path no longer changes after the wait, so the returned reference stays good for the life
  // of this object.
  return bold ? bold_.path : regular_.path;
}

_TTF_Font* FontSource::open(bool bold, int pixelSize, std::string& error) {
  wait();
  if (!ttfStarted_) {
    error = ttfError_;
    return nullptr;
  }
  const Face& face = bold ? bold_ : regular_;
  if (!face.data) {
    error = face.path + ": " + face.error;
    return nullptr;
  }
  // SDL_RWFromConstMem takes an int length, so a larger size would not survive the cast.
  if (face.size > static_cast<std::size_t>(SDL_MAX_SINT32)) {
    error = face.path + ": too large for a font";
    return nullptr;
  }
  // The stream reads the face's bytes in place, so they must stay there while the font is open.
  // The argument 1 lets TTF_OpenFontRW close the stream, even on failure, but the bytes remain
  // this object's.
  SDL_RWops* memory = SDL_RWFromConstMem(face.data, static_cast<int>(face.size));
  _TTF_Font* font = memory ? ttf_->TTF_OpenFontRW(memory, 1, pixelSize) : nullptr;
  if (!font) error = face.path + ": " + SDL_GetError();
  return font;
}

}  // namespace engine::sdl
