#pragma once

// The popup that sells a booster: two packages for coins, one package for a rewarded video.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "game/enums.h"
#include "game/turn/popup_interfaces.h"
#include "popups/rewarded_video_source.h"

namespace popups {

// The template name of a booster's purchase popup ("RowBoosterPopup"); empty for NONE.
std::string_view BoosterPopupName(game::BOOSTER_TYPE booster);

class UIBoosterPopup : public engine::Component {
 public:
  // Taps on the buy buttons within this time after one are ignored.
  static constexpr float kClickGuardSeconds = 1.0f;

  game::BOOSTER_TYPE booster = game::BOOSTER_TYPE::NONE;
  engine::Ref<engine::Text> cost1, cost2;
  // The number of boosters each package grants.
  engine::Ref<engine::Text> amount1, amount2;
  bool clicking = false;
  engine::Ref<game::PopupOpenerBase> shopPopup;
  std::shared_ptr<RewardedVideoSource> rewardedVideo = DefaultRewardedVideoSource();
  // Told when a start-of-level booster was bought while the level popup is open (which then
  // selects it).
  std::function<void(game::BOOSTER_TYPE booster)> onBeginBoosterBought;

  void Start() override;
  // Package 1 or 2 for its price in coins, package 3 (the video's reward) for nothing. Without
  // enough coins the coin shop opens instead and nothing changes.
  void BuyButtonClick(int32_t package);
  void RewardedClick();
  void CloseButtonClick();
  // Adds the package's boosters to the stock (which is empty whenever this popup can open).
  void SaveBoosterAmount(int32_t amount);
  void ButtonClickAudio();

 private:
  void Buy(int32_t package);
  void ActivateBought();
  void CloseBeginBoosterPopup();
  engine::Routine ReleaseClickGuard();
};

}  // namespace popups
