#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/play_script.h"
#include "app/sim/session_ads.h"

namespace app {

// One operation of a `crumblix-sim session` script (one JSON object a line).
struct SessionOperation {
  enum class Kind { Play, Tap, Wait, Away, Restart, Kill, Back, Dump, Network, Autoplay, Native, Ads };
  Kind kind = Kind::Dump;
  int line = 0;
  PlayOperation play;        // Play: an operation of the play scene (swap, drag, put, booster, tutorial)
  std::string object;        // Tap: the object's scene path ("MapScene/Levels/Level12") or name
  double seconds = 0;        // Wait, Away; Restart and Kill: how long the game stays closed
  bool untilMoment = false;  // Wait: `seconds` is a moment of game time since start, not a span
  bool online = true;        // Network
  std::string policy;        // Autoplay: "greedy" or "random"
  int nativeButton = -1;     // Native: the button pressed, -1 to dismiss
  int times = 1;             // Away: how many times in a row, one frame apart
  AdRequest ad;              // Ads: the ad asked of the ad manager
};

// Reads a whole script: blank lines and lines starting with "#" are skipped. On the first bad
// line returns nothing and sets `error` to "line N: what is wrong".
std::optional<std::vector<SessionOperation>> ParseSessionScript(std::istream& input, std::string* error);

}  // namespace app
