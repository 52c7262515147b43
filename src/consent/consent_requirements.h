#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace NimboUserConsent {

// Finds out which privacy regimes apply in this run: GDPR first, then (when GDPR does not
// apply, its question failed, or the settings force it) California. Constructing one clears
// the answers and starts the check 0.1 s later; the callback runs once both are known. The
// answers are kept for the run only, never stored.
class ConsentRequirements {
 public:
  static constexpr float kStartDelaySeconds = 0.1f;

  static inline std::optional<bool> IsGdpr;
  static inline std::optional<bool> IsCcpa;
  static bool IsReady() { return IsGdpr.has_value() && IsCcpa.has_value(); }

  explicit ConsentRequirements(std::function<void()> callback);

 private:
  struct Run;
  std::shared_ptr<Run> run_;
};

}  // namespace NimboUserConsent
