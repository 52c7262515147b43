#pragma once

namespace social {

// The coins of a social login: the first login counted on this device, by either login, pays
// the configured login coins once (the shop remembers the payment per device).
void GrantLoginCoins();

}  // namespace social
