// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shades of the meaning quiz's screens, over its night-sky background.

#include "kit/kit.h"

namespace meaning::look {

inline constexpr kit::Color onSky{1, 1, 1, 1};
inline constexpr kit::Color softOnSky{1, 1, 1, 0.8f};
inline constexpr kit::Color pill{1, 1, 1, 0.9f};
inline constexpr kit::Color inputBox{0.95f, 0.93f, 1.0f, 1};
inline constexpr kit::Color warning{0.78f, 0.13f, 0.2f, 1};  // a line that says why nothing started

}  // namespace meaning::look
