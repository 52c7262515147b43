/*
 * WaffleExplode reads the piece still standing in the cell, so it must run before that piece is
 * removed. A WAFFLE_3 needs three hits and is collected three times, going to WAFFLE_2, WAFFLE_1
 * and then nothing.
 */
#include "engine/game_object.h"
#include "engine/render.h"
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/configure.h"
#include "game/item_kinds.h"

// A waffle under a destroyed cookie, breaker or rainbow loses one layer; each layer counts once.

namespace game {

namespace {

bool HitsWaffle(ITEM_TYPE kind) {
  return IsCookie(kind) || IsBreaker(kind) || IsRainbow(kind);
}

}  // namespace

void Node::WaffleExplode() {
  Waffle* hit = waffle.get();
  if (!hit || !item || !HitsWaffle(item->type)) return;
  board->PlaySound("WaffleExplodeAudio");
  // Collected before the type changes or the object goes, so CollectWaffle gets the layer as it
  // was hit.
  board->CollectWaffle(hit);
  if (hit->type == WAFFLE_TYPE::WAFFLE_1) {
    engine::GameObject::Destroy(hit->gameObject());
    waffle = nullptr;
    return;
  }
  // WAFFLE_1 has returned above, so what is not WAFFLE_3 here steps down to WAFFLE_1.
  hit->type = hit->type == WAFFLE_TYPE::WAFFLE_3 ? WAFFLE_TYPE::WAFFLE_2 : WAFFLE_TYPE::WAFFLE_1;
  std::string picture = hit->type == WAFFLE_TYPE::WAFFLE_2 ? Configure::Waffle2() : Configure::Waffle1();
  if (auto* sprite = hit->gameObject()->GetComponent<engine::SpriteRenderer>()) sprite->sprite = picture;
}

}  // namespace game
