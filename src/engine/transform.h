#pragma once

#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class GameObject;

// Position and scale in a parent chain. World position = parent's world position plus the
// parent's world scale times the local position; rotation is a local visual angle only.
class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}

  Vector3 localPosition;
  Vector3 localScale = Vector3::one();
  float localEulerZ = 0;  // degrees, drawing only

  GameObject* gameObject() const { return gameObject_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // Direct child by name, or a path of names separated by "/".
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;
  // position() and lossyScale() together, in one walk up the parents.
  void WorldPlacement(Vector3& position, Vector3& scale) const;
  bool IsChildOf(const Transform* ancestor) const;

  void SetParent(Transform* newParent, bool worldPositionStays = true);

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
