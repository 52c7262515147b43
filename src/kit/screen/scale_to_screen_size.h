#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class SpriteRenderer;
}

namespace NimboKit {

// Stretches a sprite over the whole view of the main camera.
class ScaleToScreenSize : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> sr;

  void Awake() override;
  void Start() override;
};

}  // namespace NimboKit
