/*
 * Runs one level button, from its look to its tap. Start derives the level from the button's place
 * among its siblings, compares it with the highest opened level and sets the picture, stars and
 * marker to match. A tap loads the level, opens its popup and starts a delayed tutorial, relying
 * on the level and status that Start stored.
 */
#include "progress/map/ui_level.h"

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/turn/level_result.h"
#include "game/turn/popup_interfaces.h"
#include "popups/popup.h"
#include "popups/waiting_for_player.h"
#include "progress/game_data.h"
#include "progress/map/map_layout.h"
#include "progress/map/map_tutorial.h"

namespace progress {

// With level 12 the highest opened, 11 is OPENED, 12 is CURRENT and 13 is LOCKED.
game::MAP_LEVEL_STATUS UILevel::StatusOf(int32_t level, int32_t openedLevel) {
  if (level == openedLevel) return game::MAP_LEVEL_STATUS::CURRENT;
  return level < openedLevel ? game::MAP_LEVEL_STATUS::OPENED : game::MAP_LEVEL_STATUS::LOCKED;
}

void UILevel::Start() {
  // Child 0 is the road, so the first button gets 1. Inserting another child before the buttons
  // would renumber them.
  level = transform().GetSiblingIndex();
  if (engine::Text* text = number.get()) text->text = std::to_string(level);
  GameData& data = game::TheGameData();
  int32_t openedLevel = data.GetOpendedLevel();
  status = StatusOf(level, openedLevel);
  engine::Image* picture = background.get();
  switch (status) {
    case game::MAP_LEVEL_STATUS::CURRENT:
      if (picture) picture->sprite = currentBackgroundSprite;
      // The last level stays current once it is won; then it shows its stars.
      if (level == game::Configure::instance().maxLevel) {
        ShowStars(data.GetLevelStar(level));
      } else {
        ShowStars(-1);
      }
      PlaceMarker();
      break;
    case game::MAP_LEVEL_STATUS::OPENED:
      if (picture) picture->sprite = openedBackgroundSprite;
      ShowStars(data.GetLevelStar(level));
      break;
    case game::MAP_LEVEL_STATUS::LOCKED:
      if (picture) picture->sprite = lockedBackgroundSprite;
      if (engine::Button* tappable = button.get()) tappable->SetEnabled(false);
      ShowStars(-1);
      break;
  }
}

// -1 hides the stars; 0 ... 3 shows that many gold and the rest grey.
void UILevel::ShowStars(int32_t stars) {
  engine::Ref<engine::Image> shown[] = {star1, star2, star3};
  for (int32_t k = 0; k < 3; ++k) {
    engine::Image* star = shown[k].get();
    if (!star) continue;
    star->gameObject()->SetActive(stars >= 0);
    // With zero stars the sprites are left alone, so the grey look comes from the picture each
    // star was built with.
    if (stars > 0) star->sprite = k < stars ? starGoldSprite : starGreySprite;
  }
}

void UILevel::PlaceMarker() {
  engine::GameObject* marker = engine::GameObject::Find("Person");
  if (!marker) return;
  // Sharing the button's parent puts both in the same coordinates, so the button's local position
  // can be used directly.
  marker->transform().SetParent(transform().parent(), false);
  engine::Vector3 at = transform().localPosition + engine::Vector3{0, map_layout::kMarkerRise, 0};
  marker->transform().localPosition = at;
  // Endless Yoyo loops move the marker up and back, a second each way.
  engine::tween::LocalMove(marker->transform(), at + engine::Vector3{0, map_layout::kMarkerBob, 0}, 1.0f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void UILevel::LevelClick() {
  popups::PlayCue("ButtonClickAudio");
  // Status is LOCKED until Start has run, so an earlier tap plays the sound and goes no further.
  if (status == game::MAP_LEVEL_STATUS::LOCKED) return;
  game::LevelLoader& loader = game::LevelLoader::instance();
  loader.level = level;
  // The level number must be set before loading. If the load fails, neither the popup nor the
  // tutorial appears.
  if (!loader.LoadLevel()) return;
  if (game::PopupOpenerBase* opener = levelPopup.get()) opener->OpenPopup();
  ShowHelp(level);
}

void UILevel::ShowHelp(int32_t chosenLevel) {
  StartCoroutine(MapTutorial(chosenLevel));
}

engine::Routine UILevel::MapTutorial(int32_t chosenLevel) {
  // Held until the coroutine ends, which covers both the delay and the call that shows the
  // tutorial.
  popups::SequenceHold hold;
  co_await engine::WaitForSeconds{kTutorialDelay};
  ShowMapTutorial(chosenLevel);
}

}  // namespace progress
