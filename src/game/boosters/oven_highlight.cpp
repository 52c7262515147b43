/*
 * Keeps the mark only in the scene tree: a lookup by child name decides whether a cell has one, so
 * there is no flag to keep in step.
 */
#include "game/boosters/oven_highlight.h"

#include "engine/game_object.h"
#include "game/board/node.h"

namespace game {

namespace {

constexpr const char* kHighlight = "BoosterActive";

engine::GameObject* FindHighlight(const Node& cell) {
  for (engine::Transform* child : cell.transform().children()) {
    engine::GameObject* object = child->gameObject();
    if (object->name == kHighlight && !object->isDestroyed()) return object;
  }
  return nullptr;
}

}  // namespace

void AddOvenHighlight(Node& cell) {
  // Picking a marked cell again adds no second child.
  if (!FindHighlight(cell)) engine::GameObject::Create(kHighlight, &cell.transform());
}

void RemoveOvenHighlight(Node& cell) {
  if (engine::GameObject* highlight = FindHighlight(cell)) {
    // Unhooked first, so a lookup right after this finds nothing, whenever the object itself goes.
    highlight->transform().SetParent(nullptr, false);
    engine::GameObject::Destroy(highlight);
  }
}

bool HasOvenHighlight(const Node& cell) {
  return FindHighlight(cell) != nullptr;
}

}  // namespace game
