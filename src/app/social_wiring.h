#pragma once

namespace app {

// Starts the social part of the game with the run's social SDK; the login button's statistic
// goes to the run's statistics sender. Call after the ads are started.
void StartSocialLogin();

}  // namespace app
