/*
 * Decides which folder the engine reads its resources from: the given one, or one searched for
 * from the program's own path.
 */
#include "app/resources_setup.h"

#include "engine/debug.h"
#include "engine/resources.h"

namespace app {

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  // Where the link cannot be read, argv0 is used, and a null argv0 gives an empty path.
  if (!error && !self.empty()) return self;
  return argv0 ? std::filesystem::path(argv0) : std::filesystem::path();
}

std::optional<std::string> UseResources(const std::optional<std::filesystem::path>& given,
                                        const char* argv0) {
  std::error_code error;
  // A given folder is final: if it is missing, the caller gets the error and no search is made.
  if (given) {
    if (!std::filesystem::is_directory(*given, error))
      return "the resources folder " + given->string() + " does not exist";
    engine::Resources::SetRoot(*given);
    return std::nullopt;
  }
  if (auto found = engine::Resources::Locate(ExecutablePath(argv0))) {
    engine::Resources::SetRoot(*found);
  } else {
    engine::Debug::LogError("The resources folder was not found next to the program; pass --resources DIR");
  }
  return std::nullopt;
}

}  // namespace app
