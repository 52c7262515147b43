#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/configure.h"

namespace app {

// Applies `--set NAME=VALUE` settings in order: a configuration field by its name
// ("checkSwap=false", "dropTime=0.05"), or with the prefix "remote." a local override of a
// remote value ("remote.rotate_levels=true"), which holds for the rest of the process. Nothing
// on success; otherwise what is wrong with the first bad setting (the ones before it stay
// applied).
std::optional<std::string> ApplySettings(const std::vector<std::string>& settings,
                                         game::Configure& configure);

}  // namespace app
