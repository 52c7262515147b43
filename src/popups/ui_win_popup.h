#pragma once

#include <cstdint>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "popups/level_flow.h"

namespace game {
class Board;
}

namespace popups {

// The win popup: the level, the stars shown one by one, the score and the coin bonus, then the
// button that leads on to the next level.
class UIWinPopup : public engine::Component {
 public:
  static constexpr float kBeforeStars = 1.7f;
  static constexpr float kBetweenStars = 0.5f;
  static constexpr float kBeforeInterstitial = 1.0f;
  static constexpr float kBeforeButtons = 1.0f;

  engine::Ref<engine::Text> levelText, scoreText, bonusText, buttonText;
  engine::Ref<engine::Image> cake, star1, star2, star3;
  engine::Ref<engine::GameObject> buttonRow;
  LevelFlow flow;

  void Start() override;
  engine::Routine ShowStars();
  // The button: the next level (the same one after the last level).
  void MapAutoPopup();
  void ShareOnFacebook();

 private:
  engine::Ref<game::Board> board_;
  int32_t level_ = 0;
};

}  // namespace popups
