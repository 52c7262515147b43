#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {
class PopupOpenerBase;
}

namespace progress {

class MapScrollView;

// The level map (the object "MapScene"): the scrolling content with a button per level, the
// coin and star labels, the buttons of the popups around it, "back to my level", and the back
// key. Arriving from a level it opens the next (or the same) level's popup by itself.
class MapScene : public engine::Component {
 public:
  // The popup on arrival opens this long after the map starts, and its tutorial as long after.
  static constexpr float kAutoPopupDelay = 0.5f;

  engine::Ref<game::PopupOpenerBase> levelPopup, shopPopup, lifePopup, dailyRewardsPopup, luckySpinPopup,
      packagePopup, mapSettingsPopup;
  engine::Ref<engine::Text> coinText, starText;
  engine::Ref<engine::GameObject> foundTarget;
  engine::Ref<engine::GameObject> levels;
  engine::Ref<MapScrollView> scrollContent;
  float canvasHeight = 0;

  void CoinButtonClick();
  void LifeButtonClick();
  void DailyRewardsButtonClick();
  void LuckySpinButtonClick();
  void PackageButtonClick();
  void MapSettingsButtonClick();
  void FoundTargetButtonClick();
  void InviteFriendClick();
  void RequestFriendClick();
  void UpdateCoinAmountLabel();
  // The current level's button in the content, or the zero vector when there is none.
  engine::Vector3 TargetPosition() const;
  void ButtonClickAudio();

  // The star label: the stars of levels 1 ... opened, a slash, three per level ("25/36").
  static std::string StarTotalText();
  // The open map, or null outside the map scene.
  static MapScene* Current();

  void Start() override;
  void Update() override;

 private:
  engine::Routine LevelPopupOnArrival();
  // Opens the popup unless an object of one of these names is open.
  void OpenUnlessOpen(game::PopupOpenerBase* opener, std::initializer_list<std::string_view> openNames,
                      std::string_view what);
  void BackKey();
  void ShowFoundTarget();
};

}  // namespace progress
