#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace NimboKit {

// Marks an object that the screen scaler leaves as it is.
class ScreenScalerIgnore : public engine::Component {};

// One per run: on screens narrower than 9:16 it widens every camera's view so the 9:16 width
// stays in view, once per camera, on every scene load. (The engine's canvases always show the
// whole 540 x 960 reference, so they need no match-factor change.)
class ScreenScaler : public engine::Component {
 public:
  static ScreenScaler* instance() { return _instance; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ScaleAll();

 private:
  bool IsScaled(const engine::GameObject* object);

  static inline ScreenScaler* _instance = nullptr;
  std::vector<engine::Ref<engine::GameObject>> _listScaled;
  int sceneListener_ = -1;
};

}  // namespace NimboKit
