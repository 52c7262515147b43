#include "engine/game_object.h"
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/breakers/breaker_effects.h"
#include "game/configure.h"

namespace game {

// The cage takes the hit meant for its piece: it breaks, and the piece may be hit again once
// its destroying flag clears. The break itself is needed now, or a caged piece in a line would
// keep the cascade finding that line forever.
void Node::CageExplode() {
  Cage* broken = cage.get();
  if (!broken) return;
  board->hooks.CageBroken(i, j, broken->type, "hit");
  if (item) PlayEffect(Configure::CookieExplosion(item->color), broken->transform().position(), item->color);
  board->CollectCage(broken);
  board->PlaySound("CageExplodeAudio");
  engine::GameObject::Destroy(broken->gameObject());
  cage = nullptr;
  if (item) item->ResetDestroying();
}

}  // namespace game
