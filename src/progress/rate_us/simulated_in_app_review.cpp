/*
 * Plays scripted review outcomes in place of a real store, so each path of the review flow can be
 * run at will. A request takes the next outcome from the queue and keeps it, and the launch that
 * follows reads that same outcome, so the request has to come first. Both answer through a
 * callback after the configured delay.
 */
#include "progress/rate_us/simulated_in_app_review.h"

#include <utility>

#include "engine/outside_json.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"
#include "kit/services_script.h"

namespace progress {

namespace {

constexpr double kLongestDelaySeconds = 60;

void SimulatedReviewLog(const std::string& line) {
  NimboLogger::Log("InAppReview: " + line);
}

}  // namespace

// A bad entry is reported and passed over while the rest still counts: the outcomes ["shown", 5,
// "refused"] give one problem, and the second review is refused.
SimulatedInAppReview SimulatedInAppReview::FromSection(const nlohmann::json& section,
                                                       std::vector<std::string>* problems) {
  SimulatedInAppReview review;
  auto problem = [&](const std::string& what) { NimboKit::AddSectionProblem(problems, kSection, what); };
  if (auto delay = section.find("delaySeconds"); delay != section.end()) {
    // The type is tested first because reading a non-number as a double would throw. Both ends, 0
    // and 60, are accepted.
    if (delay->is_number() && delay->get<double>() >= 0 && delay->get<double>() <= kLongestDelaySeconds) {
      review.delaySeconds_ = delay->get<float>();
    } else {
      problem("delaySeconds needs seconds from 0 to 60, got " + engine::DescribeJsonValue(*delay));
    }
  }
  auto outcomes = section.find("outcomes");
  if (outcomes == section.end()) return review;
  if (!outcomes->is_array()) {
    problem("outcomes needs a list, got " + engine::DescribeJsonValue(*outcomes));
    return review;
  }
  for (const auto& each : *outcomes) {
    // A non-string becomes the empty name, which matches no outcome and so ends up in the problem
    // branch.
    std::string name = each.is_string() ? each.get<std::string>() : "";
    if (name == "shown") {
      review.outcomes_.push_back(Outcome::Shown);
    } else if (name == "failed") {
      review.outcomes_.push_back(Outcome::Failed);
    } else if (name == "refused") {
      review.outcomes_.push_back(Outcome::Refused);
    } else {
      problem("each outcome is \"shown\", \"failed\" or \"refused\", got " + engine::DescribeJsonValue(each));
    }
  }
  return review;
}

// An empty queue means Shown, so reviews past the end of the script succeed instead of repeating
// the last entry.
void SimulatedInAppReview::RequestReviewFlow(std::function<void(std::optional<std::string> error)> done) {
  current_ = Outcome::Shown;
  if (!outcomes_.empty()) {
    current_ = outcomes_.front();
    outcomes_.pop_front();
  }
  bool fails = current_ == Outcome::Failed;
  SimulatedReviewLog(fails ? "request failed" : "request granted");
  // The callback and the result are captured by value, so the delayed call does not touch this
  // object.
  Coroutines::ActionDelayed(
      [done = std::move(done), fails] {
        done(fails ? std::optional<std::string>("PLAY_STORE_NOT_FOUND") : std::nullopt);
      },
      delaySeconds_);
}

void SimulatedInAppReview::LaunchReviewFlow(
    std::function<void(bool isDone, bool isSuccessful, std::optional<std::string> error)> done) {
  bool refused = current_ == Outcome::Refused;
  // Counted when the launch is asked for, before the delay and the callback.
  if (!refused) ++shown_;
  SimulatedReviewLog(refused ? "launch refused" : "review shown");
  Coroutines::ActionDelayed(
      [done = std::move(done), refused] {
        if (refused) {
          done(true, false, std::string("REVIEW_REFUSED"));
        } else {
          done(true, true, std::nullopt);
        }
      },
      delaySeconds_);
}

}  // namespace progress
