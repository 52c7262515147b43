#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Points the engine's resources at `given`, or else at the folder found from the running
// binary (next to it, the source tree it was built from, or the install prefix). A given
// folder that does not exist is an error message; a folder not found by itself is only
// logged, since every missing resource already degrades to an empty answer.
std::optional<std::string> UseResources(const std::optional<std::filesystem::path>& given, const char* argv0);

// The running binary's path: the kernel's answer where there is one, else argv[0].
std::filesystem::path ExecutablePath(const char* argv0);

}  // namespace app
