#include <utility>

#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/breakers/breaker_effects.h"

// The two slow clearing lists of the rainbows: a colour's pieces one at a time, and the breakers
// a rainbow made, one at a time with gravity in between. Each run holds the board busy until it
// ends, so that no check hands the board back to the player between its steps.

namespace game {

namespace {

constexpr float kSameColorStep = 0.1f;
constexpr float kChangingStart = 0.5f;
constexpr float kClearingPollSeconds = 0.1f;

}  // namespace

void Item::DestroyItemsSameColor(int32_t clearColor) {
  std::vector<std::pair<int32_t, int32_t>> cells;
  for (Node* cell : board->nodes) {
    Item* piece = cell->item.get();
    if (!piece || piece->color != clearColor) continue;
    board->sameColorList.emplace_back(piece);
    cells.emplace_back(cell->i, cell->j);
  }
  board->hooks.Blasted(node->i, node->j, type, "DestroyItemsSameColor", std::move(cells));
  board->DestroySameColorList();
}

void Board::BeginClearing() {
  if (clearingRuns_++ == 0) clearingRemembered_ = state;
  _lockSwap = true;
  // The level's end keeps its own state: the finishing play holds the board itself, and its
  // score rate depends on that state.
  if (state == GAME_STATE::WAITING_USER_SWAP) SetState(GAME_STATE::DESTROYING_ITEMS);
}

void Board::EndClearing() {
  if (--clearingRuns_ > 0) return;
  if (state == GAME_STATE::DESTROYING_ITEMS) SetState(clearingRemembered_);
}

void Board::DestroySameColorList() {
  std::vector<engine::Ref<Item>> list = std::exchange(sameColorList, {});
  StartCoroutine(StartDestroySameColorList(std::move(list)));
}

void Board::DestroyChangingList() {
  std::vector<engine::Ref<Item>> list = std::exchange(changingList, {});
  StartCoroutine(StartDestroyChangingList(std::move(list)));
}

engine::Routine Board::StartDestroySameColorList(std::vector<engine::Ref<Item>> list) {
  BusyHold busy = HoldBusy();
  BeginClearing();
  for (engine::Ref<Item>& entry : list) {
    if (entry && !entry->destroying) LightUp(*entry);
  }
  co_await engine::WaitForSeconds{kSameColorStep};
  for (engine::Ref<Item>& entry : list) {
    if (!entry || entry->destroying) continue;
    PlayEffect("Effects/Rainbow", entry->transform().position(), entry->color);
    entry->Destroy(false);
    co_await engine::WaitForSeconds{kSameColorStep};
  }
  EndClearing();
  FindMatches();
}

engine::Routine Board::StartDestroyChangingList(std::vector<engine::Ref<Item>> list) {
  BusyHold busy = HoldBusy();
  BeginClearing();
  co_await engine::WaitForSeconds{kChangingStart};
  for (engine::Ref<Item>& entry : list) {
    if (entry) entry->Destroy(false);
    while (destroyingItems > 0) co_await engine::WaitForSeconds{kClearingPollSeconds};
    co_await engine::EndOfFrame{};
    Drop();
    while (droppingItems > 0) co_await engine::WaitForSeconds{kClearingPollSeconds};
    co_await engine::EndOfFrame{};
  }
  EndClearing();
  FindMatches();
}

}  // namespace game
