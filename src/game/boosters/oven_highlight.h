#pragma once

// The highlight of a cell picked with the oven: a child object "BoosterActive" of the cell.

namespace game {

class Node;

void AddOvenHighlight(Node& cell);
void RemoveOvenHighlight(Node& cell);
bool HasOvenHighlight(const Node& cell);

}  // namespace game
