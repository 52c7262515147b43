#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "game/enums.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {
class PopupOpenerBase;
}

namespace progress {

// One level's button on the map (its object is named "Level12" and lies under "Levels"). Its
// level is its index among its siblings; opened levels show their stars, the current one carries
// the marker, locked ones take no taps.
class UILevel : public engine::Component {
 public:
  // The map tutorial shows this long after the level popup opened.
  static constexpr float kTutorialDelay = 0.5f;

  int32_t level = 0;
  game::MAP_LEVEL_STATUS status = game::MAP_LEVEL_STATUS::LOCKED;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Text> number;
  engine::Ref<engine::Image> star1, star2, star3;
  std::string openedBackgroundSprite, currentBackgroundSprite, lockedBackgroundSprite;
  std::string starGoldSprite, starGreySprite;
  engine::Ref<engine::Button> button;
  engine::Ref<game::PopupOpenerBase> levelPopup;

  void Start() override;
  void LevelClick();
  // Shows the map tutorial of `chosenLevel` half a second from now.
  void ShowHelp(int32_t chosenLevel);

  // The status of a level's button with `openedLevel` the highest opened.
  static game::MAP_LEVEL_STATUS StatusOf(int32_t level, int32_t openedLevel);

 private:
  void ShowStars(int32_t stars);
  void PlaceMarker();
  engine::Routine MapTutorial(int32_t chosenLevel);
};

}  // namespace progress
