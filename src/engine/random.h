// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seedable random source. Integer ranges exclude their maximum, float ranges include it; an
// empty integer range (max <= min) yields min.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0x5eed) : gen_(seed) {}
  void seed(std::uint32_t s) { gen_.seed(s); }
  int range(int minInclusive, int maxExclusive);
  float range(float minInclusive, float maxInclusive);
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937 gen_;
};

}  // namespace engine
