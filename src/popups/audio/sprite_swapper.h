#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/render.h"

namespace popups {

// A switch button's icon: shows the disabled picture while swapped, the enabled one otherwise.
class SpriteSwapper : public engine::Component {
 public:
  std::string enabledSprite;
  std::string disabledSprite;
  bool m_swapped = false;
  engine::Ref<engine::Image> m_image;

  void SwapSprite();
};

}  // namespace popups
