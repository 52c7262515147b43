/*
 * Maps piece kinds to objectives, and objectives to names, pictures and scales. A destroyed piece
 * goes through CollectedPieceTarget for its objective and colour, then CollectedPiece adds the
 * look of the flying copy. FirstOpenSlot matches the result against the level's slots, and
 * ObjectiveIcon chooses the picture a slot shows. Nothing here keeps state, so the functions may
 * be called in any order.
 */
#include "game/turn/objective_kinds.h"

#include "game/board/board_templates.h"
#include "game/board/platform_items_storage_so.h"
#include "game/configure.h"
#include "game/item_kinds.h"

namespace game {

namespace {

// Waffle and cage copies and icons are drawn smaller, as they cover a whole cell.
constexpr float kWaffleCopyScale = 0.75f;
constexpr float kCageCopyScale = 0.75f;
constexpr float kWaffleIconScale = 0.9f;
constexpr float kCageIconScale = 0.75f;

// The name is kept as a view, so it must outlive the result; the string literals passed here do.
CollectedKind Kind(TARGET_TYPE target, int32_t color, std::string_view name, const std::string& resource,
                   float scale = 1) {
  return {target, color, name, PictureForTemplate(resource), scale};
}

// The piece kind whose items-storage picture an icon of this type may show; NONE when no single
// kind stands for the type.
ITEM_TYPE IconKind(TARGET_TYPE type, int32_t color) {
  // Waffles, cages and the breakers fall to the default, so their icons come from the template
  // resource even when there is an items storage.
  switch (type) {
    case TARGET_TYPE::COOKIE:
      return CookieOfColor(color);
    case TARGET_TYPE::MARSHMALLOW:
      return ITEM_TYPE::MARSHMALLOW;
    case TARGET_TYPE::COLLECTIBLE:
      return CollectibleOfNumber(color);
    case TARGET_TYPE::RAINBOW:
      return ITEM_TYPE::COOKIE_RAINBOW;
    case TARGET_TYPE::CHOCOLATE:
      return ITEM_TYPE::CHOCOLATE_1_LAYER;
    default:
      return ITEM_TYPE::NONE;
  }
}

// At this stage `picture` holds a resource name, not yet a picture; ObjectiveIcon replaces it
// before the icon is handed out.
std::optional<SlotIcon> IconResource(TARGET_TYPE type, int32_t color) {
  switch (type) {
    case TARGET_TYPE::SCORE:  // the points to reach, beside a cup
      return SlotIcon{Configure::ScoreTarget()};
    case TARGET_TYPE::COOKIE:
      return SlotIcon{Configure::ItemResource(CookieOfColor(color))};
    case TARGET_TYPE::MARSHMALLOW:
      return SlotIcon{Configure::Marshmallow()};
    case TARGET_TYPE::WAFFLE:
      return SlotIcon{Configure::Waffle1(), kWaffleIconScale};
    case TARGET_TYPE::COLLECTIBLE:
      return SlotIcon{Configure::Collectible(color)};
    case TARGET_TYPE::COLUMN_ROW_BREAKER:
      return SlotIcon{Configure::ColumnRowBreaker()};
    case TARGET_TYPE::BOMB_BREAKER:
      return SlotIcon{Configure::GenericBombBreaker()};
    case TARGET_TYPE::X_BREAKER:
      return SlotIcon{Configure::GenericXBreaker()};
    case TARGET_TYPE::CAGE:
      return SlotIcon{Configure::Cage1(), kCageIconScale};
    case TARGET_TYPE::RAINBOW:
      return SlotIcon{Configure::CookieRainbow()};
    case TARGET_TYPE::GINGERBREAD:
      return SlotIcon{Configure::GingerbreadGeneric()};
    case TARGET_TYPE::CHOCOLATE:
      return SlotIcon{Configure::Chocolate1()};
    case TARGET_TYPE::ROCK_CANDY:
      return SlotIcon{Configure::RockCandyGeneric()};
    default:
      return std::nullopt;
  }
}

}  // namespace

// Pieces whose colour has no meaning for their objective get 0. Breakers, rock candy and
// gingerbread keep theirs, but FirstOpenSlot does not compare it, so a breaker of any colour fills
// the same slot.
std::optional<CollectedTarget> CollectedPieceTarget(ITEM_TYPE kind, int32_t color) {
  if (IsCookie(kind)) return CollectedTarget{TARGET_TYPE::COOKIE, color};
  if (IsColumnBreaker(kind) || IsRowBreaker(kind))
    return CollectedTarget{TARGET_TYPE::COLUMN_ROW_BREAKER, color};
  if (IsBombBreaker(kind)) return CollectedTarget{TARGET_TYPE::BOMB_BREAKER, color};
  if (IsXBreaker(kind)) return CollectedTarget{TARGET_TYPE::X_BREAKER, color};
  if (IsRainbow(kind)) return CollectedTarget{TARGET_TYPE::RAINBOW, 0};
  if (IsMarshmallow(kind)) return CollectedTarget{TARGET_TYPE::MARSHMALLOW, 0};
  if (IsChocolate(kind)) return CollectedTarget{TARGET_TYPE::CHOCOLATE, 0};
  if (IsRockCandy(kind)) return CollectedTarget{TARGET_TYPE::ROCK_CANDY, color};
  if (IsGingerbread(kind)) return CollectedTarget{TARGET_TYPE::GINGERBREAD, color};
  return std::nullopt;
}

std::optional<CollectedKind> CollectedPiece(ITEM_TYPE kind, int32_t color) {
  std::optional<CollectedTarget> counted = CollectedPieceTarget(kind, color);
  if (!counted) return std::nullopt;
  // Only cookies take a picture of their own kind. The other groups share one generic picture
  // each, so a column breaker and a row breaker look alike here unless the caller puts another
  // picture in.
  switch (counted->target) {
    case TARGET_TYPE::COOKIE:
      return Kind(counted->target, counted->color, "Flying Cookie", Configure::ItemResource(kind));
    case TARGET_TYPE::COLUMN_ROW_BREAKER:
      return Kind(counted->target, counted->color, "Flying Column Row Breaker",
                  Configure::ColumnRowBreaker());
    case TARGET_TYPE::BOMB_BREAKER:
      return Kind(counted->target, counted->color, "Flying Bomb Breaker", Configure::GenericBombBreaker());
    case TARGET_TYPE::X_BREAKER:
      return Kind(counted->target, counted->color, "Flying X Breaker", Configure::GenericXBreaker());
    case TARGET_TYPE::RAINBOW:
      return Kind(counted->target, counted->color, "Flying Rainbow", Configure::CookieRainbow());
    case TARGET_TYPE::MARSHMALLOW:
      return Kind(counted->target, counted->color, "Flying Marshmallow", Configure::Marshmallow());
    case TARGET_TYPE::CHOCOLATE:
      return Kind(counted->target, counted->color, "Flying Chocolate", Configure::Chocolate1());
    case TARGET_TYPE::ROCK_CANDY:
      return Kind(counted->target, counted->color, "Flying Rock Candy", Configure::RockCandyGeneric());
    case TARGET_TYPE::GINGERBREAD:
      return Kind(counted->target, counted->color, "Flying Gingerbread", Configure::GingerbreadGeneric());
    default:
      return std::nullopt;
  }
}

CollectedKind CollectedWaffle() {
  return Kind(TARGET_TYPE::WAFFLE, 0, "Flying Waffle", Configure::Waffle1(), kWaffleCopyScale);
}

CollectedKind CollectedCage() {
  return Kind(TARGET_TYPE::CAGE, 0, "Flying Cage", Configure::Cage1(), kCageCopyScale);
}

// The number travels in the colour field, where FirstOpenSlot compares it with the slot's, so a
// collectible fills only a slot of its own number.
CollectedKind CollectedCollectible(int32_t number) {
  return Kind(TARGET_TYPE::COLLECTIBLE, number, "Flying Collectible", Configure::Collectible(number));
}

bool TargetHasColor(TARGET_TYPE type) {
  return type == TARGET_TYPE::COOKIE || type == TARGET_TYPE::COLLECTIBLE;
}

// Slots are tried in order, and a finished one lets a later one of the same type take over. Take
// cookie slots of colours 1, 2 and 1 with 0, 5 and 3 left: a cookie of colour 1 passes the first,
// which is done, and the second, which has another colour, and gets 3.
int32_t FirstOpenSlot(const std::array<LevelTarget, 4>& slots, const std::array<int32_t, 4>& left,
                      TARGET_TYPE type, int32_t color) {
  // Without this test, NONE would match a slot whose type is NONE if its count were above 0.
  if (type == TARGET_TYPE::NONE) return 0;
  for (size_t k = 0; k < slots.size(); ++k) {
    if (slots[k].type != type || left[k] <= 0) continue;
    if (TargetHasColor(type) && slots[k].color != color) continue;
    return static_cast<int32_t>(k) + 1;
  }
  return 0;
}

// A null storage is allowed. The stored picture of the kind comes first, then the one for the
// template resource; the scale comes from IconResource in both cases.
std::optional<SlotIcon> ObjectiveIcon(TARGET_TYPE type, int32_t color,
                                      const PlatformItemsStorageSO* storage) {
  std::optional<SlotIcon> icon = IconResource(type, color);
  if (!icon) return std::nullopt;
  ITEM_TYPE kind = IconKind(type, color);
  std::optional<std::string> stored =
      storage && kind != ITEM_TYPE::NONE ? storage->FindSpriteByItemType(kind) : std::nullopt;
  // The right side reads the resource name out of the field it is about to overwrite.
  icon->picture = stored ? *stored : PictureForTemplate(icon->picture);
  return icon;
}

}  // namespace game
