#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/backend_options.h"
#include "app/scenes.h"

namespace app {

// What `crumblix` is asked to do.
struct GameOptions {
  std::optional<std::filesystem::path> resources;
  std::optional<std::filesystem::path> dataDir;
  std::string scene = kSplashScene;
  // Opens the play scene of this level instead of the splash.
  std::optional<int32_t> level;
  BackendOptions backend;
  std::optional<std::filesystem::path> services;  // the simulated services' script
  std::string launchLink;                         // the link the game was launched with
  std::string screenShape;  // a device screen simulated in the window; empty: the desktop's
};

struct GameCommandLine {
  std::optional<GameOptions> options;  // empty: exit now with `exitCode`
  int exitCode = 0;
};

// Reads the command line. --help prints the usage and asks for exit 0; a bad argument
// prints why on standard error and asks for exit 2.
GameCommandLine ParseGameCommandLine(int argc, const char* const* argv);

// Points the engine at the resources and data folder, registers the scenes and loads the level
// asked for. Returns 0, or 2 with a message on standard error when the options name something
// that is not there (or a level that cannot be played).
int PrepareGame(const GameOptions& options, const char* argv0);

}  // namespace app
