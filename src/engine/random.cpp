// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/random.h"

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The span is computed in 64 bits so that a range over the whole int domain cannot overflow;
  // it fits in 32 (at most 2^32 - 1).
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // The standard distributions differ between standard libraries, so a seed would give other
  // draws in the browser build (libc++) than on the desktop (libstdc++). This is the desktop's:
  // libstdc++'s uniform_int_distribution for a 32-bit generator (Lemire's nearly divisionless
  // method), the same draws with any library.
  std::uint64_t product = static_cast<std::uint64_t>(gen_()) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(gen_()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(product >> 32));
}

float Random::range(float minInclusive, float maxInclusive) {
  if (!(maxInclusive > minInclusive)) return minInclusive;
  const float u = static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
  return minInclusive + (maxInclusive - minInclusive) * u;
}

}  // namespace engine
