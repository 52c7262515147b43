#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// 2D colliders for pointer hit tests in world space (no physics simulation).
class Collider2D : public Component {
 public:
  Vector2 offset;
  virtual bool OverlapPoint(Vector2 world) const = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};  // scaled by the transform's world scale
  bool OverlapPoint(Vector2 world) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;  // scaled by the larger world scale axis
  bool OverlapPoint(Vector2 world) const override;
};

class Physics2D {
 public:
  // The active collider containing the point; the latest created wins a tie.
  static Collider2D* OverlapPoint(Vector2 world);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 world);
};

}  // namespace engine
