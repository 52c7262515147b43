#include "engine/random.h"
#include "game/board/item.h"
#include "game/item_kinds.h"

namespace game {

// A plain cookie is to become a column, row or bomb breaker of its colour, one chance in three
// each; other kinds keep their pending kind.
void Item::SetRandomNextType() {
  if (!game::IsCookie(type)) return;
  switch (engine::Random::Shared().Range(0, 3)) {
    case 0:
      next = GetColumnBreaker(type);
      break;
    case 1:
      next = GetRowBreaker(type);
      break;
    default:
      next = GetBombBreaker(type);
      break;
  }
}

}  // namespace game
