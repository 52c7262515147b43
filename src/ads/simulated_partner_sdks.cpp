#include "ads/simulated_partner_sdks.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "kit/routines/coroutines.h"
#include "kit/service_trace.h"

namespace AdNetworks {

const char* ConsentStatusName(PreBidService::ConsentStatus status) {
  switch (status) {
    case PreBidService::ConsentStatus::Unknown:
      return "UNKNOWN";
    case PreBidService::ConsentStatus::NotDefined:
      return "CONSENT_NOT_DEFINED";
    case PreBidService::ConsentStatus::ExplicitYes:
      return "EXPLICIT_YES";
    case PreBidService::ConsentStatus::ExplicitNo:
      return "EXPLICIT_NO";
  }
  return "UNKNOWN";
}

namespace {
void Trace(const char* service, nlohmann::ordered_json entry) {
  nlohmann::ordered_json line = {{"event", "service"}, {"service", service}};
  for (auto& [key, value] : entry.items()) line[key] = value;
  NimboKit::TraceServiceCall(std::move(line));
}
}  // namespace

void SimulatedPreBidService::Initialize(const std::string&) {
  Trace("preBid", {{"call", "initialize"}});
}

void SimulatedPreBidService::SetConsentStatus(ConsentStatus status) {
  Trace("preBid", {{"call", "setConsentStatus"}, {"value", ConsentStatusName(status)}});
}

void SimulatedPreBidService::SetMediationNetwork(const std::string& network) {
  Trace("preBid", {{"call", "setMediationNetwork"}, {"value", network}});
}

void SimulatedPreBidService::RequestBid(AdKind kind, int width, int height, const std::string&,
                                        BidCallback done) {
  Trace("preBid", {{"call", "requestBid"},
                   {"kind", kind == AdKind::Banner ? "banner" : "video"},
                   {"width", width},
                   {"height", height}});
  thread_.Post([done = std::move(done)] {
    if (done) done(true, "sim-bid");
  });
}

void SimulatedAudienceNetworkOptions::SetDataProcessingOptions(const std::string& option, int country,
                                                               int state) {
  Trace("audienceNetwork",
        {{"call", "setDataProcessingOptions"}, {"option", option}, {"country", country}, {"state", state}});
}

void SimulatedSocialSdk::Init(std::function<void()> onDone) {
  Trace("social", {{"call", "init"}});
  std::weak_ptr<bool> alive = alive_;
  Coroutines::ActionDelayed([this, alive, onDone = std::move(onDone)] {
    if (alive.expired()) return;
    initialized_ = true;
    if (onDone) onDone();
  });
}

void SimulatedSocialSdk::ActivateApp() {
  Trace("social", {{"call", "activateApp"}});
}

void SimulatedSocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
  Trace("social", {{"call", "setAutoLogAppEventsEnabled"}, {"value", enabled}});
}

void SimulatedSocialSdk::SetAdvertiserIdCollectionEnabled(bool enabled) {
  Trace("social", {{"call", "setAdvertiserIdCollectionEnabled"}, {"value", enabled}});
}

}  // namespace AdNetworks
