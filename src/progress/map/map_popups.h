#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace progress {

inline constexpr const char* kLevelPopup = "LevelPopup";
inline constexpr const char* kLifePopup = "LifePopup";
inline constexpr const char* kShopPopupMap = "ShopPopupMap";

// The level popup: its panel, texts, stars, cake, booster slots ("Booster1" ... "Booster3"),
// "PlayButton" and "CloseButton", run by UILevelPopup.
engine::GameObject* BuildLevelPopup(engine::Transform* parent);
// The life popup: the lives, the next life's time, "RecoveryButton" and "CloseButton".
engine::GameObject* BuildLifePopup(engine::Transform* parent);
// Registers both templates (and the start-of-level booster popups they open).
void RegisterMapPopupTemplates();

}  // namespace progress
