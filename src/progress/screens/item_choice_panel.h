// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item-choice card that a game's start screen carries: pick one owned time bonus and one
// owned coin multiplier for the next play.

#include "engine/engine.h"
#include "kit/kit.h"

// Builds the card ("ItemChoicePanel", scripted by setvatphamkhichoi) centred at `position` on
// the canvas: a caption, the six choices (each a button named after its pick operation, e.g.
// "chontimer5", with the item's picture, its owned count and a marker ring named after the
// script's field, e.g. "thoigian5"), and its own message panel ("panelthongbao" with
// "textthongbao", closed by "tatthongbao"). About 980 x 700 panel units.
engine::GameObject& buildItemChoicePanel(engine::Engine& e, engine::GameObject& canvas, kit::Vec3 position);
