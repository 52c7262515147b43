#pragma once

#include <nlohmann/json.hpp>

namespace app {

// The session state's "shop" section: the store (ready, attempts, purchases not confirmed yet),
// the pack being bought, each subscription (active, first purchase rewarded, the week's start and
// the time to the next payout), the last weekly payout and the one-time login reward.
nlohmann::ordered_json ShopStateJson();

}  // namespace app
