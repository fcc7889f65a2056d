// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory for the first frame's textures, made ready on a helper thread while the window opens.
// The first touch of fresh memory costs the toucher about a millisecond per megabyte here (every
// page is a fault); the software renderer's textures, made and filled on the main thread just
// before the first frame is shown, would pay it there. Instead, once the frame's pictures are
// read, a helper maps and touches as much memory as their textures take, and while the main
// thread makes those textures SDL's large allocations are served from it.
//
// Typical use:
//   texture_memory::install();              // once, before SDL allocates much
//   texture_memory::reserve(bytes);         // a helper, once the pictures' sizes are known
//   texture_memory::serve(true); ...make the textures... texture_memory::serve(false);

#include <cstddef>

namespace engine::sdl::texture_memory {

// Routes SDL's allocations through this module (they go on to the C library unless served from
// the reserve). Once per process; later calls do nothing.
void install();
// Maps and touches `bytes` for the coming textures; any thread. A reserve made before the last
// one was used up is dropped first.
void reserve(std::size_t bytes);
// While on, SDL's allocations of at least kSmallest bytes come from the reserve as long as it
// lasts. The reserve is given back once it is off and all its blocks are freed.
void serve(bool on);

inline constexpr std::size_t kSmallest = 64 * 1024;

// For tests: bytes of the reserve handed out, and whether a reserve is mapped.
std::size_t servedBytes();
bool reserved();

}  // namespace engine::sdl::texture_memory
