#pragma once

// Services of later parts that the popups, the map and the level entry call. Each is one hook
// that the owning part fills in; until then each call is logged (and the question answered
// with the default the game would use without the service).

#include <cstdint>
#include <functional>

namespace popups {

struct CallOuts {
  // RateUsPopupController.ShowReviewCheck: whether to ask for a rating, `delay` seconds later.
  std::function<void(int32_t ratingCheck, float delay)> showReviewCheck;
  // TimeTracker.StartTimer: a level's play time begins.
  std::function<void()> startTimer;
  // The ad manager's internet-availability check. Unset: the kit's reachability.
  std::function<bool()> isInternetAvailable;
  // The loading-screen popup shown while a rewarded video is awaited.
  std::function<void()> showLoadingScreen;
  std::function<void()> hideLoadingScreen;

  void ShowReviewCheck(int32_t ratingCheck, float delay) const;
  void StartTimer() const;
  bool IsInternetAvailable() const;
  void ShowLoadingScreen() const;
  void HideLoadingScreen() const;

  // The hooks of the process.
  static CallOuts& instance();
};

}  // namespace popups
