#pragma once

// The loading canvas ("Prefabs/LoadingCanvas"): one colour over the whole screen and over every
// other canvas, kept across scene loads. A scene change fades it in, loads the scene under it
// and fades it out again; while it lies there it takes every tap, so nothing under it can be
// pressed twice.

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Image;
}

namespace popups {

class Transition : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/LoadingCanvas";
  // Drawn over every other canvas.
  static constexpr int kSortingOrder = 1000;
  static constexpr float kRemoveAfterSeconds = 0.25f;
  static constexpr float kAutoHideFadeSeconds = 0.15f;

  // Made as a cover at start-up: fully opaque while `isShow` holds, then it fades out quickly
  // and removes itself.
  bool isAutoHide = false;
  bool isShow = false;
  engine::Ref<engine::Image> fade;

  // Fades in over half of `duration`, loads `scene` at the end of that frame, holds for
  // `waiting` seconds, fades out over the other half and is removed a moment later.
  static void LoadLevel(const std::string& scene, float duration, engine::Color color, float waiting);
  // The same fade without a scene change.
  static void ShowLoadingScreen(float duration, engine::Color color, float waiting);
  // A cover made at start-up (isAutoHide, isShow set); its owner clears isShow to lift it.
  static Transition* CreateCover(engine::Color color);
  // A scene change or a cover lies over the screen now.
  static bool IsRunning();

  void Update() override;

 private:
  static Transition* Create(engine::Color color);
  engine::Routine Fade(std::string scene, float duration, float waiting);
  void SetAlpha(float alpha);

  bool hiding_ = false;
};

// Registers the loading canvas's template (again is harmless).
void RegisterTransitionTemplate();

}  // namespace popups
