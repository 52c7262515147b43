#pragma once

#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace AdNetworks {

// The "ads" section of the services script, which steers the simulated mediation service:
//   "initSeconds": 0.5      game seconds before the service reports itself initialised
//   "loadSeconds": 1        game seconds each load takes
//   "showSeconds": 5        game seconds a watched ad stays on screen
//   "closeSeconds": 2       game seconds before an ad closed early is closed
//   "interstitial": {"loads": ["loaded", "failed"], "shows": ["watched", "closed", "displayFailed"]}
//   "rewarded": {...}, "banner": {"loads": [...]}
//   "standIns": true         full-screen ads and banners show the window's stand-ins, which
//                            the player closes (the shows' outcomes are then the player's)
// Each load and show takes the next outcome of its format's list; past the end every load
// loads and every show is watched. Every field is optional.
struct SimulatedAdsScript {
  static constexpr const char* kSection = "ads";

  enum class Load { Loaded, Failed };
  enum class Show { Watched, Closed, DisplayFailed };

  struct Format {
    std::deque<Load> loads;
    std::deque<Show> shows;
  };

  double initSeconds = 0.2;
  double loadSeconds = 1;
  double showSeconds = 5;
  double closeSeconds = 2;
  bool standIns = false;
  Format interstitial;
  Format rewarded;
  Format banner;

  // Reads the section; a field of the wrong form or an unknown field adds a problem (when
  // `problems` is given) and is left out.
  static SimulatedAdsScript Read(const nlohmann::json& section, std::vector<std::string>* problems);
};

}  // namespace AdNetworks
