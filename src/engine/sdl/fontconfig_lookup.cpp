// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/fontconfig_lookup.h"

#ifdef FW_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace engine::sdl {

std::string fontconfigLookup(const std::string& family, const std::string& style) {
#ifdef FW_HAVE_FONTCONFIG
  // The library's own configuration, read on the first call and kept for the process.
  if (!FcInit()) return {};
  std::string file;
  FcPattern* pattern = FcPatternCreate();
  if (pattern) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
      file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
  return file;
#else
  (void)family;
  (void)style;
  return {};
#endif
}

}  // namespace engine::sdl
