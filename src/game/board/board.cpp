/*
 * Holds the board's start-up, its per-frame check and the questions other code asks about its
 * state. Awake makes sure a level is loaded, and Start copies that level's moves and targets
 * before building the cells and pieces. From then on Update takes touches and hands the board back
 * to the player once the counters, locks and holds show that nothing is going on.
 */
#include "game/board/board.h"

#include <algorithm>

#include "game/level_loader.h"

namespace game {

void Board::Awake() {
  // A play scene opened without a chosen level plays the debug level.
  LevelLoader& level = LevelLoader::instance();
  if (level.level == 0) level.LoadLevel(true);
}

void Board::Start() {
  LevelLoader& level = LevelLoader::instance();
  state = GAME_STATE::PREPARING_LEVEL;
  hooks.StateChanged(state);
  moveLeft = level.moves;
  target1Left = level.target1Amount;
  target2Left = level.target2Amount;
  target3Left = level.target3Amount;
  target4Left = level.target4Amount;
  GenerateBoard();
  BeginBooster();
  // Recolours pieces, so it has to come after GenerateBoard has made them.
  GenerateNoMatches();
  StartCoroutine(StartTargetPopup());
}

void Board::Update() {
  // Keeps the count within 0 to 2 from one frame to the next.
  if (PlayCount == 3) PlayCount = 0;
  HandleTouch();
  ReturnToWaitingWhenIdle();
}

void Board::ReturnToWaitingWhenIdle() {
  // A slow clearing list holds the board busy between its steps, when all counters may be 0.
  if (state != GAME_STATE::DESTROYING_ITEMS || _lockSwap || isItemsSwap || IsHeldBusy()) return;
  if (destroyingItems == 0 && droppingItems == 0 && flyingItems == 0 && matching == 0) {
    state = GAME_STATE::WAITING_USER_SWAP;
    hooks.StateChanged(state);
  }
}

void Board::SetState(GAME_STATE next) {
  state = next;
  hooks.StateChanged(next);
}

bool Board::CascadeRunning() const {
  return std::any_of(cascades_.begin(), cascades_.end(),
                     [](const engine::Coroutine& c) { return c.running(); });
}

bool Board::IsQuiet() const {
  if (lockSwap() || destroyingItems || droppingItems || flyingItems || matching || CascadeRunning() ||
      IsHeldBusy())
    return false;
  // The counters can all be zero while a piece still animates, so the pieces are asked as well.
  return std::none_of(nodes.begin(), nodes.end(),
                      [](const Node* n) { return n->item && n->item->IsAnimating(); });
}

bool Board::IsSettled() const {
  return state == GAME_STATE::WAITING_USER_SWAP && IsQuiet();
}

// One entry per cell in board order, null for an empty cell, so an index here matches NodeOrder:
// row 2, column 3 of 9 columns is entry 21.
std::vector<Item*> Board::GetListItems() const {
  std::vector<Item*> items;
  items.reserve(nodes.size());
  for (const Node* n : nodes) items.push_back(n->item.get());
  return items;
}

bool Board::IsLevelCompleted() const {
  // Unused targets have to be 0, and a count that fell below 0 would keep the level from
  // completing.
  return target1Left == 0 && target2Left == 0 && target3Left == 0 && target4Left == 0;
}

void Board::PlaySound(std::string_view cue) const {
  if (hooks.playSound) hooks.playSound(cue);
}

}  // namespace game
