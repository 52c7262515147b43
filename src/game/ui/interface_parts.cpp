/*
 * Builds interface objects in layers: AddChild makes and places an object, AddImage puts a picture
 * on one, and AddRoundedPanel nests two such pictures. Positions are local to the parent.
 */
#include "game/ui/interface_parts.h"

#include "engine/game_object.h"

namespace game {

engine::GameObject* AddChild(const std::string& name, engine::Transform& parent, engine::Vector2 position) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->transform().localPosition = {position.x, position.y, 0};
  return object;
}

engine::Image* AddImage(const std::string& name, engine::Transform& parent, const std::string& sprite,
                        engine::Vector2 size, engine::Vector2 position) {
  auto* image = AddChild(name, parent, position)->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->size = size;
  image->raycastTarget = false;
  return image;
}

engine::Image* AddRoundedPanel(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                               engine::Vector2 position, engine::Color face, float corner, float rimWidth) {
  engine::Image* rim = AddImage(name, parent, "", size, position);
  rim->color = kInterfaceRim;
  rim->cornerRadius = corner;
  // The face is inset on both sides, so a 540 x 136 panel with a rim of 5 gets a 530 x 126 face.
  // Keep rimWidth below half of each side, or the face's size is no longer positive.
  engine::Image* inner =
      AddImage("Face", rim->transform(), "", {size.x - 2 * rimWidth, size.y - 2 * rimWidth}, {0, 0});
  inner->color = face;
  // The smaller radius keeps the rim equally wide round the corners: 22 outside and a rim of 5
  // give 17 inside.
  inner->cornerRadius = corner - rimWidth;
  return rim;
}

}  // namespace game
