#pragma once
// Font sizes that let a word of any length fit its slot: a button's label box or a pig's sign.
// The labels wrap only at spaces, so a long word must get a smaller font instead.

#include <string>

namespace pigquiz {

// The largest size up to `largest` at which `text` (lines split at "\n") fits a box of
// `width` x `height` in the label's units, judged by an average bold glyph width.
float fittedFontSize(const std::string& text, float width, float height, float largest);

}  // namespace pigquiz
