// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/fontconfig_lookup.h"

#ifdef FW_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace engine::sdl {

std::string fontconfigLookup(const std::string& family, const std::string& style) {
#ifdef FW_HAVE_FONTCONFIG
  // A configuration of its own, dropped after the one question: the library's shared one would
  // stay allocated for the whole process.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  std::string file;
  FcPattern* pattern = FcPatternCreate();
  if (pattern) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
      file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return file;
#else
  (void)family;
  (void)style;
  return {};
#endif
}

}  // namespace engine::sdl
