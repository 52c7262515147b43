#include "game/boosters/booster_play.h"

#include <fmt/format.h>

#include <vector>

#include "engine/debug.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/boosters/booster_stock.h"
#include "game/boosters/oven_highlight.h"
#include "game/configure.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"

namespace game {

namespace {

bool Refuse(BOOSTER_TYPE type, std::string_view why, std::string* refusal) {
  std::string reason = fmt::format("booster {} refused: {}", ToName(type), why);
  engine::Debug::Log(reason);
  if (refusal) *refusal = std::move(reason);
  return false;
}

// A rainbow in the way of a booster first clears a random colour of the level.
void DestroyPiece(Item* piece) {
  if (!piece) return;
  if (IsRainbow(piece->type)) piece->DestroyItemsSameColor(LevelLoader::instance().RandomColor());
  piece->Destroy(false);
}

// The row and column boosters take their line one piece every 0.1 s, then the board cascades.
// A piece that a rainbow's cascade meanwhile moved out of the line is left alone.
engine::Routine ClearLineSlowly(BusyHold /*heldWhileClearing*/, Board& board,
                                std::vector<engine::Ref<Item>> line, bool row, int32_t index) {
  constexpr float kBetweenPieces = 0.1f;
  for (size_t k = 0; k < line.size(); ++k) {
    if (k > 0) co_await engine::WaitForSeconds{kBetweenPieces};
    board._lockSwap = true;
    Item* piece = line[k].get();
    if (!piece || !piece->node || piece->destroying) continue;
    if ((row ? piece->node->i : piece->node->j) == index) DestroyPiece(piece);
  }
  board.FindMatches();
}

bool Fits(BOOSTER_TYPE type, const Item& piece) {
  switch (type) {
    case BOOSTER_TYPE::RAINBOW_BREAKER:
      return piece.IsCookie();
    case BOOSTER_TYPE::OVEN_BREAKER:
      return piece.Movable();
    default:
      return !piece.IsCollectible();
  }
}

// The effect is carried out: the booster is spent and no longer active.
void Spend(Board& board, progress::GameData& data, BOOSTER_TYPE type) {
  SaveBoosterStock(data, type, BoosterStock(data, type) - 1);
  board.booster = BOOSTER_TYPE::NONE;
}

void Blast(Board& board, BOOSTER_TYPE type, Item* piece) {
  board._lockSwap = true;
  board.dropTime = 1;
  board.HideHint();
  switch (type) {
    case BOOSTER_TYPE::SINGLE_BREAKER:
      board.PlaySound("singleBooster");
      DestroyPiece(piece);
      board.FindMatches();
      break;
    case BOOSTER_TYPE::ROW_BREAKER:
    case BOOSTER_TYPE::COLUMN_BREAKER: {
      bool row = type == BOOSTER_TYPE::ROW_BREAKER;
      board.PlaySound(row ? "RowBoosterAudio" : "ColumnBoosterAudio");
      std::vector<engine::Ref<Item>> line;
      for (Item* each : row ? board.RowItems(piece->node->i) : board.ColumnItems(piece->node->j))
        line.emplace_back(each);
      int32_t index = row ? piece->node->i : piece->node->j;
      board.StartCoroutine(ClearLineSlowly(board.HoldBusy(), board, std::move(line), row, index));
      break;
    }
    case BOOSTER_TYPE::RAINBOW_BREAKER:
      board.PlaySound("RainbowBoosterAudio");
      piece->DestroyItemsSameColor(piece->color);
      break;
    default:
      break;
  }
}

// The oven's exchange: both pieces slide to each other's places and change cells; a frame later
// the booster is spent, and 0.1 s on a cascade clears whatever lines the exchange made. It is
// not a move: nothing is spent or swapped back, and two breakers it puts side by side go off
// only if the cascade clears them. Its first pass scores x dropTime, which the tap set to 0.
engine::Routine OvenExchange(BusyHold /*heldWhileExchanging*/, Board& board, progress::GameData& data,
                             engine::Ref<Item> first, engine::Ref<Item> second) {
  constexpr float kBeforeCascade = 0.1f;
  float seconds = Configure::instance().swapTime;
  engine::Ref<Node> firstCell = first->node;
  engine::Ref<Node> secondCell = second->node;
  engine::tween::Move(first->transform(), second->transform().position(), seconds)
      .SetEase(engine::Ease::Linear);
  engine::tween::Move(second->transform(), first->transform().position(), seconds)
      .SetEase(engine::Ease::Linear);
  co_await engine::WaitForSeconds{seconds};
  if (Node* cell = firstCell.get()) RemoveOvenHighlight(*cell);
  if (Node* cell = secondCell.get()) RemoveOvenHighlight(*cell);
  Item* a = first.get();
  Item* b = second.get();
  if (a && b && a->node && b->node) {
    board.hooks.Exchanged(a->node->i, a->node->j, b->node->i, b->node->j, "oven");
    ExchangeCells(*a, *b);
  }
  co_await engine::NextFrame{};
  board._lockSwap = true;
  Spend(board, data, BOOSTER_TYPE::OVEN_BREAKER);
  co_await engine::WaitForSeconds{kBeforeCascade};
  board.FindMatches();
}

// The oven: the first pick is remembered, the same pick again is dropped, a second one starts
// the exchange.
bool Oven(Board& board, progress::GameData& data, Item* piece) {
  board.HideHint();
  board.PlaySound("ClickAudio");
  Item* first = board.ovenTouchItem.get();
  if (!first || !first->node) {
    board.ovenTouchItem = piece;
    AddOvenHighlight(*piece->node);
    return true;
  }
  if (first == piece) {
    RemoveOvenHighlight(*piece->node);
    board.ovenTouchItem = nullptr;
    return true;
  }
  board._lockSwap = true;
  board.dropTime = 0;
  AddOvenHighlight(*piece->node);
  board.PlaySound("OvenBoosterAudio");
  board.ovenTouchItem = nullptr;
  board.StartCoroutine(OvenExchange(board.HoldBusy(), board, data, first, piece));
  return true;
}

}  // namespace

bool ActivateBooster(Board& board, progress::GameData& data, BOOSTER_TYPE type, std::string* refusal) {
  if (!IsInPlayBooster(type)) return Refuse(type, "not a booster used during play", refusal);
  if (board.booster != BOOSTER_TYPE::NONE)
    return Refuse(type, fmt::format("{} is active", ToName(board.booster)), refusal);
  if (BoosterStock(data, type) < 1) return Refuse(type, "no stock", refusal);
  board.booster = type;
  board.dropTime = type == BOOSTER_TYPE::OVEN_BREAKER ? 0 : 1;
  return true;
}

void CancelBooster(Board& board) {
  if (Item* first = board.ovenTouchItem.get(); first && first->node) RemoveOvenHighlight(*first->node);
  board.ovenTouchItem = nullptr;
  board.booster = BOOSTER_TYPE::NONE;
}

bool ApplyBooster(Board& board, progress::GameData& data, Item* piece, std::string* refusal) {
  BOOSTER_TYPE type = board.booster;
  if (!IsInPlayBooster(type)) return Refuse(type, "no booster is active", refusal);
  if (BoosterStock(data, type) < 1) return Refuse(type, "no stock", refusal);
  if (board.state != GAME_STATE::WAITING_USER_SWAP || board.lockSwap())
    return Refuse(type, "the board is not waiting for the player", refusal);
  if (!piece || !piece->node || piece->destroying) return Refuse(type, "no piece there", refusal);
  if (!Fits(type, *piece))
    return Refuse(type, fmt::format("it does not take a {}", ToName(piece->type)), refusal);
  if (type == BOOSTER_TYPE::OVEN_BREAKER) return Oven(board, data, piece);
  Blast(board, type, piece);
  Spend(board, data, type);
  return true;
}

}  // namespace game
