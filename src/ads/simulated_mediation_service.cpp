/*
 * Plays the part of an ad mediation SDK from a script. A load or show takes the next outcome of
 * its format's list when it is called, and the result follows after a delay in game time or when a
 * presenter reports the end. Ads that have loaded are remembered by identifier, and a full-screen
 * show needs one and uses it up. Events leave through Emit, which runs the listener on the SDK
 * thread and waits for it. Delayed work holds only a weak pointer, so the service must be owned by
 * a shared_ptr.
 */
#include "ads/simulated_mediation_service.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/debug.h"
#include "kit/routines/coroutines.h"
#include "kit/service_trace.h"

namespace AdNetworks {

namespace {

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  return "";
}

// The spelling used in revenue events, which differs from the trace's: an interstitial is "INTER"
// here and "interstitial" there.
const char* RevenueFormat(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "BANNER";
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      return "REWARDED";
  }
  return "";
}

MediationEvent Event(MediationEventType type, AdFormat format, const std::string& adUnitIdentifier) {
  MediationEvent event;
  event.type = type;
  event.format = format;
  event.adUnitIdentifier = adUnitIdentifier;
  return event;
}

void TraceValue(const char* call, bool value) {
  NimboKit::TraceServiceCall(
      {{"event", "service"}, {"service", "mediation"}, {"call", call}, {"value", value}});
}

}  // namespace

SimulatedMediationService::SimulatedMediationService(SimulatedAdsScript script)
    : script_(std::move(script)) {}

void SimulatedMediationService::SetHasUserConsent(bool hasUserConsent) {
  hasUserConsent_ = hasUserConsent;
  TraceValue("setHasUserConsent", hasUserConsent);
}

void SimulatedMediationService::SetDoNotSell(bool doNotSell) {
  doNotSell_ = doNotSell;
  TraceValue("setDoNotSell", doNotSell);
}

void SimulatedMediationService::SetUserId(const std::string& userId) {
  userId_ = userId;
  // The id itself stays out of the trace: it is personal.
  NimboKit::TraceServiceCall({{"event", "service"}, {"service", "mediation"}, {"call", "setUserId"}});
}

void SimulatedMediationService::SetVerboseLogging(bool enabled) {
  TraceValue("setVerboseLogging", enabled);
}

void SimulatedMediationService::SetSdkKey(const std::string& sdkKey) {
  NimboKit::TraceServiceCall(
      {{"event", "service"}, {"service", "mediation"}, {"call", "setSdkKey"}, {"set", !sdkKey.empty()}});
}

void SimulatedMediationService::InitializeSdk() {
  NimboKit::TraceServiceCall({{"event", "service"}, {"service", "mediation"}, {"call", "initializeSdk"}});
  // A repeated call is traced but starts no second delay, so SdkInitialized is raised once.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  std::weak_ptr<SimulatedMediationService> weak = weak_from_this();
  Coroutines::ActionDelayed(
      [weak] {
        std::shared_ptr<SimulatedMediationService> self = weak.lock();
        // The service may be destroyed during the delay; the event is then dropped.
        if (!self) return;
        self->initialized_ = true;
        // The event concerns no ad unit: Banner only fills the format field, and the identifier is
        // empty.
        self->Emit(Event(MediationEventType::SdkInitialized, AdFormat::Banner, ""));
      },
      static_cast<float>(script_.initSeconds));
}

// Kept until the next load of this unit, which uses the values up.
void SimulatedMediationService::SetLocalExtraParameter(const std::string& adUnitIdentifier,
                                                       const std::string& key, const std::string& value) {
  extras_[adUnitIdentifier][key] = value;
}

void SimulatedMediationService::LoadInterstitial(const std::string& id) {
  Load(AdFormat::Interstitial, id);
}
void SimulatedMediationService::ShowInterstitial(const std::string& id, const std::string& placement) {
  Show(AdFormat::Interstitial, id, placement);
}
void SimulatedMediationService::LoadRewardedAd(const std::string& id) {
  Load(AdFormat::Rewarded, id);
}
void SimulatedMediationService::ShowRewardedAd(const std::string& id, const std::string& placement) {
  Show(AdFormat::Rewarded, id, placement);
}
void SimulatedMediationService::CreateBanner(const std::string& id, bool atTop, float width) {
  NimboKit::TraceServiceCall({{"event", "service"},
                              {"service", "mediation"},
                              {"call", "createBanner"},
                              {"position", atTop ? "top" : "bottom"},
                              {"width", width}});
  // The position is stored because showing, hiding and destroying are given only the identifier.
  // Creating a banner also starts its load.
  bannerAtTop_[id] = atTop;
  Load(AdFormat::Banner, id);
}
void SimulatedMediationService::SetBannerPlacement(const std::string&, const std::string&) {}
void SimulatedMediationService::ShowBanner(const std::string& id) {
  Trace("showBanner", id);
  // Before the load has finished this is only traced; the banner is not shown later by itself.
  // Showing leaves the banner in loaded_, so it can be hidden and shown again without a new load.
  if (bannerPresenter_ && loaded_.count(id))
    bannerPresenter_(true, bannerAtTop_[id], AdaptiveBannerHeight(320) * ScreenDensity());
}
void SimulatedMediationService::HideBanner(const std::string& id) {
  Trace("hideBanner", id);
  if (bannerPresenter_) bannerPresenter_(false, bannerAtTop_[id], 0);
}
void SimulatedMediationService::DestroyBanner(const std::string& id) {
  Trace("destroyBanner", id);
  // After this, showing the same identifier does nothing until another load has succeeded.
  loaded_.erase(id);
  if (bannerPresenter_) bannerPresenter_(false, bannerAtTop_[id], 0);
}

void SimulatedMediationService::ShowMediationDebugger() {
  Trace("showMediationDebugger", "");
  ++debuggerShows_;
  engine::Debug::Log(fmt::format("Mediation debugger: initialised {}, {} ad(s) loaded, consent {}",
                                 initialized_, loaded_.size(), hasUserConsent_));
}

SimulatedAdsScript::Format& SimulatedMediationService::Script(AdFormat format) {
  if (format == AdFormat::Banner) return script_.banner;
  return format == AdFormat::Interstitial ? script_.interstitial : script_.rewarded;
}

void SimulatedMediationService::Trace(const char* call, const std::string& adUnitIdentifier) {
  // Placement identifiers are not personal; the trace names the format's call only.
  (void)adUnitIdentifier;
  NimboKit::TraceServiceCall({{"event", "service"}, {"service", "mediation"}, {"call", call}});
}

// The outcome is fixed now and delivered later. With "loads": ["failed"] and a delay of 1 second,
// the first load fails after 1 second, and a second one finds the list empty and succeeds.
void SimulatedMediationService::Load(AdFormat format, const std::string& adUnitIdentifier) {
  SimulatedAdsScript::Format& script = Script(format);
  SimulatedAdsScript::Load outcome = SimulatedAdsScript::Load::Loaded;
  if (!script.loads.empty()) {
    outcome = script.loads.front();
    script.loads.pop_front();
  }
  // Extra parameters count for one load only. Erasing them makes the next load report withPreBid
  // false unless new ones have been set.
  const bool hasBid = extras_.count(adUnitIdentifier) > 0;
  extras_.erase(adUnitIdentifier);
  NimboKit::TraceServiceCall({{"event", "service"},
                              {"service", "mediation"},
                              {"call", "load"},
                              {"format", FormatName(format)},
                              {"withPreBid", hasBid}});
  const bool loaded = outcome == SimulatedAdsScript::Load::Loaded;
  MediationEvent event =
      Event(loaded ? MediationEventType::Loaded : MediationEventType::LoadFailed, format, adUnitIdentifier);
  if (!loaded) event.error = "No fill";
  std::weak_ptr<SimulatedMediationService> weak = weak_from_this();
  Coroutines::ActionDelayed(
      [weak, event, loaded] {
        std::shared_ptr<SimulatedMediationService> self = weak.lock();
        if (!self) return;
        // Marked as loaded before the event goes out, so that a show prompted by the event finds
        // the ad ready.
        if (loaded) self->loaded_.insert(event.adUnitIdentifier);
        self->Emit(event);
      },
      static_cast<float>(script_.loadSeconds));
}

// Failures are reported before this returns, as are Displayed and PaidRevenue; only the end of the
// ad comes later. The script entry is taken even if no ad is loaded: with "shows": ["closed"], a
// show made too early fails with "Ad not ready", and the next one is watched.
void SimulatedMediationService::Show(AdFormat format, const std::string& adUnitIdentifier,
                                     const std::string& placement) {
  NimboKit::TraceServiceCall({{"event", "service"},
                              {"service", "mediation"},
                              {"call", "show"},
                              {"format", FormatName(format)},
                              {"placement", placement}});
  SimulatedAdsScript::Format& script = Script(format);
  SimulatedAdsScript::Show outcome = SimulatedAdsScript::Show::Watched;
  if (!script.shows.empty()) {
    outcome = script.shows.front();
    script.shows.pop_front();
  }
  // A scripted display failure leaves the ad in loaded_, so it can be shown again without a new
  // load.
  if (!loaded_.count(adUnitIdentifier) || outcome == SimulatedAdsScript::Show::DisplayFailed) {
    MediationEvent failed = Event(MediationEventType::DisplayFailed, format, adUnitIdentifier);
    failed.error = loaded_.count(adUnitIdentifier) ? "Display failed" : "Ad not ready";
    Emit(failed);
    return;
  }
  // One load serves one show. Removing the ad before Displayed goes out means that a second show
  // fails until another load has finished.
  loaded_.erase(adUnitIdentifier);
  Emit(Event(MediationEventType::Displayed, format, adUnitIdentifier));
  MediationEvent paid = Event(MediationEventType::PaidRevenue, format, adUnitIdentifier);
  paid.revenue = {"SimulatedNetwork", RevenueFormat(format), 0.001, "estimated", "sim_placement",
                  placement,          "sim_creative"};
  Emit(paid);
  // With a presenter, the viewer's answer replaces a scripted "watched" or "closed"; a scripted
  // "displayFailed" has already ended the show above.
  if (presenter_) {
    std::weak_ptr<SimulatedMediationService> weak = weak_from_this();
    presenter_(format, script_.showSeconds, [weak, format, adUnitIdentifier](bool watched) {
      if (std::shared_ptr<SimulatedMediationService> self = weak.lock())
        self->EndShow(format, adUnitIdentifier, watched);
    });
    return;
  }
  const bool watched = outcome == SimulatedAdsScript::Show::Watched;
  std::weak_ptr<SimulatedMediationService> weak = weak_from_this();
  Coroutines::ActionDelayed(
      [weak, format, adUnitIdentifier, watched] {
        // An ad closed early ends after closeSeconds, by default 2, and a watched one after
        // showSeconds, by default 5.
        if (std::shared_ptr<SimulatedMediationService> self = weak.lock())
          self->EndShow(format, adUnitIdentifier, watched);
      },
      static_cast<float>(watched ? script_.showSeconds : script_.closeSeconds));
}

// The reward must come before Hidden, since a rewarded unit gives its answer at Hidden from what
// it has received until then. Watching an interstitial to the end raises Hidden alone.
void SimulatedMediationService::EndShow(AdFormat format, const std::string& adUnitIdentifier, bool watched) {
  if (watched && format == AdFormat::Rewarded)
    Emit(Event(MediationEventType::RewardReceived, format, adUnitIdentifier));
  Emit(Event(MediationEventType::Hidden, format, adUnitIdentifier));
}

// Returns after the listener has run, so events arrive in the order they are emitted. The listener
// must not call Show directly from its callback: Show emits too, and the SDK thread would then
// wait for itself.
void SimulatedMediationService::Emit(MediationEvent event) {
  // A copy goes into the job, so the job does not depend on listener_ staying the same.
  Listener listener = listener_;
  if (!listener) return;
  thread_.Post([listener = std::move(listener), event = std::move(event)] { listener(event); });
}

}  // namespace AdNetworks
