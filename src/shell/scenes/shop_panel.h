#pragma once
// The shop panel of the home screen.

#include "engine/engine.h"

class ButtonInfo;

// Builds the hidden shop panel ("shop", scripted by muaDo2) on the home screen's canvas: level,
// score and coins, the six goods with their pictures, owned counts, prices and buy buttons (each
// named after the shop's field for it, e.g. "muaxthoigian5"), the message panel ("panelthongbao", closed by
// "tatthongbao") and the spent-coins pop-up template ("trutien"). Its close control "OffShop"
// calls ButtonInfo.OffShop.
engine::GameObject& buildShopPanel(engine::Engine& e, engine::GameObject& canvas, ButtonInfo& info);
