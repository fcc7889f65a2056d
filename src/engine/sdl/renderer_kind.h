// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two kinds of SDL renderer a window can be drawn with: the software one, writing straight into
// the window's framebuffer, or an accelerated (GL) one.

namespace engine {

enum class SdlRendererKind { Software, Accelerated };

}  // namespace engine
