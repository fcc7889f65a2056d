#include "engine/random.h"

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The span is computed in 64 bits so that a range over the whole int domain cannot overflow.
  const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - minInclusive;
  std::uniform_int_distribution<std::int64_t> dist(0, span - 1);
  return static_cast<int>(minInclusive + dist(gen_));
}

float Random::range(float minInclusive, float maxInclusive) {
  if (!(maxInclusive > minInclusive)) return minInclusive;
  const float u = static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
  return minInclusive + (maxInclusive - minInclusive) * u;
}

}  // namespace engine
