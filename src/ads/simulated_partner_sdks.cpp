/*
 * Answers the pre-bid, audience network and social calls on this machine and writes the calls that
 * steer or use them to the service trace. A bid is answered on the pre-bid service's own thread,
 * while social answers arrive through delayed routines or from the login sheet. Scripted logins
 * and shares take their outcome from the front of a queue. Both login paths meet in FinishLogin,
 * which sets the logged-in state and makes the token. Delayed social work watches alive_, so an
 * answer that comes after the SDK is gone is dropped and its callback is not called.
 */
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
  // Reached by a value that no case names. Without a default label the compiler can warn when a
  // new status lacks a name.
  return "UNKNOWN";
}

namespace {
// Puts the common fields first and then copies the entry's fields in their order. An entry field
// called "event" or "service" would replace the common one.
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
  // The job owns the callback and captures nothing of the service. The callback runs on thread_,
  // so it must not touch main-thread state directly.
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
  // The routine can outlive this object, so it holds only a weak reference and tests it before
  // touching any member.
  std::weak_ptr<bool> alive = alive_;
  Coroutines::ActionDelayed([this, alive, onDone = std::move(onDone)] {
    if (alive.expired()) return;
    // The callback runs after a failed start too, so the caller has to ask IsInitialized() for the
    // result.
    initialized_ = !script_.initFails;
    if (onDone) onDone();
  });
}

void SimulatedSocialSdk::UseLoginSheet(LoginSheet sheet) {
  sheet_ = std::move(sheet);
}

void SimulatedSocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  LoginDone done) {
  Trace("social", {{"call", "login"}, {"permissions", permissions}});
  std::weak_ptr<bool> alive = alive_;
  // A sheet takes precedence: the login then leaves script_.logins and loginSeconds unused.
  if (sheet_) {
    sheet_([this, alive, done = std::move(done)](SimulatedSocialScript::Outcome outcome) {
      if (!alive.expired()) FinishLogin(outcome, done);
    });
    return;
  }
  SimulatedSocialScript::Outcome outcome = SimulatedSocialScript::Outcome::Ok;
  // The outcome is taken at the call, not at the answer, so logins under way at once keep their
  // order. With logins cancel, ok the first is cancelled, the second succeeds, and the third finds
  // the queue empty and succeeds.
  if (!script_.logins.empty()) {
    outcome = script_.logins.front();
    script_.logins.pop_front();
  }
  Coroutines::ActionDelayed(
      [this, alive, outcome, done = std::move(done)] {
        if (!alive.expired()) FinishLogin(outcome, done);
      },
      static_cast<float>(script_.loginSeconds));
}

void SimulatedSocialSdk::FinishLogin(SimulatedSocialScript::Outcome outcome, const LoginDone& done) {
  SocialLoginResult result;
  switch (outcome) {
    case SimulatedSocialScript::Outcome::Ok:
      // Cancel and Fail leave this flag alone, so an earlier login outlasts a later failed one.
      // The counter makes each token differ: sim-token-1, then sim-token-2.
      loggedIn_ = true;
      // A token of this run only: the simulated network accepts any.
      result.accessToken = SocialAccessToken{script_.userId, "sim-token-" + std::to_string(++logins_)};
      break;
    case SimulatedSocialScript::Outcome::Cancel:
      result.cancelled = true;
      break;
    case SimulatedSocialScript::Outcome::Fail:
      result.error = "the simulated login failed";
      break;
  }
  // The token stays out of the trace.
  Trace("social", {{"call", "loginAnswer"},
                   {"outcome", result.accessToken ? "ok" : (result.cancelled ? "cancel" : "fail")}});
  // Called last, so a callback that asks IsLoggedIn() already sees the new state.
  if (done) done(result);
}

void SimulatedSocialSdk::ShareLink(const SocialShareLink& link, ShareDone done) {
  Trace("social", {{"call", "shareLink"},
                   {"contentAddress", link.contentAddress},
                   {"title", link.title},
                   {"description", link.description},
                   {"picture", link.pictureAddress}});
  SimulatedSocialScript::Outcome outcome = SimulatedSocialScript::Outcome::Ok;
  if (!script_.shares.empty()) {
    outcome = script_.shares.front();
    script_.shares.pop_front();
  }
  std::weak_ptr<bool> alive = alive_;
  Coroutines::ActionDelayed([alive, outcome, done = std::move(done)] {
    if (alive.expired() || !done) return;
    SocialShareResult result;
    // A cancelled share is not an error: it arrives as a raw result, and only Fail fills the
    // error.
    if (outcome == SimulatedSocialScript::Outcome::Ok) result.rawResult = R"({"postId":"sim-post"})";
    if (outcome == SimulatedSocialScript::Outcome::Cancel) result.rawResult = R"({"cancelled":true})";
    if (outcome == SimulatedSocialScript::Outcome::Fail) result.error = "the simulated share failed";
    done(result);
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
