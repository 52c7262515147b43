/*
 * Keeps a tree of transforms linked and converts between local and world placement. No world value
 * is stored: reads walk up the parents, so moving a parent moves everything below it without an
 * update pass. A transform's parent_ and its entry in that parent's children_ must change
 * together, since the sibling methods look themselves up in that list. The order of children_ is
 * both the sibling index and the search order of Find.
 */
#include "engine/transform.h"

#include <algorithm>

#include "engine/game_object.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  // Names may repeat among siblings, so a match whose subtree lacks the rest of the path doesn't
  // end the search. For "a/b" with two children named "a", the second is tried when the first has
  // no "b".
  for (Transform* child : children_) {
    if (child->gameObject()->name != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  // Rotating keeps the other siblings in order: moving A in [A, B, C] gives [B, C, A].
  std::rotate(it, it + 1, siblings.end());
}

void Transform::SetAsFirstSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  std::rotate(siblings.begin(), it, it + 1);
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition;
  Vector3 parentPosition, parentScale;
  parent_->WorldPlacement(parentPosition, parentScale);
  return parentPosition + parentScale.Scaled(localPosition);
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale;
  return parent_->lossyScale().Scaled(localScale);
}

// Both in one walk up the chain, by the same operations as position() and lossyScale().
void Transform::WorldPlacement(Vector3& position, Vector3& scale) const {
  if (!parent_) {
    position = localPosition;
    scale = localScale;
    return;
  }
  // Fills both with the parent's values. Position must come before scale, because the offset is
  // stretched by the parent's scale alone: parent x 10 and scale 2, local x 3 and scale 4, give x
  // 16 and scale 8.
  parent_->WorldPlacement(position, scale);
  position = position + scale.Scaled(localPosition);
  scale = scale.Scaled(localScale);
}

void Transform::SetPosition(Vector3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vector3 parentPosition, parentScale;
  parent_->WorldPlacement(parentPosition, parentScale);
  Vector3 offset = world - parentPosition;
  // An axis the parent scales to 0 can't be inverted, so its local value becomes 0 and the object
  // sits at the parent's coordinate there.
  auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  localPosition = {divide(offset.x, parentScale.x), divide(offset.y, parentScale.y),
                   divide(offset.z, parentScale.z)};
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // Parenting to itself or a descendant would close a loop, and the walks up the parents would
  // never end.
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
  // World placement and active state are read before the links change, as both can depend on the
  // old parent.
  Vector3 world = position();
  Vector3 worldScale = lossyScale();
  bool wasActive = gameObject_->activeInHierarchy();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  gameObject_->OnParentChanged(wasActive);
  if (worldPositionStays) {
    SetPosition(world);
    if (parent_) {
      Vector3 parentScale = parent_->lossyScale();
      auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
      localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                    divide(worldScale.z, parentScale.z)};
    } else {
      localScale = worldScale;
    }
  }
}

}  // namespace engine
