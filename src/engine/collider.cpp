/*
 * Answers which colliders contain a world point by testing every live, active object in turn. Each
 * shape applies its transform's world position and scale at the time of the call, so nothing is
 * cached between queries.
 */
#include "engine/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
  Vector3 center, scale;
  transform().WorldPlacement(center, scale);
  // Absolute values keep a mirrored object hittable: size 1 at scale -2 has a half width of 1.
  // Points on the edge count as inside.
  float halfW = std::abs(size.x * scale.x) / 2, halfH = std::abs(size.y * scale.y) / 2;
  float cx = center.x + offset.x * scale.x, cy = center.y + offset.y * scale.y;
  return std::abs(world.x - cx) <= halfW && std::abs(world.y - cy) <= halfH;
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
  Vector3 center, scale;
  transform().WorldPlacement(center, scale);
  float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
  float dx = world.x - (center.x + offset.x * scale.x), dy = world.y - (center.y + offset.y * scale.y);
  // Comparing squares avoids a square root.
  return dx * dx + dy * dy <= r * r;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world) {
  std::vector<Collider2D*> hits;
  for (const auto& object : World::Current().objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      auto* collider = ComponentAs<Collider2D>(component.get());
      if (collider && collider->enabled() && collider->OverlapPoint(world)) hits.push_back(collider);
    }
  }
  return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
  auto hits = OverlapPointAll(world);
  // Hits are gathered in world order, so the last one is the winner.
  return hits.empty() ? nullptr : hits.back();
}

}  // namespace engine
