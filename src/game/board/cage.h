#pragma once

#include "engine/component.h"
#include "game/enums.h"

namespace game {

class Node;

// A cage over a cell's piece: the piece cannot move, and the first hit breaks the cage instead.
class Cage : public engine::Component {
 public:
  CAGE_TYPE type = CAGE_TYPE::NONE;
  // The cell's node is this object's parent, so it outlives the cage.
  Node* node = nullptr;
};

}  // namespace game
