/*
 * Decides what a destroyed piece takes with it. Explode picks one explosion; those with a reach
 * collect pieces through the board's area functions and pass them to DestroyArea, which reports
 * the cells and then calls Destroy on each piece. A breaker caught this way goes off in turn, so
 * blasts chain. The piece must still have its `node` at this point, because the areas are measured
 * from its row and column.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/breakers/breaker_effects.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"

// A destroyed piece goes off by its `effect`, or by its own kind when the effect is NORMAL. Each
// blast takes its cells at the moment it goes off and starts all their destructions at once.

namespace game {

namespace {

// Duplicates are kept: on a 9 by 9 board a column joined with a row gives 18 entries for 17 cells,
// the crossing twice. DestroyArea reports such a cell once but calls Destroy for both entries.
std::vector<Item*> Joined(std::vector<Item*> first, const std::vector<Item*>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string ColouredEffect(std::string_view prefix, int32_t color) {
  return std::string(prefix) + " (" + std::string(CapitalColorWord(color)) + ")";
}

}  // namespace

// A special effect overrides the kind: an X breaker carrying BOMB_X_BREAKER never reaches the
// tests by type below.
void Item::Explode() {
  switch (effect) {
    case BREAKER_EFFECT::NONE:
      // No sound, picture or blast; the second piece of a line pair ends this way.
      return;
    case BREAKER_EFFECT::BIG_ROW_BREAKER:
      return BigRowBreakerExplosion();
    case BREAKER_EFFECT::BIG_COLUMN_BREAKER:
      return BigColumnBreakerExplosion();
    case BREAKER_EFFECT::CROSS:
      return CrossBreakerExplosion();
    case BREAKER_EFFECT::CROSS_X_BREAKER:
      return CrossXBreakerExplosion();
    case BREAKER_EFFECT::BOMB_X_BREAKER:
      return BombXBreakerExplosion();
    case BREAKER_EFFECT::NORMAL:
      break;
  }
  if (game::IsCookie(type)) return CookieExplosion();
  if (game::IsColumnBreaker(type)) return ColumnBreakerExplosion();
  if (game::IsRowBreaker(type)) return RowBreakerExplosion();
  if (game::IsBombBreaker(type)) return BombBreakerExplosion();
  if (game::IsXBreaker(type)) return XBreakerExplosion();
  if (IsRainbow(type)) return RainbowExplosion();
  // Whatever no test above claims is treated as an obstacle, so a new kind with its own blast
  // needs a test before this.
  ObstacleExplosion();
}

void Item::CookieExplosion() {
  board->PlaySound("CookieCrushAudio");
  PlayEffect(ColouredEffect("Effects/Cookie Explosion", color), transform().position(), color);
}

// Only sound and picture. The clearing of a colour is started by whoever destroys the rainbow, in
// RainbowDestroy or DestroyArea.
void Item::RainbowExplosion() {
  board->PlaySound("RainbowExplodeAudio");
  PlayEffect("Effects/Rainbow", transform().position(), 0);
}

void Item::ColumnBreakerExplosion() {
  board->PlaySound("ColRowBreakerExplodeAudio");
  PlayEffect(ColouredEffect("Effects/Striped", color), transform().position(), color);
  StripeSweep(*this, false, false);
  ColumnDestroy();
}

void Item::RowBreakerExplosion() {
  board->PlaySound("ColRowBreakerExplodeAudio");
  PlayEffect(ColouredEffect("Effects/Striped", color), transform().position(), color);
  StripeSweep(*this, true, false);
  RowDestroy();
}

void Item::BombBreakerExplosion() {
  board->PlaySound("BombExplodeAudio");
  PlayEffect(ColouredEffect("Effects/Explosion", color), transform().position(), color, 3);
  BombBreakerDestroy();
}

void Item::XBreakerExplosion() {
  board->PlaySound("ColRowBreakerExplodeAudio");
  PlayEffect(ColouredEffect("Effects/Striped", color), transform().position(), color);
  XBreakerDestroy();
}

void Item::BigColumnBreakerExplosion() {
  board->PlaySound("ColRowBreakerExplodeAudio");
  StripeSweep(*this, false, true);
  std::vector<Item*> area;
  // At the edge a column outside the grid adds nothing: from column 0 the loop asks for -1, 0 and
  // 1 and gets two columns of pieces.
  for (int32_t c = node->j - 1; c <= node->j + 1; ++c) area = Joined(std::move(area), board->ColumnItems(c));
  DestroyArea(area, "BigColumnBreakerExplosion");
}

void Item::BigRowBreakerExplosion() {
  board->PlaySound("ColRowBreakerExplodeAudio");
  StripeSweep(*this, true, true);
  std::vector<Item*> area;
  // Rows outside the grid likewise add nothing, so from row 0 two rows are taken.
  for (int32_t r = node->i - 1; r <= node->i + 1; ++r) area = Joined(std::move(area), board->RowItems(r));
  DestroyArea(area, "BigRowBreakerExplosion");
}

void Item::CrossBreakerExplosion() {
  board->PlaySound("ColRowBreakerExplodeAudio");
  StripeSweep(*this, true, false);
  StripeSweep(*this, false, false);
  DestroyArea(Joined(board->ColumnItems(node->j), board->RowItems(node->i)), "CrossBreakerExplosion");
}

void Item::CrossXBreakerExplosion() {
  board->PlaySound("ColRowBreakerExplodeAudio");
  StripeSweep(*this, true, false);
  StripeSweep(*this, false, false);
  std::vector<Item*> cross = Joined(board->ColumnItems(node->j), board->RowItems(node->i));
  // From the middle of a 9 by 9 board this reaches 33 cells: 17 in the cross and 16 more on the
  // diagonals.
  DestroyArea(Joined(std::move(cross), board->XCrossItems(node)), "CrossXBreakerExplosion");
}

void Item::BombXBreakerExplosion() {
  board->PlaySound("BombExplodeAudio");
  PlayEffect(ColouredEffect("Effects/Explosion", color), transform().position(), color, 3);
  // The two areas share the centre and its four diagonal neighbours, so from the middle of a 9 by
  // 9 board 21 cells are taken: 9 and 17, less 5.
  DestroyArea(Joined(board->ItemAround(node), board->XCrossItems(node)), "BombXBreakerExplosion");
}

// A negative column means the piece's own. For another column the report still gives this piece's
// cell as the origin.
void Item::ColumnDestroy(int32_t column) {
  DestroyArea(board->ColumnItems(column < 0 ? node->j : column), "ColumnBreakerExplosion");
}

void Item::RowDestroy(int32_t row) {
  DestroyArea(board->RowItems(row < 0 ? node->i : row), "RowBreakerExplosion");
}

void Item::BombBreakerDestroy() {
  DestroyArea(board->ItemAround(node), "BombBreakerExplosion");
}

void Item::XBreakerDestroy() {
  DestroyArea(board->XCrossItems(node), "XBreakerExplosion");
}

// Works in two passes, so the report lists the cells as the blast found them, before any Destroy
// can change the board. Null entries, from cells without a piece, are skipped in both.
void Item::DestroyArea(const std::vector<Item*>& pieces, std::string_view blast) {
  std::vector<std::pair<int32_t, int32_t>> cells;
  for (const Item* piece : pieces) {
    if (!piece || !piece->node) continue;
    std::pair<int32_t, int32_t> cell{piece->node->i, piece->node->j};
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
  }
  board->hooks.Blasted(node->i, node->j, type, blast, std::move(cells));
  for (Item* piece : pieces) {
    if (!piece) continue;
    // A rainbow that a blast takes clears a random level colour; one that is already going, or
    // whose cage takes the hit, does not, so that it clears at most once.
    bool takesRainbow = IsRainbow(piece->type) && !piece->destroying && piece->node && !piece->node->cage;
    // Called on the blasting piece, not on the rainbow, so this second report carries the blasting
    // piece's cell and type.
    if (takesRainbow) DestroyItemsSameColor(LevelLoader::instance().RandomColor());
    piece->Destroy(false);
  }
}

}  // namespace game
