#pragma once

// The shop's popups, built in code: the map's shop and the play scene's shop.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace progress::shop {

engine::GameObject* BuildShopPopupMap(engine::Transform* parent);
engine::GameObject* BuildShopPopupPlay(engine::Transform* parent);
// Registers both (the play scene's replaces the popups' first form).
void RegisterShopPopupTemplates();

}  // namespace progress::shop
