#pragma once

// Where the popups get rewarded videos from. The ad manager will stand behind this; until it
// exists the simulated source has no video ready, so the video buttons do nothing.

#include <functional>
#include <memory>

namespace popups {

class RewardedVideoSource {
 public:
  virtual ~RewardedVideoSource() = default;
  // A video can be shown now.
  virtual bool IsReady() const = 0;
  // Shows a video; `onDone` is told once, when it ends, whether it earned its reward.
  virtual void Show(std::function<void(bool rewarded)> onDone) = 0;
};

// The stand-in while there is no ad manager: never ready; asked to show anyway it ends at once
// without a reward.
class NoRewardedVideo : public RewardedVideoSource {
 public:
  bool IsReady() const override { return false; }
  void Show(std::function<void(bool rewarded)> onDone) override;
};

// The source the popups use when they are not given one: the one set below, else the stand-in.
std::shared_ptr<RewardedVideoSource> DefaultRewardedVideoSource();
// The ad manager (or a test) puts its source in; null goes back to the stand-in.
void SetDefaultRewardedVideoSource(std::shared_ptr<RewardedVideoSource> source);

// Shows a video of `source` and tells `onDone` on the main thread, in a frame after the video
// ended, whatever thread the source ends it on: a reward changes the game, which only the main
// thread may touch.
void ShowRewardedVideo(RewardedVideoSource& source, std::function<void(bool rewarded)> onDone);

}  // namespace popups
