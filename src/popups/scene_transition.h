#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace popups {

// A fading change to one scene, set on the button or popup that leads there.
class SceneTransition : public engine::Component {
 public:
  std::string scene = "<Insert scene name>";
  float duration = 1.0f;
  engine::Color color = engine::Color::black();

  void PerformTransition();
};

}  // namespace popups
