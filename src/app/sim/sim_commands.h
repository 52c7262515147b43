#pragma once

#include <memory>
#include <vector>

#include "app/sim/sim_command.h"

namespace app {

// Every subcommand of crumblix-sim, in the order --help lists them. A new subcommand is one
// more line in sim_commands.cpp.
std::vector<std::unique_ptr<SimCommand>> SimCommands();

}  // namespace app
