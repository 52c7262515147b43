#pragma once

#include "engine/component.h"
#include "game/enums.h"

namespace game {

class Node;

// A waffle under a cell's piece, with one to three layers.
class Waffle : public engine::Component {
 public:
  WAFFLE_TYPE type = WAFFLE_TYPE::NONE;
  // The cell's node is this object's parent, so it outlives the waffle.
  Node* node = nullptr;
};

}  // namespace game
