#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace progress {

inline constexpr const char* kMapSettingsPopup = "MapSettingsPopup";

// The map's settings ("MapSettingsPopup(Clone)"): the sound and music switches, the language
// row, the privacy row (filled by the consent part while its rules apply) and "CloseButton".
engine::GameObject* BuildMapSettingsPopup(engine::Transform* parent);

}  // namespace progress
