#pragma once

#include <memory>
#include <vector>

#include "app/sim/sim_command.h"

namespace app {

// Runs crumblix-sim: common options (--resources, --data-dir, --verbose, accepted before or
// after the subcommand), then exactly one of `commands`. Returns the exit code: 0 for
// --help, 2 with a message on standard error for a bad command line.
int RunSim(int argc, const char* const* argv, const SimHost& host,
           std::vector<std::unique_ptr<SimCommand>> commands);

}  // namespace app
