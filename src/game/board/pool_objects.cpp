/*
 * Keeps one PoolObjects component registered: instance() creates its object when the reference is
 * empty, and Awake fills that reference.
 */
#include "game/board/pool_objects.h"

#include "engine/game_object.h"
#include "engine/object.h"
#include "game/board/board_templates.h"

namespace game {

namespace {
engine::Ref<PoolObjects>& Instance() {
  static engine::Ref<PoolObjects> instance;
  return instance;
}
}  // namespace

PoolObjects* PoolObjects::instance() {
  if (!Instance()) {
    engine::GameObject* holder = engine::GameObject::Create("PoolObjects");
    holder->AddComponent<PoolObjects>();
  }
  return Instance().get();
}

void PoolObjects::Awake() {
  // A second component destroys its own object here, before it can replace the registered one.
  if (Instance() && Instance().get() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  Instance() = this;
  circleEffect = kCircleEffectTemplate;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

}  // namespace game
