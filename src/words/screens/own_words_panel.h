// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel of the player's own words on the "my words" screen (built in own_words_panel.cpp).

#include "engine/engine.h"
#include "words/screens/companion_link.h"
#include "words/screens/own_words_editor.h"

namespace words {

// Builds panelInfo on the canvas `ui`, hidden, with the editor's form and list; BtnDict shows it
// and closes it, the editor fills it.
engine::GameObject& buildOwnWordsPanel(engine::Engine& e, engine::GameObject& ui, BtnDict& dict,
                                       OwnWordsEditor& editor);

}  // namespace words
