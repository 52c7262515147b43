#pragma once

#include <functional>

#include "popups/rewarded_video_source.h"

namespace game {
class Board;
}

namespace AdNetworks {

// The popups' rewarded videos (boosters, the lose popup's continue, the shop's coins) from the
// ad manager's default rewarded unit, as its companion offers them.
class ManagerRewardedVideoSource : public popups::RewardedVideoSource {
 public:
  bool IsReady() const override;
  void Show(std::function<void(bool rewarded)> onDone) override;
};

// The play scene's interstitials: "midgame" after a cascade, the default unit after the end
// popup. The intervals decide whether one shows.
void ConnectBoardToAds(game::Board& board);

}  // namespace AdNetworks
