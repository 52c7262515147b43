#pragma once

#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "progress/rate_us/in_app_review_service.h"

namespace progress {

// The in-app review without a store. The services script's section "inAppReview" gives the
// outcome of each review in turn, {"outcomes": ["shown", "failed", "refused"],
// "delaySeconds": 0.2}: "shown" (the default) requests and launches the flow, "failed" fails
// the request (the review never shows), "refused" fails the launch. Each step is a log line.
class SimulatedInAppReview : public InAppReviewService {
 public:
  static constexpr const char* kSection = "inAppReview";
  enum class Outcome { Shown, Failed, Refused };

  static SimulatedInAppReview FromSection(const nlohmann::json& section, std::vector<std::string>* problems);

  void RequestReviewFlow(std::function<void(std::optional<std::string> error)> done) override;
  void LaunchReviewFlow(
      std::function<void(bool isDone, bool isSuccessful, std::optional<std::string> error)> done) override;

  size_t shown() const { return shown_; }

 private:
  std::deque<Outcome> outcomes_;
  Outcome current_ = Outcome::Shown;
  float delaySeconds_ = 0.2f;
  size_t shown_ = 0;
};

}  // namespace progress
