/*
 * Turns the command line into GameOptions and then applies them to the process before the first
 * scene opens. ParseGameCommandLine answers either options or an exit code, and already applies
 * the language while parsing. PrepareGame then sets up resources, data folder, backend, services
 * script, localization, scenes and level in that order, and stops at the first failure with a
 * message on standard error.
 */
#include "app/game/game_command_line.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/exit_codes.h"
#include "app/language_option.h"
#include "app/play/play_level.h"
#include "app/play/play_level_scene.h"
#include "app/resources_setup.h"
#include "app/scene_names.h"
#include "app/use_services_script.h"
#include "engine/files.h"
#include "engine/scene_manager.h"
#include "kit/screen_shapes.h"

namespace app {

namespace {
std::vector<std::string> ScreenShapeNameList() {
  std::vector<std::string> names;
  for (const NimboKit::ScreenShape& shape : NimboKit::kScreenShapes) names.emplace_back(shape.name);
  return names;
}
}  // namespace

GameCommandLine ParseGameCommandLine(int argc, const char* const* argv) {
  CLI::App cli("Crumblix, a match-3 game of cookies", "crumblix");
  cli.set_version_flag("--version", std::string("crumblix ") + CRUMBLIX_VERSION);
  GameOptions options;
  // Paths are read into plain strings first, so that an option left out or given as empty leaves
  // its optional field unset.
  std::string resources, dataDir;
  cli.add_option("--resources", resources, "Folder of the game's resources (found by itself when omitted)");
  cli.add_option("--data-dir", dataDir, "Folder for saved progress and settings");
  CLI::Option* scene = cli.add_option("--scene", options.scene, "Scene to open first")->capture_default_str();
  // `excludes` makes --level together with --scene a parse error, so the play scene set further
  // down can only replace the default scene, not one the player named.
  cli.add_option("--level", options.level, "Open the play scene of this level")
      ->check(CLI::Range(1, 999999))
      ->excludes(scene);
  AddBackendOptions(cli, options.backend, /*withOffline=*/false);
  std::string services, language;
  cli.add_option("--language", language,
                 "The language to play in, by name or number (English, German, 22, ...)");
  cli.add_option("--services", services,
                 "JSON script of the simulated services, one section per service (e.g. \"remoteConfig\")")
      ->check(CLI::ExistingFile);
  cli.add_option("--launch-link", options.launchLink,
                 "The link the game was launched with (its \"installationLink\"), as a phone would pass it");
  cli.add_option("--shape", options.screenShape,
                 "Device screen to simulate in the window (" + NimboKit::ScreenShapeNames() + ")")
      ->check(CLI::IsMember(ScreenShapeNameList()));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help and --version too. Its exit() prints the text and returns 0 for
    // those, and another code for real mistakes, which all become kExitBadArguments.
    int code = cli.exit(error);
    return {std::nullopt, code == 0 ? kExitOk : kExitBadArguments};
  }
  if (options.level) options.scene = kPlayScene;
  if (!language.empty()) {
    if (auto problem = SetLanguageOption(language)) {
      std::fprintf(stderr, "crumblix: %s\n", problem->c_str());
      return {std::nullopt, kExitBadArguments};
    }
  }
  if (!resources.empty()) options.resources = resources;
  if (!dataDir.empty()) options.dataDir = dataDir;
  if (!services.empty()) options.services = services;
  return {options, kExitOk};
}

int PrepareGame(const GameOptions& options, const char* argv0) {
  if (auto error = UseResources(options.resources, argv0)) {
    std::fprintf(stderr, "crumblix: %s\n", error->c_str());
    return kExitBadArguments;
  }
  // Without --data-dir the engine's own choice of folder stands.
  if (options.dataDir) engine::DataFolder::SetPath(*options.dataDir);
  if (auto error = ApplyBackendOptions(options.backend, /*headless=*/false)) {
    std::fprintf(stderr, "crumblix: %s\n", error->c_str());
    return kExitBadArguments;
  }
  if (options.services) {
    if (auto problem = UseServicesScript(*options.services)) {
      std::fprintf(stderr, "crumblix: %s\n", problem->c_str());
      return kExitBadArguments;
    }
  }
  StartLocalization(LanguageUse::Choose);
  // Registration has to come before the HasScene test below, which would otherwise turn down scene
  // names that are valid.
  RegisterScenes();
  if (!engine::SceneManager::HasScene(options.scene)) {
    std::fprintf(stderr, "crumblix: %s\n", UnknownSceneMessage(options.scene).c_str());
    return kExitBadArguments;
  }
  // With --level the scene is already kPlayScene, so what remains to be tested is whether the
  // level itself loads.
  if (options.level) {
    if (auto problem = LoadPlayLevel(*options.level)) {
      std::fprintf(stderr, "crumblix: level %d cannot be played: %s\n", *options.level, problem->c_str());
      return kExitBadArguments;
    }
  }
  return kExitOk;
}

}  // namespace app
