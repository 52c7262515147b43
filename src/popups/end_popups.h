#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace popups {

// The win and lose popups' objects: the panel with its texts, pictures and buttons, and the
// UIWinPopup or UILosePopup that runs it.
engine::GameObject* BuildWinPopup(engine::Transform* parent);
engine::GameObject* BuildLosePopup(engine::Transform* parent);

}  // namespace popups
