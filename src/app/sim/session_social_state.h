#pragma once

#include <nlohmann/json.hpp>

namespace app {

// The session state's "social" section: the SDK's and the controller's logged-in state, the
// login count, "AlreadyLoggedIn", whether a readable profile picture is stored, whether the map
// shows a received picture, and whether the map's login button shows.
nlohmann::ordered_json SocialStateJson();

}  // namespace app
