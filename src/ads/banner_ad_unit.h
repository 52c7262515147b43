#pragma once

#include "ads/ad_unit.h"

namespace AdNetworks {

// A banner at the mediation service, at the top or the bottom of the screen.
class BannerAdUnit : public AdUnit {
 public:
  enum class Position { Top = 0, Bottom = 1 };
  static constexpr float kWidth = 320;

  using AdUnit::AdUnit;

  Position adPosition = Position::Bottom;
  bool isShowOnLoad = false;

  void Initialize(bool GDPRConsent, AdNetworksManager* caller) override;
  void Load() override;
  void Hide();
  void Dispose() override;
  void OnMediationEvent(const MediationEvent& event) override;

 protected:
  void _RequestLoad() override {}
  void _ShowAds() override;
  void _AdsNotShowedHandler() override { Log("not showed!"); }

 private:
  bool _isBannerCreated = false;
};

}  // namespace AdNetworks
