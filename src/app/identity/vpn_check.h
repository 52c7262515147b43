#pragma once

namespace app {

// Starts the run's VPN check (its overlay included) and makes it the ads' VPN gate.
void CreateVpnCheck();

}  // namespace app
