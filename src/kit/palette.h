// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the game's look, in one place: texts, shades, the right and wrong marks of the
// results, the rows of the boards, and each button picture with the colour of the text on it.

#include <string_view>

#include "engine/math.h"

namespace kit::palette {

using engine::Color;

inline constexpr Color ink{0.23f, 0.18f, 0.29f, 1};   // dark violet text
inline constexpr Color muted{0.45f, 0.4f, 0.55f, 1};  // captions and headings beside ink
inline constexpr Color paper{1, 1, 1, 1};
inline constexpr Color shade{0.1f, 0.08f, 0.15f, 0.55f};  // dims the screen behind a panel
inline constexpr Color gold{1.0f, 0.85f, 0.3f, 1};
inline constexpr Color sky{0.56f, 0.83f, 1.0f, 1};

// A right and a wrong answer (texts and marks on light cards), and the notice of a play that
// could not be credited.
inline constexpr Color right{0.12f, 0.48f, 0.2f, 1};
inline constexpr Color wrong{0.75f, 0.16f, 0.14f, 1};
inline constexpr Color noticeTint{1.0f, 0.88f, 0.86f, 1};
// The rows of a results board and the pills of its totals.
inline constexpr Color rowTint{0.94f, 0.91f, 1.0f, 1};
inline constexpr Color pillTint{1, 1, 1, 0.9f};

// A button picture: the colour of its face (the darkest of its gradient, where the text sits)
// and the colour of the text on it.
struct ButtonLook {
  std::string_view sprite;
  Color face;
  Color text;
};
inline constexpr ButtonLook buttons[] = {
    {"images/button_blue.svg", Color{0x4f / 255.0f, 0xb3 / 255.0f, 0xf0 / 255.0f, 1}, ink},
    {"images/button_green.svg", Color{0x6c / 255.0f, 0xc9 / 255.0f, 0x4a / 255.0f, 1}, ink},
    {"images/button_orange.svg", Color{0xff / 255.0f, 0x9b / 255.0f, 0x3d / 255.0f, 1}, ink},
    {"images/button_purple.svg", Color{0x9b / 255.0f, 0x7b / 255.0f, 0xff / 255.0f, 1}, ink},
    {"images/button_red.svg", Color{0xff / 255.0f, 0x6b / 255.0f, 0x5b / 255.0f, 1}, ink},
    {"images/button_yellow.svg", Color{0xff / 255.0f, 0xd8 / 255.0f, 0x4d / 255.0f, 1}, ink},
    {"images/button_round.svg", Color{0xf2 / 255.0f, 0xbd / 255.0f, 0x2c / 255.0f, 1}, ink},
    {"images/card.svg", Color{0xf4 / 255.0f, 0xf0 / 255.0f, 0xff / 255.0f, 1}, ink},
};

// The text colour for a button picture; ink for a picture the palette does not list.
Color buttonText(std::string_view sprite);

// WCAG's contrast ratio of two opaque colours (1 to 21).
float contrast(Color a, Color b);

}  // namespace kit::palette
