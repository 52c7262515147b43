#include "engine/random.h"

namespace engine {

void Random::Seed(uint64_t seed) {
  state_ = 0;
  NextUInt();
  state_ += seed;
  NextUInt();
}

uint32_t Random::NextUInt() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + kIncrement;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rotation = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rotation) | (xorshifted << ((-rotation) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto bound = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling on the low range removes the modulo bias exactly.
  uint32_t threshold = (0u - bound) % bound;
  uint32_t draw = NextUInt();
  while (draw < threshold) draw = NextUInt();
  return static_cast<int>(static_cast<int64_t>(minInclusive) + draw % bound);
}

float Random::Value() {
  // 24 random bits fill a float mantissa exactly, so the result is never 1.
  return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

float Random::Range(float minInclusive, float maxInclusive) {
  float unit = static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace engine
