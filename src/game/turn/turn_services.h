#pragma once

// Services the end of a level calls that belong to other parts of the game: the session timer,
// the score reporter, the ad manager's interstitial and the localized texts. Each is a plain
// callback that the part owning the service sets; an unset one logs what it would have done, so
// that a level plays to its end without them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct TurnServices {
  // TimeTracker.StopTimerAndLogLevel: the level's play time ends.
  std::function<void(int32_t level)> stopTimerAndLogLevel;
  // NetworkStatsSender.SubmitScore: the level number is what is submitted as the score.
  std::function<void(int32_t level, bool won)> submitScore;
  // The ad manager's interstitial with its default unit; its intervals decide whether one shows.
  std::function<void()> showInterstitial;
  // The text of a localization key ("txt_level"), or nothing when the key has none.
  std::function<std::optional<std::string>(std::string_view key)> localizedText;

  void StopTimerAndLogLevel(int32_t level) const;
  void SubmitScore(int32_t level, bool won) const;
  void ShowInterstitial() const;
  // The localized text of `key`, or `fallback` when there is none.
  std::string LocalizedText(std::string_view key, std::string_view fallback) const;
};

// `pattern` with every "{0}" replaced by `value` ("Level {0}" -> "Level 7").
std::string FormatFirstArgument(std::string_view pattern, std::string_view value);

}  // namespace game
