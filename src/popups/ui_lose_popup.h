#pragma once

#include <cstdint>

#include "engine/object.h"
#include "engine/render.h"
#include "popups/level_flow.h"

namespace popups {

// The lose popup in its first form: the score, the objectives still open, and a button to play
// the level again. Continuing for coins or a video and skipping come with the full popup.
class UILosePopup : public engine::Component {
 public:
  engine::Ref<engine::Text> levelText, scoreText;
  LevelFlow flow;

  void Start() override;
  void ReplayButtonClick();

 private:
  int32_t level_ = 0;
};

}  // namespace popups
