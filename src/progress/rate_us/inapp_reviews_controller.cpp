/*
 * Runs the in-app review as two chained steps, request and then launch, on one shared service. The
 * service is created on first use unless one was set before. The caller's callback is moved
 * through both steps and runs at the end if neither reported an error.
 */
#include "progress/rate_us/inapp_reviews_controller.h"

#include <string>
#include <utility>
#include <vector>

#include "kit/nimbo_logger.h"
#include "kit/services_script.h"
#include "progress/rate_us/simulated_in_app_review.h"

namespace progress {

namespace {

// Returns a reference to the static pointer itself, so SetService and service() work on the same
// one.
std::shared_ptr<InAppReviewService>& Current() {
  static std::shared_ptr<InAppReviewService> service;
  return service;
}

void ReviewsLog(const std::string& line) {
  NimboLogger::Log("inapprew " + line);  // the logger puts "###" before it
}

}  // namespace

void InappReviewsController::SetService(std::shared_ptr<InAppReviewService> service) {
  // Setting a null pointer makes the next service() call build the simulated review again.
  Current() = std::move(service);
}

InAppReviewService& InappReviewsController::service() {
  std::shared_ptr<InAppReviewService>& service = Current();
  if (!service) {
    // Problems in the script section are logged and do not stop the service from being made.
    std::vector<std::string> problems;
    service = std::make_shared<SimulatedInAppReview>(SimulatedInAppReview::FromSection(
        NimboKit::ServicesScript::Current().Section(SimulatedInAppReview::kSection), &problems));
    for (const std::string& problem : problems) NimboLogger::LogError("services script: " + problem);
  }
  return *service;
}

void InappReviewsController::Show(std::function<void()> onLaunched) {
  ReviewsLog("SHOW...");
  // The lambda is mutable so that the captured callback can be moved on to the launch step; in a
  // const lambda the move would be a copy.
  service().RequestReviewFlow([onLaunched = std::move(onLaunched)](std::optional<std::string> error) mutable {
    if (error) {
      ReviewsLog("ERR " + *error);
      return;
    }
    service().LaunchReviewFlow([onLaunched = std::move(onLaunched)](bool isDone, bool isSuccessful,
                                                                    std::optional<std::string> launchError) {
      if (launchError) {
        ReviewsLog("ERR " + *launchError);
        return;
      }
      ReviewsLog(std::string("operation isDone:") + (isDone ? "True" : "False") +
          " isSuccessful:" + (isSuccessful ? "True" : "False"));
      ReviewsLog("Show DONE");
      // Depends on the absence of a launch error alone: isSuccessful is logged but does not hold
      // the callback back.
      if (onLaunched) onLaunched();
    });
  });
}

}  // namespace progress
