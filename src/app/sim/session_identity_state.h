#pragma once

#include <nlohmann/json.hpp>

namespace app {

// The state the session shows of the identifiers, the key handshake, the queued score reports
// and the VPN check.
nlohmann::ordered_json IdentityStateJson();
nlohmann::ordered_json VpnStateJson();

}  // namespace app
