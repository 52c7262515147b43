/*
 * Judges a loaded level: FindProblem returns the first reason why it cannot be played as set, and
 * AddWarnings notes oddities that do not rule it out. FindProblem makes sure there are cells for
 * pieces, compares each objective with what the board and its refill can yield, then searches rows
 * and columns for matches fixed into the opening board. The layers are read side by side by cell
 * index, so the board size and layers of matching length must be in place before either method is
 * called.
 */
#include "game/level_validator.h"

#include <cstdint>
#include <limits>

#include "game/item_kinds.h"
#include "game/level_loader.h"
#include "game/level_move_room.h"
#include "game/level_plausibility.h"

namespace game {

namespace {

// Being the largest int64_t, it is never below the needed amount, so CheckObjectives can compare
// it without a special case.
constexpr int64_t kUnlimited = std::numeric_limits<int64_t>::max();

// Waffles, cages and items on other tiles are left out of the counts, as no piece there could be
// matched or hit.
bool HoldsPiece(TILE_TYPE tile) {
  return tile == TILE_TYPE::LIGHT_TILE || tile == TILE_TYPE::DARD_TILE;
}

// Rows and columns count from 0: with 9 columns, cell 20 is row 2, column 2. `column` must not be
// 0.
std::string CellText(int32_t order, int32_t column) {
  return "cell " + std::to_string(order) + " (row " + std::to_string(order / column) + ", column " +
         std::to_string(order % column) + ")";
}

bool AnyPositive(const std::vector<int32_t>& weights) {
  for (int32_t weight : weights) {
    if (weight > 0) return true;
  }
  return false;
}

// Colours and weights belong together by index. A result of 0 means the draw never yields this
// colour, which leaves only the pieces placed on the board.
int32_t WeightOfColor(const LevelLoader& level, int32_t color) {
  int32_t weight = 0;
  for (size_t k = 0; k < level.usingColors.size() && k < level.cookieWeight.size(); ++k) {
    if (level.usingColors[k] == color && level.cookieWeight[k] > 0) weight += level.cookieWeight[k];
  }
  return weight;
}

// Cells that hold a piece, in board order, each with its piece from the item layer.
template <typename Visit>
void ForEachPieceCell(const LevelLoader& level, Visit visit) {
  for (size_t k = 0; k < level.tileLayerData.size(); ++k) {
    if (HoldsPiece(level.tileLayerData[k])) visit(static_cast<int32_t>(k), level.itemLayerData[k]);
  }
}

// How many of an objective the board can ever yield; kUnlimited when new ones keep coming.
int64_t Available(const LevelLoader& level, const LevelTarget& target) {
  int64_t count = 0;
  switch (target.type) {
    case TARGET_TYPE::WAFFLE:
      for (size_t k = 0; k < level.waffleLayerData.size(); ++k) {
        // The numeric value of the waffle type serves as its number of layers, so renumbering that
        // enum would change this sum.
        if (HoldsPiece(level.tileLayerData[k])) count += static_cast<int32_t>(level.waffleLayerData[k]);
      }
      return count;
    case TARGET_TYPE::CAGE:
      for (size_t k = 0; k < level.cageLayerData.size(); ++k) {
        // A cage counts once, whatever its type.
        if (HoldsPiece(level.tileLayerData[k]) && level.cageLayerData[k] != CAGE_TYPE::NONE) ++count;
      }
      return count;
    case TARGET_TYPE::CHOCOLATE:
      // Up to four layers step down one per hit; five and six vanish at the first hit.
      ForEachPieceCell(level, [&](int32_t, ITEM_TYPE kind) {
        int32_t layers = ChocolateLayers(kind);
        // Chocolates of 3 and 5 layers add 3 + 1 = 4 hits.
        count += layers <= 4 ? layers : 1;
      });
      return count;
    case TARGET_TYPE::ROCK_CANDY:
      ForEachPieceCell(level, [&](int32_t, ITEM_TYPE kind) {
        if (IsRockCandy(kind) || kind == ITEM_TYPE::ROCK_CANDY_RANDOM) ++count;
      });
      return count;
    case TARGET_TYPE::GINGERBREAD: {
      // New gingerbread needs all three: a marker, a limit above 0 and a colour with a positive
      // weight. If one is missing, only the pieces placed on the board count.
      bool generated = !level.gingerbreadMarkers.empty() && level.maxGingerbread > 0 &&
                       AnyPositive(level.gingerbreadWeight);
      if (generated) return kUnlimited;
      ForEachPieceCell(level, [&](int32_t, ITEM_TYPE kind) {
        if (IsGingerbread(kind) || kind == ITEM_TYPE::GINGERBREAD_RANDOM) ++count;
      });
      return count;
    }
    case TARGET_TYPE::COLLECTIBLE:
      // A limit above 0 is taken as a steady supply, without looking at the generate markers.
      if (level.collectibleMaxOnBoard > 0) return kUnlimited;
      ForEachPieceCell(level, [&](int32_t, ITEM_TYPE kind) {
        if (kind == CollectibleOfNumber(target.color)) ++count;
      });
      return count;
    case TARGET_TYPE::COOKIE:
      if (WeightOfColor(level, target.color) > 0) return kUnlimited;
      ForEachPieceCell(level, [&](int32_t, ITEM_TYPE kind) {
        if (kind == CookieOfColor(target.color)) ++count;
      });
      return count;
    default:
      // Marshmallows come with the refill; breakers and rainbows are made by matches.
      return kUnlimited;
  }
}

// The words match the unit that Available counts in, such as hits and not pieces for chocolate, so
// both numbers in the message are comparable.
std::string TargetWords(const LevelTarget& target) {
  switch (target.type) {
    case TARGET_TYPE::WAFFLE:
      return "waffle layers";
    case TARGET_TYPE::CAGE:
      return "cages";
    case TARGET_TYPE::CHOCOLATE:
      return "chocolate hits";
    case TARGET_TYPE::ROCK_CANDY:
      return "rock candies";
    case TARGET_TYPE::GINGERBREAD:
      return "gingerbread";
    case TARGET_TYPE::COLLECTIBLE:
      return "collectible_" + std::to_string(target.color) + " pieces";
    case TARGET_TYPE::COOKIE:
      return std::string(ColorWord(target.color)) + " cookies";
    default:
      return std::string(ToName(target.type));
  }
}

std::optional<std::string> CheckObjectives(const LevelLoader& level) {
  for (int32_t slot = 1; slot <= 4; ++slot) {
    LevelTarget target = level.Target(slot);
    if (target.type == TARGET_TYPE::NONE || target.amount <= 0) continue;
    // Tested ahead of the supply, because collectibles may be unlimited and still have no way off
    // the board.
    if (target.type == TARGET_TYPE::COLLECTIBLE && level.collectibleCollectColumnMarkers.empty() &&
        level.collectibleCollectNodeMarkers.empty()) {
      return "objective " + std::to_string(slot) +
             " asks for collectibles, but the level sets no exit (collectible_collect_marker or "
             "collectible_collect_node_marker)";
    }
    // Slots of the same kind share what the board yields.
    int64_t needed = 0;
    // The loop takes in the slot itself. Two COOKIE slots asking for 20 and 15 of one colour need
    // 35 together, even if the board could fill either alone.
    for (int32_t other = 1; other <= 4; ++other) {
      LevelTarget same = level.Target(other);
      if (same.type == target.type && same.color == target.color && same.amount > 0) needed += same.amount;
    }
    int64_t available = Available(level, target);
    if (available < needed) {
      return "objective " + std::to_string(slot) + " needs " + std::to_string(needed) + " " +
             TargetWords(target) + ", but the board can only ever yield " + std::to_string(available);
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckCells(const LevelLoader& level) {
  for (TILE_TYPE tile : level.tileLayerData)
    if (HoldsPiece(tile)) return std::nullopt;
  return std::string("the board has no light or dark tile");
}

// The colour a fixed piece matches with, 0 when it never matches or is drawn at random.
int32_t FixedMatchColor(ITEM_TYPE kind) {
  // A 0 breaks a run in CheckOpeningLines, so two fixed pieces with a random one between them are
  // not reported: the draw can still pick another colour.
  if (kind == ITEM_TYPE::NONE || IsPlaceholder(kind) || !Matchable(kind)) return 0;
  return ColorOfKind(kind);
}

std::optional<std::string> CheckOpeningLines(const LevelLoader& level) {
  auto colorAt = [&](int32_t i, int32_t j) {
    auto order = static_cast<size_t>(i * level.column + j);
    return HoldsPiece(level.tileLayerData[order]) ? FixedMatchColor(level.itemLayerData[order]) : 0;
  };
  // Walks one line of cells and reports the first run of three fixed pieces of one colour.
  auto scan = [&](int32_t count, auto cellOf, const std::string& lineName) -> std::optional<std::string> {
    int32_t runColor = 0, runLength = 0;
    for (int32_t k = 0; k < count; ++k) {
      auto [i, j] = cellOf(k);
      int32_t color = colorAt(i, j);
      // Colours 2, 2, 2 give the lengths 1, 2, 3, and the third cell is reported. A 0 restarts at
      // 1 each time, so a stretch of cells without a fixed colour never counts as a line.
      runLength = color != 0 && color == runColor ? runLength + 1 : 1;
      runColor = color;
      if (color != 0 && runLength == 3) {
        return lineName + " has a fixed line of three " + std::string(ColorWord(color)) +
               " pieces ending at " + CellText(i * level.column + j, level.column) +
               "; the opening board could never be freed of matches";
      }
    }
    return std::nullopt;
  };
  // Rows and columns share `scan`; only `cellOf` decides which index moves. Rows go first, so a
  // board with lines in both directions reports the row.
  for (int32_t i = 0; i < level.row; ++i) {
    auto cellOf = [i](int32_t k) { return std::pair{i, k}; };
    if (auto problem = scan(level.column, cellOf, "row " + std::to_string(i))) return problem;
  }
  for (int32_t j = 0; j < level.column; ++j) {
    auto cellOf = [j](int32_t k) { return std::pair{k, j}; };
    if (auto problem = scan(level.row, cellOf, "column " + std::to_string(j))) return problem;
  }
  return std::nullopt;
}

}  // namespace

void LevelValidator::AddWarnings(LevelLoader& level) {
  // The waffle and cage layers need an entry for each tile cell, as both are read at the tile's
  // index.
  for (size_t k = 0; k < level.tileLayerData.size(); ++k) {
    if (HoldsPiece(level.tileLayerData[k])) continue;
    std::string cell = CellText(static_cast<int32_t>(k), level.column);
    if (level.waffleLayerData[k] != WAFFLE_TYPE::NONE)
      level.warnings.push_back(cell + " has a waffle but no light or dark tile for a piece; it is never hit");
    if (level.cageLayerData[k] != CAGE_TYPE::NONE)
      level.warnings.push_back(cell + " has a cage but no light or dark tile for a piece; it is never hit");
  }
  if (std::optional<std::string> cramped = MissingRoomForAMove(level)) level.warnings.push_back(*cramped);
  LevelPlausibility::AddWarnings(level);
  // The properties reader drops an unpaired gingerbread list, so a level with only one of the two
  // keys can end up here as well.
  if (!level.gingerbreadMarkers.empty() && !AnyPositive(level.gingerbreadWeight)) {
    level.warnings.emplace_back(
        "\"gingerbread_generate_marker\" is set, but no colour of \"gingerbread\" has a positive weight; "
        "no gingerbread is made");
  }
}

// An empty result means that no check objected. The order decides which message is seen: a board
// without any piece cells is named as such, and not as an objective that falls short.
std::optional<std::string> LevelValidator::FindProblem(const LevelLoader& level) {
  if (auto problem = CheckCells(level)) return problem;
  if (auto problem = CheckObjectives(level)) return problem;
  return CheckOpeningLines(level);
}

}  // namespace game
