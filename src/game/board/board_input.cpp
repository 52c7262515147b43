#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "game/board/board.h"
#include "game/configure.h"

// The board's share of a move: a press on a piece starts its drag, a release over a piece ends
// it. The piece itself recognises the gesture (Item::Update).

namespace game {

namespace {

Item* ItemUnderPointer(engine::Vector3 world) {
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y});
  return hit ? hit->gameObject()->GetComponent<Item>() : nullptr;
}

bool TutorialSwallowsTouch() {
  if (!Configure::instance().touchIsSwallowed) return false;
  engine::GameObject* help = engine::GameObject::Find("Help");
  return help && help->activeInHierarchy();
}

}  // namespace

void Board::HandleTouch() {
  if (state != GAME_STATE::WAITING_USER_SWAP || _lockSwap || isItemsSwap || moveLeft <= 0) return;
  if (TutorialSwallowsTouch()) return;
  if (engine::Input::GetMouseButtonDown()) {
    engine::Vector3 pointer = Item::GetMousePosition();
    Item* pressed = ItemUnderPointer(pointer);
    if (booster != BOOSTER_TYPE::NONE) {
      if (pressed) BoosterTouch(pressed);
      return;
    }
    if (pressed && pressed->Movable()) {
      pressed->SetDrag(true);
      pressed->mousePostion = pointer;
      pressed->deltaPosition = engine::Vector3::zero();
      // A new move begins: the gingerbread may take its turn again.
      movingGingerbread = generatingGingerbread = skipGenerateGingerbread = false;
    }
  }
  if (engine::Input::GetMouseButtonUp()) {
    if (Item* released = ItemUnderPointer(Item::GetMousePosition())) {
      released->SetDrag(false);
      released->swapDirection = engine::Vector3::zero();
    }
  }
}

}  // namespace game
