/*
 * ObstacleExplosion picks the sound and effect by the piece's current type, so it has to run
 * before that type is changed.
 */
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/breakers/breaker_effects.h"
#include "game/configure.h"
#include "game/item_kinds.h"

// The sounds and effects of destroyed obstacles and collectibles.

namespace game {

// Returns false, with nothing played, for kinds outside these five groups, such as plain cookies;
// the result tells the caller whether the piece was dealt with here.
bool Item::ObstacleExplosion() {
  if (game::IsMarshmallow(type))
    MarshmallowExplosion();
  else if (game::IsChocolate(type))
    ChocolateExplosion();
  else if (game::IsRockCandy(type))
    RockCandyExplosion();
  else if (game::IsGingerbread(type))
    GingerbreadExplosion();
  else if (game::IsCollectible(type))
    CollectibleExplosion();
  else
    return false;
  return true;
}

void Item::MarshmallowExplosion() {
  board->PlaySound("MarshmallowExplodeAudio");
  PlayEffect(Configure::MarshmallowExplosionEffect(), transform().position(), color);
}

void Item::ChocolateExplosion() {
  board->PlaySound("ChocolateExplodeAudio");
  PlayEffect(Configure::ChocolateExplosionEffect(), transform().position(), color);
}

// Rock candy borrows the cookie burst of its own colour, as gingerbread does below, so color must
// still be the piece's own.
void Item::RockCandyExplosion() {
  board->PlaySound("RockCandyExplodeAudio");
  PlayEffect(Configure::CookieExplosion(color), transform().position(), color);
}

void Item::GingerbreadExplosion() {
  board->PlaySound("GingerbreadExplodeAudio");
  PlayEffect(Configure::CookieExplosion(color), transform().position(), color);
}

// Sound without a burst effect.
void Item::CollectibleExplosion() {
  board->PlaySound("CollectibleExplodeAudio");
}

}  // namespace game
