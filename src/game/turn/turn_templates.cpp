/*
 * Registers a factory under the configured gold star name; each instantiation builds a new sprite
 * object under the parent it is handed.
 */
#include "game/turn/turn_templates.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "game/board/board_templates.h"
#include "game/configure.h"
#include "game/turn/draw_layers.h"

namespace game {

namespace {
constexpr float kStarSize = 0.8f;
}  // namespace

void RegisterTurnTemplates() {
  const std::string name = Configure::StarGold();
  // The name is captured by value because the factory runs after this function's local is gone.
  engine::Resources::RegisterTemplate(name, [name](engine::Transform* parent) {
    engine::GameObject* star = engine::GameObject::Create("StarGold", parent);
    auto* sprite = star->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = PictureForTemplate(name);
    sprite->size = {kStarSize, kStarSize};
    sprite->sortingLayer = kOnTopUiSortingLayer;
    return star;
  });
}

}  // namespace game
