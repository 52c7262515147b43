#include "popups/rewarded_video_source.h"

#include <utility>

#include "engine/debug.h"
#include "kit/threading/all_in_one_main_thread_dispatcher.h"

namespace popups {

void NoRewardedVideo::Show(std::function<void(bool rewarded)> onDone) {
  engine::Debug::Log("no rewarded video is ready");
  if (onDone) onDone(false);
}

namespace {
std::shared_ptr<RewardedVideoSource>& CurrentSource() {
  static std::shared_ptr<RewardedVideoSource> current;
  return current;
}
}  // namespace

std::shared_ptr<RewardedVideoSource> DefaultRewardedVideoSource() {
  static const std::shared_ptr<RewardedVideoSource> none = std::make_shared<NoRewardedVideo>();
  const std::shared_ptr<RewardedVideoSource>& current = CurrentSource();
  return current ? current : none;
}

void SetDefaultRewardedVideoSource(std::shared_ptr<RewardedVideoSource> source) {
  CurrentSource() = std::move(source);
}

void ShowRewardedVideo(RewardedVideoSource& source, std::function<void(bool rewarded)> onDone) {
  // The dispatcher exists before the source can answer: made here, on the main thread.
  AdNetworks::AllInOneMainThreadDispatcher::instance();
  // Moved, never copied, on the source's thread: what it holds may only be counted on the main
  // thread.
  source.Show([onDone = std::move(onDone)](bool rewarded) mutable {
    AdNetworks::AllInOneMainThreadDispatcher::Enqueue([done = std::move(onDone), rewarded] {
      if (done) done(rewarded);
    });
  });
}

}  // namespace popups
