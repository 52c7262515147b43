#pragma once

#include "engine/component.h"
#include "engine/routine.h"

namespace app {

// The game binary's way on from the splash until the level map exists: once the splash's
// loading bar is full, level 1's play scene opens. Call once before the first scene loads.
void PlayFirstLevelAfterSplash();

// Waits for the splash's loading bar in the same scene, then loads level 1 and its play scene.
class SplashToPlay : public engine::Component {
 public:
  void Start() override { StartCoroutine(WaitForLoading()); }

 private:
  engine::Routine WaitForLoading();
};

}  // namespace app
