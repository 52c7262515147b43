/*
 * Two singletons that leave their service alone until the gate's conditions hold. SetService parks
 * the service and gate in static fields and AwakeSingleton copies them into the instance, so the
 * wiring has to come before the instance is made. The messaging side passes its gate once, in a
 * coroutine, while crash reporting checks every frame and passes on changes only.
 */
#include "stats/firebase_messaging_controller.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "kit/nimbo_logger.h"

namespace stats {

namespace {

constexpr size_t kLongestLoggedText = 128;

// A condition that was never wired counts as not met; calling an empty std::function would throw.
bool Holds(const std::function<bool()>& condition) {
  return condition && condition();
}

std::string Bounded(const std::string& text) {
  return text.size() <= kLongestLoggedText ? text : text.substr(0, kLongestLoggedText) + "…";
}

}  // namespace

void FirebaseMessagingController::SetService(std::shared_ptr<MessagingService> service,
                                             AnalyticsServicesGate gate) {
  nextService_ = std::move(service);
  nextGate_ = std::move(gate);
}

void FirebaseMessagingController::AwakeSingleton() {
  service_ = nextService_;
  gate_ = nextGate_;
}

void FirebaseMessagingController::Start() {
  if (service_) StartCoroutine(GetTokenAsync());
}

// Runs once from Start. Consent is checked only up to the request; after that the routine goes on
// to the listeners whatever the gate says.
engine::Routine FirebaseMessagingController::GetTokenAsync() {
  while (!Holds(gate_.isFirebaseReady) || !Holds(gate_.isAnalyticsAllowed)) co_await engine::NextFrame{};
  std::shared_ptr<const TokenTask> task = service_->GetTokenAsync();
  while (!task->IsCompleted) co_await engine::EndOfFrame{};
  if (task->IsFaulted)
    NimboLogger::Log("[Firebase]: GET TOKEN ASYNC failed");
  else
    NimboLogger::Log(fmt::format("[Firebase]: GET TOKEN ASYNC ({} characters)", task->Result.size()));
  // Set after a failed request too: it means that the request has ended, not that a token was
  // received.
  _isReady = true;
  service_->SetListeners(
      [](const std::string& token) {
        NimboLogger::Log(
            fmt::format("[Firebase]: Received Registration Token ({} characters)", token.size()));
      },
      [](const std::string& from, const std::string& messageId) {
        NimboLogger::Log("[Firebase]: From: " + Bounded(from));
        NimboLogger::Log("[Firebase]: Message ID: " + Bounded(messageId));
      });
}

void FirebaseCrashlytics::SetService(std::shared_ptr<CrashReportingService> service,
                                     AnalyticsServicesGate gate) {
  nextService_ = std::move(service);
  nextGate_ = std::move(gate);
}

void FirebaseCrashlytics::AwakeSingleton() {
  service_ = nextService_;
  gate_ = nextGate_;
}

void FirebaseCrashlytics::Update() {
  if (!service_) return;
  // Readiness sticks once seen, but permission is asked again each frame, so a refusal takes
  // effect on the next Update.
  if (!_isFirebaseReady) _isFirebaseReady = Holds(gate_.isFirebaseReady);
  bool collect = _isFirebaseReady && Holds(gate_.isAnalyticsAllowed);
  // As collecting_ starts false, the service hears nothing until collection first turns on.
  if (collect == collecting_) return;
  collecting_ = collect;
  service_->SetCollectionEnabled(collect);
}

}  // namespace stats
