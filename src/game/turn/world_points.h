#pragma once

#include "engine/math.h"

namespace engine {
class GameObject;
}

namespace game {

// The world point at which an object is seen: for an interface element (laid out in canvas
// units) the world point under its centre through the main camera, for anything else its
// position. Flying copies and stars travel between the board and the bars by these points.
engine::Vector3 WorldPointOf(const engine::GameObject& object);

// The world point at the top centre of what the main camera shows (the origin without a camera).
engine::Vector3 TopOfView();

}  // namespace game
