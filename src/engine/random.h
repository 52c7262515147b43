#pragma once

#include <cstdint>

namespace engine {

// The one random generator of the game: PCG32 (XSH-RR, 64-bit state) with our own
// bounded-integer and float routines, so a seed replays identically on every machine
// and compiler (no std:: distributions, whose results differ between libraries).
class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

  void Seed(uint64_t seed);
  uint32_t NextUInt();
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1).
  float Value();

  uint64_t state() const { return state_; }

  // The engine's shared generator (seeded by --seed).
  static Random& Shared();

 private:
  uint64_t state_ = 0;
  static constexpr uint64_t kIncrement = 1442695040888963407ULL;
};

}  // namespace engine
