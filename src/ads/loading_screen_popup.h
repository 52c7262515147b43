#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ads/ads_loading_screen_timings.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "kit/singleton_mono.h"

namespace engine {
class Text;
}

namespace AdNetworks {

class AdUnit;

// Covers the screen before an ad: in ad-break mode a countdown, then the ad if it loaded within
// 4 seconds; else a brief wait while the ad starts. Exactly one of the two callbacks of a show
// runs, unless the popup is hidden first.
class LoadingScreenPopup : public SingletonMono<LoadingScreenPopup> {
 public:
  static constexpr const char* kName = "LoadingScreenPopup";
  static constexpr float _timeToShow = 4.0f;
  static constexpr float kSafetyMarginSeconds = 0.2f;

  bool isAdsBreak = false;
  LoadingScreenPopupSettings settings;
  // The timings of the current show when its unit has its own, else none.
  std::optional<AdsLoadingScreenTimings> _timingsCurrent;

  static LoadingScreenPopup* Live() { return live_; }

  void Show(std::weak_ptr<AdUnit> unit, std::function<void()> onShow, std::function<void()> onFail);
  void Hide();
  bool State() const { return _isShowing; }
  const std::string& countdownText() const;
  // The current show's timings, else the settings' ones.
  const AdsLoadingScreenTimings& timings() const;
  // The countdown's length and start number (the settings' fixed ones while legacy is set).
  float timeAdsBreakCounting() const;
  int startingCount() const;

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 protected:
  void AwakeSingleton() override;

 private:
  engine::Routine Showing(float length, bool countdown);
  void SetPanel(bool visible);

  engine::Ref<engine::GameObject> _panel;
  engine::Ref<engine::Text> _textCountdown;
  std::weak_ptr<AdUnit> _adUnit;
  std::function<void()> _actionOnShow;
  std::function<void()> _onFail;
  bool _isShowing = false;
  float timer = 0;
  float timeEnabled = 0;
  float _timescale = 1;
  float lengthCurrent_ = 0;
  static inline LoadingScreenPopup* live_ = nullptr;
};

}  // namespace AdNetworks
