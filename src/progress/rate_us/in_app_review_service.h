#pragma once

#include <functional>
#include <optional>
#include <string>

namespace progress {

// The store's in-app review. A flow is first requested, then launched with what the request
// gave; each step ends in exactly one callback on the main thread, with an error name when it
// failed. The store never tells whether the player rated.
class InAppReviewService {
 public:
  virtual ~InAppReviewService() = default;
  virtual void RequestReviewFlow(std::function<void(std::optional<std::string> error)> done) = 0;
  virtual void LaunchReviewFlow(
      std::function<void(bool isDone, bool isSuccessful, std::optional<std::string> error)> done) = 0;
};

}  // namespace progress
