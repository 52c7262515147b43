/*
 * Connects the popups and the board to the ad manager, which is looked up at each call rather than
 * stored.
 */
#include "ads/manager_rewarded_video_source.h"

#include <string>
#include <utility>

#include "ads/ad_networks_manager_conts.h"
#include "game/board/board.h"

namespace AdNetworks {

bool ManagerRewardedVideoSource::IsReady() const {
  AdNetworksManager* manager = AdNetworksManager::Current();
  return manager && manager->RewardedVideoLoaded("");
}

void ManagerRewardedVideoSource::Show(std::function<void(bool rewarded)> onDone) {
  AdNetworksManagerConts::ShowRewardedVideo(std::move(onDone));
}

// The hooks can be set before a manager exists: until then a request does nothing. They capture
// nothing, so they impose no lifetime on other objects.
void ConnectBoardToAds(game::Board& board) {
  board.hooks.requestInterstitial = [](std::string_view unit) {
    if (AdNetworksManager* manager = AdNetworksManager::Current())
      manager->ShowInterstitial(std::string(unit));
  };
  board.services.showInterstitial = [] {
    if (AdNetworksManager* manager = AdNetworksManager::Current()) manager->ShowInterstitial();
  };
}

}  // namespace AdNetworks
