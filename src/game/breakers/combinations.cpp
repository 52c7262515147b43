/*
 * Turns the swap of two special pieces into one combined blast. RunCombinations offers the pair to
 * each handler, and the one that recognises it sets `effect` or `type` on the pieces before
 * calling Destroy, since the explosion is chosen from those fields. Most pairs go off at once and
 * then search for matches. A rainbow hands its cookies to one of the board's slow clearing lists,
 * and a line with a bomb first grows while holding the board busy.
 */
#include "engine/render.h"
#include "engine/tween.h"
#include "game/board/board.h"
#include "game/board/board_layers.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/breakers/breaker_effects.h"
#include "game/configure.h"
#include "game/item_kinds.h"

// Two special pieces swapped together fire at once with a stronger effect. Every handler is
// asked in a fixed order and acts only on its own pair; at most one acts.

namespace game {

namespace {

bool IsLine(const Item* piece) {
  return IsRowBreaker(piece->type) || IsColumnBreaker(piece->type);
}

// The pair in either order: `first` answers for one piece, `second` for the other.
template <class First, class Second>
bool EitherOrder(Item*& a, Item*& b, First first, Second second) {
  // The caller's pointers are swapped only when the reverse order alone fits; on false they are
  // unchanged. With two rainbows the first order fits, so the dragged one stays `rainbow`.
  if (first(a) && second(b)) return true;
  if (first(b) && second(a)) {
    std::swap(a, b);
    return true;
  }
  return false;
}

bool IsBomb(const Item* piece) {
  return IsBombBreaker(piece->type);
}
bool IsX(const Item* piece) {
  return IsXBreaker(piece->type);
}

}  // namespace

void Item::RunCombinations() {
  // Held as Refs because a handler may destroy either piece, and the loop tests both again before
  // each call.
  engine::Ref<Item> dragged = this;
  engine::Ref<Item> partner = swapItem;
  using Handler = void (*)(Item*, Item*);
  const Handler handlers[] = {RainbowDestroy,
                              TwoColRowBreakerDestroy,
                              TwoBombBreakerDestroy,
                              TwoXBreakerDestory,
                              ColRowBreakerAndBombBreakerDestroy,
                              ColRowBreakerAndXBreakerDestroy,
                              BombBreakerAndXBreakerDestroy};
  // Handlers go by the current type, so a piece one of them turned into a cookie fits no later
  // one: line and bomb become line and cookie, which none accepts.
  for (Handler handler : handlers) {
    if (dragged && partner) handler(dragged.get(), partner.get());
  }
}

void Item::RainbowDestroy(Item* thisItem, Item* otherItem) {
  if (thisItem->IsCollectible() || otherItem->IsCollectible()) return;
  Item* rainbow = thisItem;
  Item* other = otherItem;
  auto isRainbow = [](const Item* p) { return IsRainbow(p->type); };
  auto partnersRainbow = [](const Item* p) {
    // The game:: prefix reaches the free function past the member Item::IsCookie, which would hide
    // it here.
    return game::IsCookie(p->type) || game::IsBreaker(p->type) || IsRainbow(p->type);
  };
  if (!EitherOrder(rainbow, other, isRainbow, partnersRainbow)) return;
  if (IsRainbow(other->type)) {
    rainbow->board->DoubleRainbowDestroy();
    other->Destroy(false);
  } else if (game::IsCookie(other->type)) {
    rainbow->DestroyItemsSameColor(other->color);
  } else {
    // The partner gives both the colour to look for and the kind to make: a bomb of colour 5 turns
    // the cookies of colour 5 into bombs.
    rainbow->ChangeItemsType(other->color, other->type);
  }
  // Comes last, since the calls above still read the rainbow's board, cell and type.
  rainbow->Destroy(false);
}

void Item::TwoColRowBreakerDestroy(Item* thisItem, Item* otherItem) {
  if (!IsLine(thisItem) || !IsLine(otherItem)) return;
  thisItem->effect = BREAKER_EFFECT::CROSS;
  // NONE makes the partner go off without a blast, so the pair gives one cross, centred on the
  // dragged piece, and not an extra line.
  otherItem->effect = BREAKER_EFFECT::NONE;
  thisItem->Destroy(false);
  otherItem->Destroy(false);
  thisItem->board->FindMatches();
}

void Item::TwoBombBreakerDestroy(Item* thisItem, Item* otherItem) {
  if (!IsBomb(thisItem) || !IsBomb(otherItem)) return;
  // No effect is set, so each bomb blasts by its own kind: side by side, the two three-by-three
  // areas overlap in 6 cells and take 12 together.
  thisItem->Destroy(false);
  otherItem->Destroy(false);
  thisItem->board->FindMatches();
}

void Item::TwoXBreakerDestory(Item* thisItem, Item* otherItem) {
  if (!IsX(thisItem) || !IsX(otherItem)) return;
  // Each X takes its own diagonals. These keep the parity of row plus column, so the blasts of two
  // neighbouring pieces share no cell.
  thisItem->Destroy(false);
  otherItem->Destroy(false);
  thisItem->board->FindMatches();
}

void Item::ColRowBreakerAndBombBreakerDestroy(Item* thisItem, Item* otherItem) {
  Item* line = thisItem;
  Item* bomb = otherItem;
  if (!EitherOrder(line, bomb, IsLine, IsBomb)) return;
  line->effect =
      game::IsRowBreaker(line->type) ? BREAKER_EFFECT::BIG_ROW_BREAKER : BREAKER_EFFECT::BIG_COLUMN_BREAKER;
  bomb->type = GetCookie(bomb->type);  // its picture stays; it goes in the blast as a cookie
  // Nothing is destroyed yet: the line grows first, and its three-wide blast then reaches a
  // neighbouring bomb.
  line->ChangeToBig();
}

void Item::ColRowBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem) {
  Item* line = thisItem;
  Item* x = otherItem;
  if (!EitherOrder(line, x, IsLine, IsX)) return;
  // The effect goes on the dragged piece, whether it is the line or the X, because Explode looks
  // at the effect before the type. The other becomes a cookie so that it adds no blast of its own.
  thisItem->effect = BREAKER_EFFECT::CROSS_X_BREAKER;
  otherItem->type = GetCookie(otherItem->type);
  thisItem->Destroy(false);
  otherItem->Destroy(false);
  thisItem->board->FindMatches();
}

void Item::BombBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem) {
  Item* bomb = thisItem;
  Item* x = otherItem;
  if (!EitherOrder(bomb, x, IsBomb, IsX)) return;
  thisItem->effect = BREAKER_EFFECT::BOMB_X_BREAKER;
  otherItem->type = GetCookie(otherItem->type);
  thisItem->Destroy(false);
  otherItem->Destroy(false);
  thisItem->board->FindMatches();
}

void Item::ChangeItemsType(int32_t changeColor, ITEM_TYPE kind) {
  std::vector<std::pair<int32_t, int32_t>> cells;
  for (Node* cell : board->nodes) {
    Item* piece = cell->item.get();
    if (!piece || piece->destroying || piece->color != changeColor || !piece->IsCookie()) continue;
    PlayEffect("Effects/Rainbow", piece->transform().position(), changeColor);
    if (game::IsRowBreaker(kind) || game::IsColumnBreaker(kind)) {
      // Row or column is drawn afresh for each cookie, so the partner's own direction does not
      // carry over.
      piece->ChangeToColRowBreaker();
    } else if (game::IsBombBreaker(kind)) {
      piece->ChangeToBombBreaker();
    } else if (game::IsXBreaker(kind)) {
      piece->ChangeToXBreaker();
    }
    LightUp(*piece);
    board->changingList.emplace_back(piece);
    cells.emplace_back(cell->i, cell->j);
  }
  board->hooks.Blasted(node->i, node->j, type, "ChangeItemsType", std::move(cells));
  // Runs even when no cookie matched: the report then has no cells, and the empty run still ends
  // in a match search.
  board->DestroyChangingList();
}

void Item::ChangeToBig() {
  if (changing) return;
  changing = true;
  if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>())
    renderer->sortingLayer = board_layers::kEffectLayer;
  board->_lockSwap = true;
  // The piece and the hold are parameters, not captures: a coroutine keeps its parameters in its
  // own frame, while captures would die with the temporary lambda at the first wait.
  StartCoroutine([](Item* self, BusyHold /*held until the blast*/) -> engine::Routine {
    float seconds = Configure::instance().changingTime;
    engine::tween::Scale(self->transform(), engine::Vector3{2.5f, 2.5f, 0}, seconds)
        .SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds{seconds};
    co_await engine::NextFrame{};  // the grow has ended before the shrink begins
    self->CompleteChangeToBig();
  }(this, board->HoldBusy()));
}

void Item::CompleteChangeToBig() {
  // The big row or column effect set before the growth is still on the piece and shapes this
  // blast.
  Destroy(false);
  board->FindMatches();
}

}  // namespace game
