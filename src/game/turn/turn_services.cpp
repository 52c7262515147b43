/*
 * Forwards timer, score, ad and text requests to callbacks that may be unset. Without its callback
 * a request is only logged, and a text lookup gives the fallback, so callers need no checks of
 * their own.
 */
#include "game/turn/turn_services.h"

#include "engine/debug.h"

namespace game {

void TurnServices::StopTimerAndLogLevel(int32_t level) const {
  if (stopTimerAndLogLevel) {
    stopTimerAndLogLevel(level);
  } else {
    engine::Debug::Log("TimeTracker: StopTimerAndLogLevel(" + std::to_string(level) + ") (no timer yet)");
  }
}

void TurnServices::SubmitScore(int32_t level, bool won) const {
  if (submitScore) {
    submitScore(level, won);
  } else {
    engine::Debug::Log("NetworkStatsSender: SubmitScore(" + std::to_string(level) + ", " +
                       (won ? "true" : "false") + ") (no sender yet)");
  }
}

void TurnServices::ShowInterstitial() const {
  if (showInterstitial) {
    showInterstitial();
  } else {
    engine::Debug::Log("Ads: interstitial with the default unit asked for (no ad manager yet)");
  }
}

// Only a missing text leads to the fallback; an empty one that was found is returned as it is.
std::string TurnServices::LocalizedText(std::string_view key, std::string_view fallback) const {
  std::optional<std::string> text = localizedText ? localizedText(key) : std::nullopt;
  return text ? *text : std::string(fallback);
}

std::string FormatFirstArgument(std::string_view pattern, std::string_view value) {
  constexpr std::string_view kArgument = "{0}";
  std::string result;
  size_t from = 0;
  // The search goes on behind each placeholder in the pattern, so a "{0}" inside the value is not
  // replaced again. "{0} of {0}" with "5" gives "5 of 5".
  for (size_t at = pattern.find(kArgument); at != std::string_view::npos;
       at = pattern.find(kArgument, from)) {
    result.append(pattern.substr(from, at - from)).append(value);
    from = at + kArgument.size();
  }
  return result.append(pattern.substr(from));
}

}  // namespace game
