/*
 * Takes the service from unchecked to ready across two threads. Start launches one routine that
 * asks for the dependency check and another that watches the flag in shared_ and announces
 * readiness on the main thread. The answer comes on the service's thread, so it touches shared_
 * and the dispatcher but not this object. A failed check goes through ScheduleRetry and CheckLater
 * back to CheckDependencies, until one succeeds.
 */
#include "remote/firebase_initializer.h"

#include <string>

#include "engine/debug.h"
#include "kit/threading/all_in_one_main_thread_dispatcher.h"

void FirebaseInitializer::AwakeSingleton() {
  live_ = this;
  // Retries are posted from the service's thread: the dispatcher must exist to run them.
  AdNetworks::AllInOneMainThreadDispatcher::instance();
}

void FirebaseInitializer::Start() {
  StartCoroutine(CheckAfterTwoFrames());
  StartCoroutine(RaiseWhenInitialized());
}

engine::Routine FirebaseInitializer::CheckAfterTwoFrames() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  CheckDependencies();
}

engine::Routine FirebaseInitializer::RaiseWhenInitialized() {
  // A named wait: GCC 12 destroys a temporary with captures in a co_await expression twice.
  engine::WaitUntil initialized{[shared = shared_] { return shared->_isFirebaseInitialized.load(); }};
  co_await std::move(initialized);
  onFirebaseInitialized.Raise();
}

engine::Routine FirebaseInitializer::CheckLater() {
  co_await engine::WaitForSeconds{kRetrySeconds};
  CheckDependencies();
}

// Looks the initializer up when it runs, not when it is posted, so a retry that finds live_ empty
// is dropped.
void FirebaseInitializer::ScheduleRetry() {
  if (FirebaseInitializer* initializer = live_.get()) initializer->StartCoroutine(initializer->CheckLater());
}

void FirebaseInitializer::CheckDependencies() {
  if (!service_) {
    engine::Debug::LogError("FirebaseInitializer: no remote configuration service to check");
    return;
  }
  service_->CheckAndFixDependenciesAsync([shared = shared_](DependencyStatus status) {
    shared->dependencyStatus = status;
    if (status == DependencyStatus::Available) {
      // The flag is set before the event is raised, so a subscriber that asks IsReady already gets
      // true.
      shared->_isFirebaseInitialized = true;
      shared->onFirebaseInitializedFirebaseThread.Raise();
      return;
    }
    engine::Debug::LogError("Could not resolve all Firebase dependencies: " + std::string(ToName(status)));
    engine::Debug::Log("Retry in 3 seconds...");
    AdNetworks::AllInOneMainThreadDispatcher::Enqueue(std::function<void()>(ScheduleRetry));
  });
}
