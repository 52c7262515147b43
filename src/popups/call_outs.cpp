/*
 * Forwards each call to its hook, or falls back while the hook is empty: to a log line, or to the
 * kit's check for the internet question. Hooks are tested at each call, so one that is set or
 * cleared later counts from the next call on.
 */
#include "popups/call_outs.h"

#include <fmt/format.h>

#include "backend/nimbo_networking.h"
#include "kit/nimbo_logger.h"

namespace popups {

// Created on first use and returned mutable, because the hooks are plain fields to assign.
CallOuts& CallOuts::instance() {
  static CallOuts callOuts;
  return callOuts;
}

void CallOuts::ShowReviewCheck(int32_t ratingCheck, float delay) const {
  if (showReviewCheck) {
    showReviewCheck(ratingCheck, delay);
  } else {
    NimboLogger::Log(
        fmt::format("RateUs: ShowReviewCheck({}, {}) (no review prompt yet)", ratingCheck, delay));
  }
}

void CallOuts::StartTimer() const {
  if (startTimer) {
    startTimer();
  } else {
    NimboLogger::Log("TimeTracker: StartTimer (no time tracker yet)");
  }
}

bool CallOuts::IsInternetAvailable() const {
  // A hook that is set decides alone; the kit's check is not consulted as well.
  return isInternetAvailable ? isInternetAvailable() : NimboNetworking::isInternetConnectionAvailable();
}

void CallOuts::ShowLoadingScreen() const {
  if (showLoadingScreen) {
    showLoadingScreen();
  } else {
    NimboLogger::Log("LoadingScreen: show (no loading-screen popup yet)");
  }
}

void CallOuts::HideLoadingScreen() const {
  if (hideLoadingScreen) {
    hideLoadingScreen();
  } else {
    NimboLogger::Log("LoadingScreen: hide (no loading-screen popup yet)");
  }
}

}  // namespace popups
