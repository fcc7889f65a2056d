// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shop panel of the home screen.

#include <string>

#include "engine/engine.h"

// Builds the hidden shop panel ("shop", scripted by muaDo2) on the home screen's canvas: level,
// score and coins, the six goods with their pictures, owned counts, prices and buy buttons (each
// named after the shop's field for it, e.g. "muaxthoigian5"), the message panel ("panelthongbao", closed by
// "tatthongbao") and the spent-coins pop-up template ("trutien"). Its close control "OffShop"
// calls the operation `closeOperation` of `closer`, the script of the screen that opens the shop.
engine::GameObject& buildShopPanel(engine::Engine& e, engine::GameObject& canvas, engine::Component& closer,
                                   const std::string& closeOperation);
