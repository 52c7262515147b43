#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/scenes.h"

namespace app {

// What `crumblix` is asked to do.
struct GameOptions {
  std::optional<std::filesystem::path> resources;
  std::optional<std::filesystem::path> dataDir;
  std::string scene = kSplashScene;
};

struct GameCommandLine {
  std::optional<GameOptions> options;  // empty: exit now with `exitCode`
  int exitCode = 0;
};

// Reads the command line. --help prints the usage and asks for exit 0; a bad argument
// prints why on standard error and asks for exit 2.
GameCommandLine ParseGameCommandLine(int argc, const char* const* argv);

// Points the engine at the resources and data folder and registers the scenes. Returns 0,
// or 2 with a message on standard error when the options name something that is not there.
int PrepareGame(const GameOptions& options, const char* argv0);

}  // namespace app
