#include "popups/rewarded_video_source.h"

#include "engine/debug.h"

namespace popups {

void NoRewardedVideo::Show(std::function<void(bool rewarded)> onDone) {
  engine::Debug::Log("no rewarded video is ready");
  if (onDone) onDone(false);
}

std::shared_ptr<RewardedVideoSource> DefaultRewardedVideoSource() {
  static const std::shared_ptr<RewardedVideoSource> none = std::make_shared<NoRewardedVideo>();
  return none;
}

}  // namespace popups
