#include "engine/random.h"
#include "game/board/board_templates.h"
#include "game/board/item.h"
#include "game/configure.h"
#include "game/item_kinds.h"

// A piece turned into another kind where it stands (boosters and rainbow combinations): it keeps
// its cell and is not destroyed; only its kind and picture change.

namespace game {

void Item::ChangeToColRowBreaker() {
  bool row = engine::Random::Shared().Range(0, 2) == 0;
  ChangeKindInPlace(row ? RowBreakerOfColor(color) : ColumnBreakerOfColor(color));
}

void Item::ChangeToBombBreaker() {
  ChangeKindInPlace(BombBreakerOfColor(color));
}

void Item::ChangeToXBreaker() {
  ChangeKindInPlace(XBreakerOfColor(color));
}

void Item::ChangeToRainbow() {
  ChangeKindInPlace(ITEM_TYPE::COOKIE_RAINBOW);
}

void Item::ChangeKindInPlace(ITEM_TYPE kind) {
  if (kind == ITEM_TYPE::NONE) return;
  type = kind;
  color = ColorOfKind(kind);
  std::optional<std::string> picture = itemsStorage ? itemsStorage->FindSpriteByItemType(kind) : std::nullopt;
  SetSprite(picture ? *picture : PictureForTemplate(Configure::ItemResource(kind)));
}

}  // namespace game
