#include "engine/debug.h"
#include "game/board/board.h"

// Board operations whose full behaviour belongs to features built later: breakers, objectives,
// obstacles and collectibles, gingerbread, boosters, hints, the turn's popups and ads. Each one
// here does the least that keeps a level playable, so that the board can be played and tested
// before those features exist; the feature replaces the body.

namespace game {

// Start-of-level boosters (five moves, rainbow, bomb) are placed between the layers and the
// no-match pass.
void Board::BeginBooster() {}

// The objective popup: for now the board goes straight to waiting for the first swap.
engine::Routine Board::StartTargetPopup() {
  state = GAME_STATE::WAITING_USER_SWAP;
  ShowTutorialOrHint();
  co_return;
}

// Breakers chosen during a cascade: bombs and X breakers at crossings, line breakers for lines
// of four, rainbows for five.
void Board::SetBombBreakerOrXBreakerCombine(const std::vector<MatchList>& /*rowMatches*/) {}
void Board::SetColRowBreakerCombine(const MatchList& /*list*/) {}
void Board::SetRainbowCombine(const MatchList& /*list*/) {}

// Objectives: counts a destroyed piece and flies a copy to the objective bar.
void Board::CollectItem(Item* /*item*/) {}

// Obstacle damage: marshmallow, chocolate and rock candy beside a destroyed piece.
void Board::DestroyNeighborItems(Item* /*item*/) {}

// Objectives: a broken cage.
void Board::CollectCage(Cage* /*cage*/) {}

// Collectibles: one that reached an exit leaves the board (answers whether one did).
bool Board::CollectCollectible() {
  return false;
}

// Collectibles that may enter with the refill; none for now.
std::vector<ITEM_TYPE> Board::CheckGenerateCollectible() {
  return {};
}

// Marshmallows that may enter with the refill.
bool Board::CheckGenerateMarshmallow() {
  return false;
}

// The gingerbread's turn at the end of a move (answer whether one moved or was created).
bool Board::MoveGingerbread() {
  return false;
}
bool Board::GenerateGingerbread() {
  return false;
}

// Turning the remaining moves into breakers once the objectives are met.
engine::Routine Board::PreWinAutoPlay() {
  engine::Debug::Log("Board: level complete with moves left; the finishing play is not built yet");
  co_return;
}

// Stars, best score and the next level, stored when a level is won.
void Board::SaveLevelInfo() {}
void Board::CallNotifyGameOver() {}
// The interstitial after a won or lost level.
void Board::ShowAds() {}

void Board::ShowInspiringPopup() {}

// Hints: the idle countdown and the hint animation.
void Board::CheckHint() {}
void Board::ShowHint() {}
void Board::HideHint() {}

// In-play boosters take the touched piece instead of a drag.
void Board::BoosterTouch(Item* /*item*/) {}

// The top bar's score, star progress and moves.
void Board::UpdateScoreOnTopBar() {}
void Board::DecreaseMovesOnTopBar() {}

}  // namespace game
