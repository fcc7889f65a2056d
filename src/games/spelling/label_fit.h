#pragma once
// Keeping the spelling game's texts inside their boxes: a player's own words and meanings can be
// much longer than the built-in ones.

#include "engine/ui.h"

namespace spelling {

// Fits the label's font between maxSize and minSize; a text too long even at minSize is cut
// short with "…" so that it never spills over its neighbours. False when it was cut.
bool fitOrShorten(engine::Text& label, float maxSize, float minSize);

}  // namespace spelling
