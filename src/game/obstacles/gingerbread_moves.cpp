/*
 * MoveGingerbread lists the gingerbreads, asks LookUp what lies above each one, and then swaps it
 * upwards, turns it into a cookie or leaves it where it is. It sets movingGingerbread and leaves
 * it set, so later calls return false until the flag is cleared for the next move.
 */
#include <vector>

#include "engine/random.h"
#include "engine/tween.h"
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/configure.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"
#include "game/obstacles/objective_slots.h"
#include "game/obstacles/upper_item.h"

// Once per player move every gingerbread climbs one cell; one that reaches the top escapes as a
// plain cookie.

namespace game {

namespace {

// The target is read from piece.node, so this has to follow the swap; before it, the piece would
// slide to the cell it is leaving.
void SlideTo(Item& piece, float seconds) {
  engine::tween::Move(piece.transform(), piece.node->Position(), seconds).SetEase(engine::Ease::Linear);
}

// The gingerbread changes places with the piece above it.
void Climb(Board& board, Item& gingerbread, Item& up) {
  // SwapItem takes no arguments: both partners are handed over through these fields of the piece
  // and the board.
  gingerbread.swapItem = &up;
  gingerbread.neighborNode = up.node;
  board.touchedItem = &gingerbread;
  board.swappedItem = &up;
  gingerbread.SwapItem();
  gingerbread.Reset();
  gingerbread.SetSortingOrder(1);
  float seconds = Configure::instance().swapTime;
  SlideTo(gingerbread, seconds);
  SlideTo(up, seconds);
}

// The colour is drawn first because the new sprite and type are chosen from it. The skip flag
// makes GenerateGingerbread return false while it is set.
void Escape(Board& board, Item& gingerbread) {
  board.PlaySound("gingerbreadExplode");
  gingerbread.color = LevelLoader::instance().RandomColor();
  gingerbread.ChangeSpriteAndType(gingerbread.color);
  board.skipGenerateGingerbread = true;
}

}  // namespace

bool Board::IsGingerbreadTarget() const {
  return obstacles::HasObjective(TARGET_TYPE::GINGERBREAD);
}

std::vector<Item*> Board::GingerbreadOnBoard() const {
  std::vector<Item*> found;
  for (const Node* cell : nodes)
    if (Item* piece = cell->item.get(); piece && IsGingerbread(piece->type)) found.push_back(piece);
  return found;
}

bool Board::MoveGingerbread() {
  if (!IsGingerbreadTarget() || movingGingerbread) return false;
  movingGingerbread = true;
  bool result = false;
  // The list is complete before anything moves, so a gingerbread that has climbed is not met again
  // in its new cell.
  for (Item* gingerbread : GingerbreadOnBoard()) {
    // True as soon as a gingerbread exists, even if it is blocked.
    result = true;
    obstacles::UpperLook up = obstacles::LookUp(*gingerbread->node);
    if (up.offBoard) {
      Escape(*this, *gingerbread);
    } else if (up.piece && up.piece != gingerbread && up.piece->node && !IsGingerbread(up.piece->type) &&
               !gingerbread->node->cage) {
      Climb(*this, *gingerbread, *up.piece);
    }
    // Otherwise it is blocked (or caged) and stays.
  }
  return result;
}

}  // namespace game
