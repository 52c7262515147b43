/*
 * Adds up frame time since OnEnable; reaching lifetime switches the whole object off.
 */
#include "game/board/circle_effect.h"

#include "engine/game_object.h"
#include "engine/time.h"

namespace game {

void CircleEffect::Update() {
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ >= lifetime) gameObject()->SetActive(false);
}

}  // namespace game
