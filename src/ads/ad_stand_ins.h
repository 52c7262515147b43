#pragma once

#include <functional>
#include <string>

#include "ads/mediation_service.h"
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace AdNetworks {

// The window's stand-in for a full-screen ad: a dark screen with a countdown and a close button.
// A rewarded video earns its reward only when the countdown ran out before the close; an
// interstitial can be closed once its countdown ran out.
class FullScreenAdStandIn : public engine::Component {
 public:
  static constexpr const char* kName = "[_] AdStandIn";
  static constexpr int kSortingOrder = 1000;

  static void Show(AdFormat format, double seconds, std::function<void(bool watched)> done);

  void Update() override;
  void Close();

 private:
  void Build();
  void ShowCountdown();

  AdFormat format_ = AdFormat::Interstitial;
  double remaining_ = 0;
  std::function<void(bool watched)> done_;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::Button> close_;
};

// The window's banner: a strip at its position, and the screen fitting told its height.
void ShowBannerStrip(bool visible, bool atTop, float heightPixels);

// For pictures: shows the stand-in named "InterstitialAdStandIn", "RewardedAdStandIn" or
// "BannerStandIn" over the open scene. False for any other name.
bool ShowAdStandInSample(const std::string& name);

// Makes every simulated ad of the run show its stand-in to the person at the window.
void ShowStandInsForEveryAd();

}  // namespace AdNetworks
