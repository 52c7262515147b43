/*
 * Carries one drag through to a finished move. SwapDirection turns the drag into a neighbour, Swap
 * slides both pieces, and only when the slide ends does OnCompleteSwap exchange their cells and
 * look for lines. A pair that does not stand slides back and is exchanged again in
 * OnCompleteSwapBack. swapDirection, neighborNode and swapItem carry the move between these steps
 * until Reset clears them.
 */
#include <cmath>

#include "engine/game_object.h"
#include "game/board/board.h"
#include "game/board/board_layers.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/board/pool_manager.h"
#include "game/board/pool_objects.h"
#include "game/board/tutorial_swap_gate.h"
#include "game/configure.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"

// A move: the dragged piece recognises the gesture, slides with its neighbour, and the pair
// either stands (a line, or two special pieces) or slides back.

namespace game {

namespace {

constexpr float kMinDrag = 0.1f;

// True for pairs that act without a line: a rainbow with a cookie, breaker or rainbow, or two
// breakers. The rainbow test runs both ways round because either piece may be the dragged one.
bool Special(const Item& a, const Item& b) {
  auto partnersRainbow = [](ITEM_TYPE t) { return IsCookie(t) || IsBreaker(t) || IsRainbow(t); };
  bool rainbowPair =
      (IsRainbow(a.type) && partnersRainbow(b.type)) || (IsRainbow(b.type) && partnersRainbow(a.type));
  return rainbowPair || (IsBreaker(a.type) && IsBreaker(b.type));
}

}  // namespace

// Both cells are read before anything is written, because a.node is overwritten halfway. Cell,
// piece and parent links change together, so each piece's node points back at it; a second call
// puts both pieces back in their first cells.
void ExchangeCells(Item& a, Item& b) {
  Node* cellOfA = a.node;
  Node* cellOfB = b.node;
  cellOfB->item = &a;
  a.node = cellOfB;
  a.transform().SetParent(&cellOfB->transform(), true);
  cellOfA->item = &b;
  b.node = cellOfA;
  b.transform().SetParent(&cellOfA->transform(), true);
}

void Item::SwapDirection(engine::Vector3 delta) {
  deltaPosition = delta;
  if (delta.magnitude() <= kMinDrag) return;
  if (std::abs(delta.x) > std::abs(delta.y)) {
    swapDirection.x = delta.x > 0 ? 1.0f : -1.0f;
  } else if (std::abs(delta.x) < std::abs(delta.y)) {
    swapDirection.y = delta.y > 0 ? 1.0f : -1.0f;
  }
  // The pointer moved the opposite way to delta.
  SWAP_DIRECTION direction = SWAP_DIRECTION::NONE;
  Node* neighbour = nullptr;
  if (swapDirection.x > 0) {
    neighbour = node->LeftNeighbor(), direction = SWAP_DIRECTION::LEFT;
  } else if (swapDirection.x < 0) {
    neighbour = node->RightNeighbor(), direction = SWAP_DIRECTION::RIGHT;
  } else if (swapDirection.y > 0) {
    neighbour = node->BottomNeighbor(), direction = SWAP_DIRECTION::BOTTOM;
  } else if (swapDirection.y < 0) {
    neighbour = node->TopNeighbor(), direction = SWAP_DIRECTION::TOP;
  }
  neighborNode = neighbour && neighbour->item && neighbour->item->Movable() ? neighbour : nullptr;
  if (neighborNode && neighborNode->item && CheckHelpSwapable(direction)) {
    swapItem = neighborNode->item;
    board->touchedItem = this;
    board->swappedItem = swapItem;
    Swap(false);
  } else {
    Reset();
  }
}

// Restricts moves only in levels 1 to 6 outside rotate levels, and only while the hook reports a
// tutorial step.
bool Item::CheckHelpSwapable(SWAP_DIRECTION direction) const {
  const LevelLoader& level = LevelLoader::instance();
  if (level.IsRotateLevels() || level.level < 1 || level.level > 6) return true;
  std::optional<int32_t> step = board->hooks.tutorialStep ? board->hooks.tutorialStep() : std::nullopt;
  if (!step) return true;  // no tutorial running
  return TutorialAllowsSwap(level.level, *step, node->OrderOnBoard(), direction);
}

void Item::Swap(bool forced) {
  const engine::Vector3& s = swapDirection;
  if (s.x * s.x + s.y * s.y < 1e-10f || !neighborNode || !swapItem) return;
  float seconds = Configure::instance().swapTime;
  engine::Vector3 mine = transform().position();
  engine::Vector3 theirs = swapItem->transform().position();
  // Locked at once: input must not start a second swap before the slide's first frame.
  board->isItemsSwap = true;
  moveTween_ = engine::tween::Move(transform(), theirs, seconds)
                   .SetEase(engine::Ease::Linear)
                   .OnStart([this] { OnStartSwap(); })
                   .OnComplete([this, forced] { OnCompleteSwap(forced); });
  // Only the dragged piece's tween has callbacks, so the exchange runs once for the pair.
  swapItem->moveTween_ =
      engine::tween::Move(swapItem->transform(), mine, seconds).SetEase(engine::Ease::Linear);
  ShowCircle(mine);
  ShowCircle(theirs);
}

void Item::OnStartSwap() {
  SetSortingOrder(board_layers::kRaisedItemOrder);
  board->PlaySound("SwapAudio");
  board->isItemsSwap = true;
  board->HideHint();
  board->dropTime = 1;  // the cascade multiplier restarts with each move
  if (board->hooks.hideTutorial) board->hooks.hideTutorial();
}

void Item::OnCompleteSwap(bool forced) {
  SetSortingOrder(board_layers::kItemOrder);
  Item* partner = swapItem.get();
  if (!partner) {  // the partner vanished mid-slide: nothing to exchange with
    board->isItemsSwap = false;
    Reset();
    return;
  }
  SwapItem();
  // Counted after the exchange, so each piece is tested in its new cell; each count is 0 or at
  // least 3.
  auto m1 = static_cast<int32_t>(node->FindMatches(FIND_DIRECTION::NONE, 3).size());
  auto m2 = static_cast<int32_t>(partner->node->FindMatches(FIND_DIRECTION::NONE, 3).size());
  bool special = Special(*this, *partner);
  bool stands = m1 > 0 || m2 > 0 || special || forced || !Configure::instance().checkSwap;
  // partner->node is now the cell the drag began in. For a piece dragged from (3, 4) to (3, 5) the
  // hook gets 3, 4 first and then 3, 5.
  board->hooks.Swapped(partner->node->i, partner->node->j, node->i, node->j, m1, m2, special, stands);
  if (!stands) {
    StartSwapBack();
    return;
  }
  board->isItemsSwap = false;
  if (!forced) {
    board->moveLeft -= 1;
    board->DecreaseMovesOnTopBar();
  }
  if (special) {
    RunCombinations();
  } else {
    ChooseSwapBreaker(m1, m2);
    board->FindMatches();
  }
  Reset();
}

// The cells stay exchanged during this slide and isItemsSwap is still true from Swap;
// OnCompleteSwapBack undoes both at the end.
void Item::StartSwapBack() {
  float seconds = Configure::instance().swapTime;
  engine::Vector3 mine = transform().position();
  engine::Vector3 theirs = swapItem->transform().position();
  moveTween_ = engine::tween::Move(transform(), theirs, seconds)
                   .SetEase(engine::Ease::Linear)
                   .OnStart([this] { OnStartSwapBack(); })
                   .OnComplete([this] { OnCompleteSwapBack(); });
  swapItem->moveTween_ =
      engine::tween::Move(swapItem->transform(), mine, seconds).SetEase(engine::Ease::Linear);
}

void Item::OnStartSwapBack() {
  SetSortingOrder(board_layers::kRaisedItemOrder);
  board->PlaySound("SwapBackAudio");
  board->isItemsSwap = true;
  engine::GameObject* help = engine::GameObject::Find("Help");
  if (help && help->activeInHierarchy() && board->hooks.tutorialSwapUndone) board->hooks.tutorialSwapUndone();
}

void Item::OnCompleteSwapBack() {
  SetSortingOrder(board_layers::kItemOrder);
  if (swapItem) SwapItemBack();
  // Puts the piece exactly on its cell. If the partner vanished, no exchange ran and the piece
  // settles in the cell it holds now.
  transform().SetPosition(node->Position());
  Reset();
  board->isItemsSwap = false;
  board->ShowHint();
}

void Item::SwapItem() {
  if (swapItem && neighborNode) ExchangeCells(*this, *swapItem);
}

void Item::SwapItemBack() {
  if (swapItem) ExchangeCells(*this, *swapItem);
}

void Item::Reset() {
  SetDrag(false);
  swapDirection = engine::Vector3::zero();
  neighborNode = nullptr;
  swapItem = nullptr;
}

void Item::ShowCircle(engine::Vector3 position) {
  engine::GameObject* circle = PoolManager::Get(PoolObjects::instance()->circleEffect);
  if (!circle) return;
  circle->transform().SetPosition({position.x, position.y, 0});
  // Activated only after it is placed; being active is also what marks the pooled copy as taken.
  circle->SetActive(true);
}

}  // namespace game
