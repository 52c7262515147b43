#pragma once

#include "engine/component.h"
#include "engine/routine.h"

namespace app {

// The way on from the splash: each time the splash scene loads, the first-launch opener decides
// whether level 1 starts at once, and otherwise, once the splash's loading bar is full, the map
// fades in. Call once before the first scene loads.
void StartGameAfterSplash();

// Waits for the splash's loading bar and the first-launch opener's decision, then fades to the
// map (unless the opener leads to level 1 itself).
class SplashToMap : public engine::Component {
 public:
  static constexpr float kFullBarSeconds = 0.3f;
  static constexpr float kFadeSeconds = 0.8f;

  void Start() override { StartCoroutine(WaitForLoading()); }

 private:
  engine::Routine WaitForLoading();
};

}  // namespace app
