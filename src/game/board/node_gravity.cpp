#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"

// Where a diagonal fill takes its piece from: up through empty passable cells, then the
// upper-left cell before the upper-right one. Pieces straight above already fell, so a cell
// straight above that holds a piece is never a source.

namespace game {

Node* Node::GetSourceNode() const {
  return FindSource(nullptr);
}

std::vector<engine::Vector3> Node::GetMovePath() const {
  std::vector<engine::Vector3> path;
  FindSource(&path);
  return path;
}

Node* Node::FindSource(std::vector<engine::Vector3>* path) const {
  if (path) path->push_back(Position());
  size_t mark = path ? path->size() : 0;
  Node* top = TopNeighbor();
  if (top && !top->item && top->CanGoThrough()) {
    if (Node* source = top->FindSource(path)) return source;
    if (path) path->resize(mark);  // nothing up there: forget the cells walked
  }
  if (Node* source = SourceFromDiagonal(TopLeftNeighbor(), path)) return source;
  return SourceFromDiagonal(TopRightNeighbor(), path);
}

Node* Node::SourceFromDiagonal(Node* diagonal, std::vector<engine::Vector3>* path) const {
  if (!diagonal) return nullptr;
  if (diagonal->item) return diagonal->item->Movable() ? diagonal : nullptr;
  if (!diagonal->CanGoThrough()) return nullptr;
  size_t mark = path ? path->size() : 0;
  if (Node* source = diagonal->FindSource(path)) return source;
  if (path) path->resize(mark);
  return nullptr;
}

}  // namespace game
