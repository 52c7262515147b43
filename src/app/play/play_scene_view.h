#pragma once

#include "engine/component.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace app {

// Keeps the play scene framed on any screen: the camera widens its view on screens narrower
// than the 540 x 960 portrait one so a full-width board never loses its sides, and the
// background keeps its proportions while covering everything the camera shows.
class PlaySceneView : public engine::Component {
 public:
  engine::Camera* camera = nullptr;
  engine::SpriteRenderer* background = nullptr;
  // The background picture's own width over its height.
  float backgroundAspect = 1;

  void Fit();
  void Update() override { Fit(); }
};

}  // namespace app
