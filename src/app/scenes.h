#pragma once

namespace app {

inline constexpr const char* kSplashScene = "splash";

// Registers every scene of the game with the scene manager; each scene adds itself here.
void RegisterScenes();

}  // namespace app
