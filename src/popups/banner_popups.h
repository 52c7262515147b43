#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace popups {

// A popup that is only a word or two in large letters ("Completed!", "+5 Moves", "Great!"). With
// `dims` the canvas behind it is dimmed; praise shows over the board in play, so it does not.
engine::GameObject* BuildBannerPopup(const std::string& name, engine::Transform* parent,
                                     const std::string& words, bool dims);

// The objectives of the level, as icons with their amounts.
engine::GameObject* BuildTargetPopup(engine::Transform* parent);

}  // namespace popups
