#pragma once

#include <string>

namespace app {

// The link the game was launched with (--launch-link; on a phone the launch intent's
// "installationLink"); empty when there was none.
void SetLaunchLink(std::string link);
const std::string& LaunchLink();

}  // namespace app
