/*
 * Defines Board's hint methods and NoMoveRegenerate with empty bodies, so calls change nothing and
 * the three lookups return false.
 */
#include "game/board/board.h"

namespace game {

void Board::Hint() {}
void Board::CheckHint() {}
void Board::ShowHint() {}
void Board::HideHint() {}
bool Board::GetHintByRainbowItem() { return false; }
bool Board::GetHintByBreaker() { return false; }
bool Board::GetHintByColor() { return false; }
void Board::CheckHintNode(const Node*, int32_t, bool) {}
void Board::NoMoveRegenerate() {}

}  // namespace game
