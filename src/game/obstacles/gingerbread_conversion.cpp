#include <optional>
#include <string>

#include "game/board/board.h"
#include "game/board/board_templates.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/breakers/breaker_effects.h"
#include "game/configure.h"
#include "game/item_kinds.h"

// A plain cookie becomes a gingerbread in place. Only an uncaged plain cookie may: breakers,
// collectibles and the fixed obstacles keep what they are.

namespace game {

bool Item::ChangeToGingerbread(ITEM_TYPE kind) {
  if (!game::IsGingerbread(kind) || !game::IsCookie(type) || !node || node->cage) return false;
  Item* up = board->GetUpperItem(node);
  if (up && game::IsGingerbread(up->type)) return false;
  board->PlaySound("GingerbreadAudio");
  PlayEffect(Configure::CookieExplosion(color), transform().position(), color);
  color = ColorOfKind(kind);
  type = kind;
  effect = BREAKER_EFFECT::NORMAL;
  std::optional<std::string> picture = itemsStorage ? itemsStorage->FindSpriteByItemType(kind) : std::nullopt;
  SetSprite(picture ? *picture : PictureForTemplate(Configure::ItemResource(kind)));
  return true;
}

}  // namespace game
