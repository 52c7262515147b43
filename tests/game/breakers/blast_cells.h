#pragma once

// Expected blast areas on the five by five fixture boards of the breaker tests.

#include <cstdint>
#include <initializer_list>

#include "game/breakers/breaker_fixture.h"

namespace game::testing {

inline constexpr int32_t kFixtureSize = 5;

inline bool OnFixture(int32_t i, int32_t j) {
  return i >= 0 && i < kFixtureSize && j >= 0 && j < kFixtureSize;
}

inline CellSet Rows(int32_t from, int32_t to) {
  CellSet cells;
  for (int32_t i = from; i <= to; ++i)
    for (int32_t j = 0; j < kFixtureSize; ++j) cells.insert({i, j});
  return cells;
}

inline CellSet Columns(int32_t from, int32_t to) {
  CellSet cells;
  for (int32_t i = 0; i < kFixtureSize; ++i)
    for (int32_t j = from; j <= to; ++j) cells.insert({i, j});
  return cells;
}

inline CellSet Row(int32_t i) {
  return Rows(i, i);
}
inline CellSet Column(int32_t j) {
  return Columns(j, j);
}

// The 3 x 3 square around a cell, cut at the board's edges.
inline CellSet Square(int32_t i, int32_t j) {
  CellSet cells;
  for (int32_t a = i - 1; a <= i + 1; ++a)
    for (int32_t b = j - 1; b <= j + 1; ++b)
      if (OnFixture(a, b)) cells.insert({a, b});
  return cells;
}

// Both diagonals through a cell, across the whole board.
inline CellSet Diagonals(int32_t i, int32_t j) {
  CellSet cells;
  for (int32_t r = 0; r < kFixtureSize; ++r)
    for (int32_t c : {j + (r - i), j - (r - i)})
      if (OnFixture(r, c)) cells.insert({r, c});
  return cells;
}

inline CellSet Union(std::initializer_list<CellSet> parts) {
  CellSet all;
  for (const CellSet& part : parts) all.insert(part.begin(), part.end());
  return all;
}

}  // namespace game::testing
