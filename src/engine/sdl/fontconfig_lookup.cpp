// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/fontconfig_lookup.h"

#ifdef FW_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace engine::sdl {

// Asks fontconfig for the font file that best matches a family and style. The first lookup loads
// the configuration, later lookups reuse it, and the destructor releases it. In a build without
// fontconfig every lookup answers with an empty string.
FontconfigSession::~FontconfigSession() {
#ifdef FW_HAVE_FONTCONFIG
  // A configuration of its own, dropped after the questions: the library's shared one would stay
  // allocated for the whole process.
  if (config_) FcConfigDestroy(static_cast<FcConfig*>(config_));
#endif
}

std::string FontconfigSession::lookup(const std::string& family, const std::string& style) {
#ifdef FW_HAVE_FONTCONFIG
  if (!read_) {
    // Set before the load, so a failed load is not tried again: later lookups find a null
    // configuration and return an empty string.
    read_ = true;
    config_ = FcInitLoadConfigAndFonts();
  }
  auto* config = static_cast<FcConfig*>(config_);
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
    // The path belongs to the match, so it has to be copied into the result before the match is
    // destroyed.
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
