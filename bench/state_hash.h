#pragma once

// FNV-1a over 64-bit words (floats by their raw bits): the benchmarks publish it beside every
// speed figure, so a figure also proves the run played the same as before.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

class StateHash {
 public:
  void Add(uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      hash_ ^= (value >> (8 * byte)) & 0xff;
      hash_ *= 0x100000001b3ull;
    }
  }
  void Add(int64_t value) { Add(static_cast<uint64_t>(value)); }
  void Add(int32_t value) { Add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
  void Add(float value) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }
  uint64_t value() const { return hash_; }
  std::string Label() const {
    char text[32];
    std::snprintf(text, sizeof text, "hash=%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};
