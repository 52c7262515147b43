#pragma once

#include <string>

#include "engine/routine.h"
#include "kit/singleton_mono.h"

namespace AdNetworks {

// Asks the ad manager for an interstitial whenever the player comes back to the game, two
// frames after the return, while the remote switch "app_resume_interstitial" allows it. The
// manager's rules (player flag, intervals, no interstitial over a video) still decide.
class AdsOnResumeController : public SingletonMono<AdsOnResumeController> {
 public:
  static constexpr const char* kName = "AdsOnResumeController";
  static constexpr const char* KEY = "app_resume_interstitial";

  bool isAdsEnabled = true;
  std::string _interName;

  static bool IsAdsOnResumeAllowed();
  // Interstitial requests made on returns (a second return while one waits adds none).
  int requests() const { return requests_; }

  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine WaitAndRequest();

  bool _waiting = false;
  int requests_ = 0;
};

}  // namespace AdNetworks
