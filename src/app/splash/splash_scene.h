#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/tween.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace app {

// Builds the splash scene: a camera, a canvas with the candy background, the cookie, the
// game's name and a loading bar, and the SplashScene component that animates them in.
void BuildSplashScene();

// Runs the splash: fixes the frame rate and plays the intro. The scene is built in its final
// look; the intro starts everything hidden, fades and pops it in with tweens and, once the
// intro time is over, settles everything on that final look whatever the tweens did.
class SplashScene : public engine::Component {
 public:
  static constexpr float kIntroSeconds = 0.5f;
  static constexpr float kLoadingSeconds = 2.2f;

  struct Parts {
    engine::Image* background = nullptr;
    engine::Text* version = nullptr;
    engine::Image* rays = nullptr;
    engine::Image* glow = nullptr;
    engine::Image* cookie = nullptr;
    engine::Text* title = nullptr;
    engine::Text* titleShadow = nullptr;
    engine::Text* tagline = nullptr;
    engine::Image* loadingFill = nullptr;
    float loadingWidth = 0;  // of the full bar
  };
  Parts parts;

  // Loading progress in [0, 1]: the fill bar's share of the track.
  float loadingProgress() const { return loadingProgress_; }
  void SetLoadingProgress(float progress);

  // Keeps the background covering the screen and the version at its bottom; again whenever
  // the screen changes size.
  void FitToScreen();

  void Start() override;
  void Update() override { FitToScreen(); }

 private:
  engine::Routine Intro();
  void ShowStartLook();
  void ShowFinalLook();

  float loadingProgress_ = 1;
  engine::Vector3 titlePosition_;
  engine::Vector3 shadowPosition_;
  engine::Tween loading_;
  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
};

}  // namespace app
