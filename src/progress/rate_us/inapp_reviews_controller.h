#pragma once

#include <functional>
#include <memory>

#include "progress/rate_us/in_app_review_service.h"

namespace progress {

// Requests and launches the store's in-app review.
class InappReviewsController {
 public:
  // The store's review; the simulated one (steered by the services script) until one is set.
  static void SetService(std::shared_ptr<InAppReviewService> service);
  static InAppReviewService& service();

  // `onLaunched` follows once the review was really launched; after a failed request or
  // launch it is not called (the failure is logged).
  static void Show(std::function<void()> onLaunched = {});
};

}  // namespace progress
