#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/object.h"
#include "engine/routine.h"
#include "kit/routines/condition_wait_action_queue.h"
#include "kit/singleton_mono.h"
#include "remote/action_event.h"
#include "remote/firebase_remote_config_service.h"

// Makes sure the remote configuration service can be used before anything asks it: two frames
// after it starts, it has the service check (and fix) its dependencies; while they are not
// available it asks again every 3 s. Actions given to ExecuteOnReady run once it is ready.
class FirebaseInitializer : public SingletonMono<FirebaseInitializer> {
 public:
  static constexpr const char* kName = "FirebaseInitializer";
  static constexpr float kRetrySeconds = 3;

  // What the service's thread writes; shared with the answer in flight, which may come after
  // this object is gone.
  struct Shared {
    std::atomic<DependencyStatus> dependencyStatus{DependencyStatus::UnavailableOther};
    std::atomic<bool> _isFirebaseInitialized{false};
    ActionEvent onFirebaseInitializedFirebaseThread;  // raised on the service's thread
  };

  // The service to check; given before the first frame.
  void UseService(std::shared_ptr<FirebaseRemoteConfigService> service) { service_ = std::move(service); }

  DependencyStatus dependencyStatus() const { return shared_->dependencyStatus; }
  bool isFirebaseInitialized() const { return shared_->_isFirebaseInitialized; }
  bool IsReady() const { return isFirebaseInitialized(); }
  ActionEvent& onFirebaseInitializedFirebaseThread() { return shared_->onFirebaseInitializedFirebaseThread; }
  // Raised once on the main thread, in the first frame that sees the service ready.
  ActionEvent onFirebaseInitialized;

  // Runs the action now when ready, else once ready (in the order given).
  void ExecuteOnReady(std::function<void()> action) { _queue.InvokeOnReady(std::move(action)); }

  void Start() override;

 protected:
  void AwakeSingleton() override;

 private:
  engine::Routine CheckAfterTwoFrames();
  engine::Routine RaiseWhenInitialized();
  engine::Routine CheckLater();
  void CheckDependencies();
  // Main thread: the live initializer asks again after kRetrySeconds.
  static void ScheduleRetry();

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::shared_ptr<FirebaseRemoteConfigService> service_;
  ConditionWaitActionQueue _queue{[shared = shared_] { return shared->_isFirebaseInitialized.load(); }};
  static inline engine::Ref<FirebaseInitializer> live_;
};
