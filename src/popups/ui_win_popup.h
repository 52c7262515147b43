#pragma once

#include <cstdint>
#include <functional>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

namespace game {
class Board;
}

namespace popups {

class SceneTransition;

// The win popup: the level, the stars shown one by one, the score and the coin bonus, then the
// button that leads to the map, which opens the next level's popup. The life spent on the level
// comes back.
class UIWinPopup : public engine::Component {
 public:
  static constexpr float kBeforeStars = 1.7f;
  static constexpr float kBetweenStars = 0.5f;
  static constexpr float kBeforeInterstitial = 1.0f;
  static constexpr float kBeforeButtons = 1.0f;
  // The review prompt's check after the level (Part of the rate-us flow): its count and delay.
  static constexpr int32_t kReviewCheck = 1;
  static constexpr float kReviewCheckDelay = 1.5f;

  engine::Ref<engine::Text> levelText, scoreText, bonusText, buttonText;
  engine::Ref<engine::Image> cake, star1, star2, star3;
  engine::Ref<engine::GameObject> buttonRow;
  // The continue button's change to the map.
  engine::Ref<SceneTransition> toMap;

  void Start() override;
  engine::Routine ShowStars();
  // The continue button: the map will open the next level's popup.
  void MapAutoPopup();
  void ShareOnFacebook();
  // The social share the share button starts; given by the social part of the game.
  static inline std::function<void()> socialShare;

 private:
  engine::Ref<game::Board> board_;
  int32_t level_ = 0;
  bool leaving_ = false;
};

}  // namespace popups
