/*
 * Walks the board cell by cell and tries the line patterns from each free cell until one has all
 * its cells free. The verdict rests on the tile, cage and item layers, so each must hold row times
 * column entries before the call.
 */
#include "game/level_move_room.h"

#include <algorithm>
#include <cstdint>

#include "game/hints/line_patterns.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"

namespace game {

namespace {

// A cell whose piece may be dealt and recoloured: a floor for pieces, no cage, and no chocolate
// or rock candy, which never leave their cells.
bool Free(const LevelLoader& level, int32_t i, int32_t j) {
  // Tested before any indexing, because pattern offsets lead off the board near its edges.
  if (i < 0 || j < 0 || i >= level.row || j >= level.column) return false;
  // The layers are stored row by row: with 9 columns, row 2 and column 4 give entry 22.
  auto order = static_cast<size_t>(i * level.column + j);
  TILE_TYPE tile = level.tileLayerData[order];
  if (tile != TILE_TYPE::LIGHT_TILE && tile != TILE_TYPE::DARD_TILE) return false;
  if (level.cageLayerData[order] != CAGE_TYPE::NONE) return false;
  ITEM_TYPE piece = level.itemLayerData[order];
  return ChocolateLayers(piece) == 0 && !IsRockCandy(piece) && piece != ITEM_TYPE::ROCK_CANDY_RANDOM;
}

}  // namespace

std::optional<std::string> MissingRoomForAMove(const LevelLoader& level) {
  for (int32_t i = 0; i < level.row; ++i) {
    for (int32_t j = 0; j < level.column; ++j) {
      if (!Free(level, i, j)) continue;
      // Offsets count from this cell, which completes the line and was found free above, so three
      // more cells remain to be tested.
      bool room = std::any_of(
          hints::kLinePatterns.begin(), hints::kLinePatterns.end(), [&](const hints::LinePattern& p) {
            return Free(level, i + p.mover.di, j + p.mover.dj) &&
                   Free(level, i + p.line1.di, j + p.line1.dj) && Free(level, i + p.line2.di, j + p.line2.dj);
          });
      if (room) return std::nullopt;
    }
  }
  return std::string(
      "no three cells in a line with a fourth to swap in from are free of cages, chocolate and rock "
      "candy, so the board can be left without any move; the level would then be lost");
}

}  // namespace game
