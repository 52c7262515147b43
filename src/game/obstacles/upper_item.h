#pragma once

namespace game {

class Item;
class Node;

namespace obstacles {

// What lies above a cell for a climbing gingerbread: the piece it would change places with, a
// piece standing in the way (the gingerbread itself when nothing movable is above), or nothing
// because the walk left the board at the top.
struct UpperLook {
  Item* piece = nullptr;
  bool offBoard = false;
};

UpperLook LookUp(const Node& cell);

}  // namespace obstacles
}  // namespace game
