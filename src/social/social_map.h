#pragma once

namespace social {

// Adds the map's social objects to a map scene just built: "Social" (fbmanager), the player's
// picture "PlayerIcon" on the left below the side buttons and the login button
// "FacebookLoginButton" (its button "FacebookLogin") on the right. Nothing without the map's
// "Top" group.
void AddSocialToMap();

}  // namespace social
