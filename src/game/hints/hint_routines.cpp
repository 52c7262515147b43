#include "game/hints/hint_routines.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/configure.h"
#include "game/hints/hint_animation.h"

// The idle hint: a check finds a move and schedules its display; the display waits for the
// idle delay, shakes the pieces and checks again, so an idle player sees the hint repeat.

namespace game {

namespace {

constexpr float kHintPollSeconds = 0.1f;
constexpr float kAfterShake = 1.5f;

engine::Routine WaitForSwaps(Board& board) {
  while (board.state != GAME_STATE::WAITING_USER_SWAP) co_await engine::WaitForSeconds{kHintPollSeconds};
  while (board.lockSwap()) co_await engine::WaitForSeconds{kHintPollSeconds};
}

bool FindHint(Board& board) {
  return board.GetHintByRainbowItem() || board.GetHintByBreaker() || board.GetHintByColor();
}

bool InHint(const Board& board, const Item* piece) {
  return std::any_of(board.hintItems.begin(), board.hintItems.end(),
                     [piece](const engine::Ref<Item>& hinted) { return hinted.get() == piece; });
}

void StillAllButHint(Board& board) {
  for (const Node* cell : board.nodes) {
    Item* piece = cell->item.get();
    if (!piece || InHint(board, piece)) continue;
    if (HintAnimation* animation = HintAnimation::Of(*piece)) animation->Stop();
    piece->transform().localEulerZ = 0;
  }
}

// Ends a display and starts the next check. A ShowHint call that came after the countdown (while
// this display still held its guard) was swallowed; the next display then counts in full.
void EndDisplay(Board& board) {
  hints::ReleaseGuard(board.showHintCall);
  board._timerHint = std::min(board._timerHint, 0.0f);
  board.CheckHint();
}

}  // namespace

namespace hints {

engine::Routine CheckHintRoutine(Board& board) {
  board.HideHint();
  co_await WaitForSwaps(board);
  if (FindHint(board)) {
    // With hints off the search still runs: it is how a board without moves is noticed.
    if (Configure::instance().showHint)
      board.ShowHint();
    else
      board.hintItems.clear();
  } else if (Configure::instance().noMoveReshuffle && !engine::GameObject::Find(kNoMatchesPopupObject)) {
    co_await NoMovesReshuffle(board);
  }
  ReleaseGuard(board.checkHintCall);
}

engine::Routine ShowHintRoutine(Board& board) {
  while (board._timerHint > 0) {
    board._timerHint -= engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  co_await WaitForSwaps(board);
  StillAllButHint(board);
  if (board.hooks.onEvent && !board.hintItems.empty()) board.hooks.onEvent({.kind = BoardEvent::Kind::Hint});
  for (const engine::Ref<Item>& hinted : board.hintItems) {
    if (Item* piece = hinted.get()) HintAnimation::Ensure(*piece).Shake(*piece);
  }
  if (!board.hintItems.empty()) co_await engine::WaitForSeconds{kAfterShake};
  EndDisplay(board);
}

}  // namespace hints

void Board::Hint() {
  CheckHint();
}

void Board::CheckHint() {
  if (checkHintCall > 0) return;
  checkHintCall += 1;
  // Without moves the level is over; the guard stays taken until the level is continued.
  if (moveLeft <= 0) return;
  StartCoroutine(hints::CheckHintRoutine(*this));
}

void Board::ShowHint() {
  float previous = _timerHint;
  _timerHint = Configure::instance().HintDelay();
  if (previous > 0) return;  // a countdown runs: it now starts over with the full delay
  if (showHintCall > 0) return;
  showHintCall += 1;
  if (!Configure::instance().showHint) return;  // hints off: the guard stays taken
  StartCoroutine(hints::ShowHintRoutine(*this));
}

void Board::OnCompleteShowHint(Item* item) {
  if (item) HintAnimation::Ensure(*item).RotateBack();
}

void Board::HideHint() {
  for (const engine::Ref<Item>& hinted : hintItems) {
    Item* piece = hinted.get();
    if (!piece) continue;
    HintAnimation& animation = HintAnimation::Ensure(*piece);
    animation.Stop();
    animation.RotateBack();
  }
  hintItems.clear();
}

}  // namespace game
