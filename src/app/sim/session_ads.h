#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace app {

// {"op": "ads", "show": "rewarded" | "interstitial" | "banner", "unit": "midgame"}: the game asks
// the ad manager for an ad as its popups and board do; the rewarded video's answer is traced.
struct AdRequest {
  std::string show;
  std::string unit;
};

// Reads the operation's fields; throws with what is wrong.
AdRequest ReadAdRequest(const nlohmann::json& object);
// Hands the request to the ad manager. Nothing when asked, else why not.
std::optional<std::string> RequestSessionAd(const AdRequest& request);

// The ad manager as the session shows it: initialised, each default unit's state and show
// count, the answers rewarded requests got, the dark strip behind banners, and whether a
// full-screen stand-in is open.
nlohmann::ordered_json AdsState();

}  // namespace app
