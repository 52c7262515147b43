#include "game/board/board.h"
#include "game/board/item.h"
#include "game/breakers/breaker_effects.h"
#include "game/item_kinds.h"

// Two rainbows swapped together clear every piece but the collectibles, one column after
// another from the left. The board state stays as it is; the run holds the board busy and locks
// the swaps until the cascade it starts at the end takes over.

namespace game {

namespace {

constexpr float kColumnStep = 0.2f;

}  // namespace

void Board::DoubleRainbowDestroy() {
  StartCoroutine(DestroyWholeBoard());
}

engine::Routine Board::DestroyWholeBoard() {
  BusyHold busy = HoldBusy();
  for (int32_t column = 0; column < columns_; ++column) {
    _lockSwap = true;
    std::vector<std::pair<int32_t, int32_t>> cells;
    std::vector<engine::Ref<Item>> pieces;
    for (Item* piece : ColumnItems(column)) {
      if (!piece || IsCollectible(piece->type)) continue;
      pieces.emplace_back(piece);
      cells.emplace_back(piece->node->i, piece->node->j);
    }
    hooks.Blasted(0, column, ITEM_TYPE::COOKIE_RAINBOW, "DestroyWholeBoard", std::move(cells));
    for (engine::Ref<Item>& piece : pieces) {
      if (!piece) continue;
      PlayEffect("Effects/Rainbow", piece->transform().position(), piece->color);
      piece->Destroy(false);
    }
    co_await engine::WaitForSeconds{kColumnStep};
  }
  FindMatches();
}

}  // namespace game
