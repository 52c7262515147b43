#pragma once

#include <string>

namespace app {

// "unknown scene 'x'; the scenes are: a, b" for a name the scene manager does not know.
std::string UnknownSceneMessage(const std::string& name);

}  // namespace app
