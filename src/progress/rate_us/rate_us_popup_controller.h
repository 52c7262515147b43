#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/routine.h"
#include "engine/wall_clock.h"
#include "kit/singleton_mono.h"
#include "remote/action_event.h"
#include "remote/firebase_remote_cached_value.h"

namespace progress {

// Decides when to ask the player for a store review: after a remotely tuned delay since the
// start (and since the last prompt), once enough events were counted, and only for the sampled
// share of players. The review is launched at most once per install; later prompts open the
// store page instead.
class RateUsPopupController : public SingletonMono<RateUsPopupController> {
 public:
  static constexpr const char* kName = "RateUsPopupController";
  static constexpr const char* kPercentKey = "RATE_US_PERCENT";
  static constexpr const char* kAlreadyRatedKey = "rateReview_alreadyRated";
  static constexpr const char* kEventsCounterKey = "RateUsEventsCounter";
  static constexpr const char* kNativeReviewKey = "NATIVE_REVIEW";

  // Counts an event when asked, and shows the review (after `delay` seconds) when every
  // condition holds.
  void ShowReviewCheck(bool isAddEvent, float delay);
  void ShowReviewNow();
  void AddEventCounter();
  int EventsCounter() const;
  void SetEventsCounter(int value);
  static bool isAlreadyRated();
  static void SetAlreadyRated(bool value);
  static int userRateUsPercent();
  static void SetUserRateUsPercent(int value);
  void ResetTimeToNextDialogShow();
  void OpenStore();
  static std::string playStoreUrl();
  static std::string appStoreUrl();
  bool isTimeToNativeReview();
  static engine::DateTime nativeReviewDate();
  static void SetNativeReviewDate(engine::DateTime value);

  engine::DateTime nextTimeShow{};
  ActionEvent onDialogShow;
  static inline bool _isReviewAlreadyTriggeredOnStart = false;

 protected:
  void AwakeSingleton() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct RemoteValues {
    FirebaseRemoteCachedValue<int> _userPercentage;
    FirebaseRemoteCachedValue<int> _showAfterSeconds;
    FirebaseRemoteCachedValue<int> _showAfterEvents;
    FirebaseRemoteCachedValue<int> _showNativeReviewAfterHours;
    FirebaseRemoteCachedValue<bool> _showNativeEnabled;
  };
  void OnRemoteUpdated();
  // The sampling number, drawn and stored on first need (0 in debug mode, not stored).
  int PlayerPercent();
  engine::Routine ShowAfter(float delay);
  engine::Routine CheckOnStart();
  static void Log(const std::string& line);

  int _eventsCounter = 0;
  engine::DateTime _timeStart{};
  std::unique_ptr<RemoteValues> remote_;
  uint64_t updatedToken_ = 0;
};

}  // namespace progress
