#pragma once
// The shop panel of the home screen.

#include "engine/engine.h"

class ButtonInfo;

// Builds the hidden shop panel ("shop") on the home screen's canvas; its close control calls
// ButtonInfo.OffShop.
engine::GameObject& buildShopPanel(engine::Engine& e, engine::GameObject& canvas, ButtonInfo& info);
