#pragma once

#include <functional>
#include <memory>

#include "engine/routine.h"
#include "kit/singleton_mono.h"
#include "stats/messaging_service.h"

namespace stats {

// When the services may be used; given by whoever wires them.
struct AnalyticsServicesGate {
  std::function<bool()> isFirebaseReady;
  // Consent is set and allows analytics: the push token and crash reports leave only then.
  std::function<bool()> isAnalyticsAllowed;
};

// Registers the device for push messages once the service is ready and the player allowed
// analytics: asks for the token, waits for it, then listens for new tokens and messages.
// Tokens are never written to the log, only their length.
class FirebaseMessagingController : public SingletonMono<FirebaseMessagingController> {
 public:
  static constexpr const char* kName = "FirebaseMessagingController";

  static void SetService(std::shared_ptr<MessagingService> service, AnalyticsServicesGate gate);

  bool isReady() const { return _isReady; }

  void Start() override;

 protected:
  void AwakeSingleton() override;

 private:
  engine::Routine GetTokenAsync();

  std::shared_ptr<MessagingService> service_;
  AnalyticsServicesGate gate_;
  bool _isReady = false;
  static inline std::shared_ptr<MessagingService> nextService_;
  static inline AnalyticsServicesGate nextGate_;
};

// Crash reports: collection is on only while the service is ready and analytics is allowed
// (a later refusal turns it off again).
class FirebaseCrashlytics : public SingletonMono<FirebaseCrashlytics> {
 public:
  static constexpr const char* kName = "FirebaseCrashlytics";

  static void SetService(std::shared_ptr<CrashReportingService> service, AnalyticsServicesGate gate);

  bool isFirebaseReady() const { return _isFirebaseReady; }
  bool isCollecting() const { return collecting_; }

  void Update() override;

 protected:
  void AwakeSingleton() override;

 private:
  std::shared_ptr<CrashReportingService> service_;
  AnalyticsServicesGate gate_;
  bool _isFirebaseReady = false;
  bool collecting_ = false;
  static inline std::shared_ptr<CrashReportingService> nextService_;
  static inline AnalyticsServicesGate nextGate_;
};

}  // namespace stats
