#include <fmt/format.h>

#include <vector>

#include "engine/debug.h"
#include "engine/math.h"
#include "engine/random.h"
#include "game/board/board.h"
#include "game/boosters/booster_stock.h"
#include "game/configure.h"
#include "game/enums.h"
#include "game/turn/level_result.h"
#include "progress/game_data.h"

// The boosters chosen before the level: five more moves, a rainbow and a bomb on the new board.

namespace game {

namespace {

// A chosen booster is spent when there is one in stock; without stock it is only logged, so a
// stale choice can never drive the stock below zero.
bool Spend(BOOSTER_TYPE type) {
  progress::GameData& data = TheGameData();
  int32_t stock = BoosterStock(data, type);
  if (stock < 1) {
    engine::Debug::LogWarning(
        fmt::format("start booster {} chosen without stock; not applied", ToName(type)));
    return false;
  }
  SaveBoosterStock(data, type, stock - 1);
  return true;
}

// A movable plain cookie chosen uniformly; null when the board has none.
Item* RandomPlainCookie(const Board& board) {
  std::vector<Item*> cookies;
  for (Item* piece : board.GetListItems())
    if (piece && piece->IsCookie() && piece->Movable()) cookies.push_back(piece);
  if (cookies.empty()) return nullptr;
  int count = static_cast<int>(cookies.size());
  return cookies[static_cast<size_t>(engine::Random::Shared().Range(0, count))];
}

void ConvertRandomCookie(Board& board, BOOSTER_TYPE type) {
  Item* piece = RandomPlainCookie(board);
  if (!piece) {
    engine::Debug::Log(fmt::format("start booster {}: no movable plain cookie to convert", ToName(type)));
    return;
  }
  if (type == BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER) {
    piece->ChangeToRainbow();
  } else {
    piece->ChangeToBombBreaker();
  }
  board.hooks.Created(piece->node->i, piece->node->j, piece->type, "begin booster");
}

}  // namespace

void Board::BeginBooster() {
  Configure& configure = Configure::instance();
  // The five-moves choice stays set: the objective popup routine shows its popup and clears it.
  if (configure.beginFiveMoves) {
    if (Spend(BOOSTER_TYPE::BEGIN_FIVE_MOVES)) {
      moveLeft = engine::SaturatingAdd(moveLeft, configure.plusMoves);
    } else {
      configure.beginFiveMoves = false;
    }
  }
  if (configure.beginRainbow) {
    configure.beginRainbow = false;
    if (Spend(BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER))
      ConvertRandomCookie(*this, BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER);
  }
  if (configure.beginBombBreaker) {
    configure.beginBombBreaker = false;
    if (Spend(BOOSTER_TYPE::BEGIN_BOMB_BREAKER)) ConvertRandomCookie(*this, BOOSTER_TYPE::BEGIN_BOMB_BREAKER);
  }
}

}  // namespace game
