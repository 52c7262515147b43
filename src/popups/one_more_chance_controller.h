#pragma once

// How many continues for a rewarded video a level attempt has ("continue_per_round", 99 or more
// for no limit), refilled when a level starts and on replay; and the flow of the countdown panel
// that offers one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/object.h"
#include "kit/singleton_mono.h"
#include "popups/rewarded_video_source.h"

namespace popups {

class OneMoreChancePanel;

class OneMoreChanceController : public SingletonMono<OneMoreChanceController> {
 public:
  static constexpr const char* kName = "OneMoreChanceController";
  static constexpr std::string_view REMOTE_KEY_CONTINUEPERROUND = "continue_per_round";
  // A setting of this or more means no limit; then this many chances are counted.
  static constexpr int32_t kInfiniteSetting = 99;
  static constexpr int32_t kInfiniteChances = 999;

  bool _isUseOneMoreChance = true;
  bool _isInfiniteChances = false;
  int32_t _chancesPerTry = 1;
  bool _isDebugMode = false;  // a chance needs no loaded video
  std::function<void()> _onChance, _onFail;
  engine::Ref<OneMoreChancePanel> _panel;
  int32_t chancesAvailable = 0;
  bool isLog = false;
  // Where the videos come from (the ad manager behind the game's rewarded-video source).
  std::shared_ptr<RewardedVideoSource> videos = DefaultRewardedVideoSource();

  bool isChanceAvailable() const;
  // A chance is left and a video can be shown now.
  bool isCanUseChance() const;

  void ResetState();
  void _SetChancesPerTry(int32_t count);
  void DecreaseChancesConter();
  void SetCallbacks(std::function<void()> onChance, std::function<void()> onFail);
  // Shows the countdown panel, or fails at once when no chance can be used.
  void Activate();
  void Activate(std::function<void()> onChance, std::function<void()> onFail);
  // The panel's "one more chance": spends a chance on a video; its reward continues.
  void ChanceUse();
  // The panel's "game over", or the countdown ran out, or the video gave no reward.
  void ChanceFail();

  void Start() override;
  void OnDestroy() override;

 protected:
  void AwakeSingleton() override;

 private:
  void ReadRemoteSetting();
  void HidePanel();
  void Log(std::string_view line) const;

  uint64_t updatedToken_ = 0;
};

}  // namespace popups
