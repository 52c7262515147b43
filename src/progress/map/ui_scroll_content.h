#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {
class Image;
}

namespace progress {

// The map's scrolled content: the background pictures one above the other, the road and the
// level buttons. When it starts it takes the size of its pictures (plus a margin at the top).
class UIScrollContent : public engine::Component {
 public:
  static constexpr float kTopMargin = 400;

  std::vector<engine::Ref<engine::Image>> images;
  engine::Vector2 size;  // canvas units; the content's origin is its bottom edge's centre

  void Start() override;
  // The height of the pictures plus the margin.
  float ContentHeight() const;
};

}  // namespace progress
