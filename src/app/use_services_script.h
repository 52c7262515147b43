#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// --services FILE, for both binaries: loads the file as the current services script (see
// NimboKit::ServicesScript) and checks the sections of the simulated services this build has,
// so a mistake is refused at start rather than logged in the middle of a run. Nothing on
// success, else the problem, naming the file, for the caller to print before exiting with 2.
std::optional<std::string> UseServicesScript(const std::filesystem::path& file);

}  // namespace app
