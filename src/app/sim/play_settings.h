#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/sim_remote_values.h"
#include "game/configure.h"

namespace app {

// Applies `--set NAME=VALUE` settings in order: a configuration field by its name
// ("checkSwap=false", "dropTime=0.05"), or a remote value with the prefix "remote."
// ("remote.rotate_levels=true"). Nothing on success; otherwise what is wrong with the first bad
// setting (the ones before it stay applied).
std::optional<std::string> ApplySettings(const std::vector<std::string>& settings, game::Configure& configure,
                                         SimRemoteValues& remote);

}  // namespace app
