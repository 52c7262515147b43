#pragma once

#include <nlohmann/json.hpp>

namespace app {

// The session state's "daily" (day due, last day claimed, time left, the series) and "wheel"
// (free spin due, time left, last prize, spinning) sections.
nlohmann::ordered_json DailyRewardsStateJson();
nlohmann::ordered_json LuckySpinStateJson();

}  // namespace app
