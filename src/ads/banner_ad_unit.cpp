/*
 * Drives one banner at the mediation service. `Load` has it created through the manager once the
 * services have started, and the result comes back through `OnMediationEvent`. It reaches the
 * screen either from `_ShowAds` or from a `Loaded` event while a show is pending. `Hide` keeps the
 * banner at the service, while `Dispose` and a repeated load destroy it.
 */
#include "ads/banner_ad_unit.h"

#include <fmt/format.h>

#include "ads/ad_networks_manager.h"
#include "engine/time.h"

namespace AdNetworks {

void BannerAdUnit::Initialize(bool GDPRConsent, AdNetworksManager* manager) {
  _unitName = "banner";
  _unitType = AdUnitType::banner;
  // Name and type are set first, so a unit without an identifier still knows its format; it stays
  // uninitialised and `Load` ignores it.
  if (!isIdentifierValid()) return;
  AdUnit::Initialize(GDPRConsent, manager);
  if (isShowOnLoad) {
    Log("Show banner on load");
    Show(true);
  }
}

void BannerAdUnit::Load() {
  if (!_isInitialized || !caller) return;
  const LoadStatus status = loadStatus();
  // A banner that is loading, loaded or showing is left alone, so repeated calls cannot tear down
  // a live one.
  if (status != LoadStatus::none && status != LoadStatus::failed) return;
  if (!isCanLoad()) {
    RetryLoadAfter();
    return;
  }
  // A load after a failure removes the earlier banner before one is created again under the same
  // identifier.
  if (_isBannerCreated) {
    caller->mediation().DestroyBanner(identifierAndroid);
    _isBannerCreated = false;
    SetLoadStatus(LoadStatus::none);
  }
  SetLoadStatus(LoadStatus::loading);
  _isBannerCreated = true;
  std::weak_ptr<AdUnit> weak = weak_from_this();
  const bool atTop = adPosition == Position::Top;
  // The action may run much later, so it holds the unit weakly and looks the manager up again. The
  // position is fixed now: a change of `adPosition` in between does not affect this load.
  caller->ActionDelayedMaxDepends([weak, atTop] {
    std::shared_ptr<AdUnit> unit = weak.lock();
    if (!unit || !unit->isInitialized()) return;
    if (AdNetworksManager* manager = AdNetworksManager::Current())
      manager->PreBidThenCreateBanner(unit->identifier(), atTop, kWidth);
  });
}

void BannerAdUnit::_ShowAds() {
  if (!caller || !caller->IsAdsAllowed()) {
    Log("MaxBanner NotAllowed");
    _loadStatus = LoadStatus::loaded;
    return;
  }
  caller->SetBannerOverlay(true);
  _OnAdsShowTrigger();
  const std::string placement = caller->placements().Get();
  Log("Show with placements: " + placement);
  caller->mediation().SetBannerPlacement(identifierAndroid, placement);
  Log("Show banner");
  caller->mediation().ShowBanner(identifierAndroid);
}

void BannerAdUnit::Hide() {
  Log(fmt::format("Hide    {}", engine::Time::time()));
  _timeShowWait = engine::Time::time();
  if (_loadStatus == LoadStatus::showing) SetLoadStatus(LoadStatus::loaded);
  // Without this, a load that finishes after the hide would put the banner on screen by itself.
  _isNeedToShow = false;
  if (caller && isIdentifierValid()) caller->mediation().HideBanner(identifierAndroid);
}

void BannerAdUnit::Dispose() {
  if (caller && isIdentifierValid() && _isBannerCreated) caller->mediation().DestroyBanner(identifierAndroid);
  _isBannerCreated = false;
  AdUnit::Dispose();
}

void BannerAdUnit::OnMediationEvent(const MediationEvent& event) {
  if (event.type == MediationEventType::Loaded && _isNeedToShow && caller) {
    // A banner that was asked for shows as soon as it loads.
    caller->mediation().ShowBanner(identifierAndroid);
    AdUnit::OnMediationEvent(event);
    // Set after the base class has handled the event, so that `showing` is the status that
    // remains.
    SetLoadStatus(LoadStatus::showing);
    caller->SetBannerOverlay(true);
    return;
  }
  AdUnit::OnMediationEvent(event);
}

}  // namespace AdNetworks
