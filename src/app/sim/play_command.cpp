/*
 * Plays one level without a window, from command-line options to a final JSON state line and an
 * exit code. Prepare settles the input that can be refused early: settings, services, boosters,
 * the level and then the script, which is checked against that level. Play then picks the data
 * folder, loads the preferences, opens a session, runs the operations, saves and writes the state.
 * A filled optional from Prepare or LoadScript is the exit code to stop with; an empty one means
 * carry on.
 */
#include "app/sim/play_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <sstream>

#include "app/exit_codes.h"
#include "app/kept_objects.h"
#include "app/language_option.h"
#include "app/play/play_level_scene.h"
#include "app/remote_readers.h"
#include "app/sim/play_script_runner.h"
#include "app/sim/play_session.h"
#include "app/sim/play_settings.h"
#include "app/sim/script_lines.h"
#include "app/sim/start_boosters.h"
#include "app/sim/temporary_data_folder.h"
#include "app/use_services_script.h"
#include "engine/files.h"
#include "engine/player_prefs.h"
#include "game/configure.h"
#include "game/level_loader.h"

namespace app {

namespace {

// Returns the code it is given, so a caller can report a problem and leave in one statement.
// Problems go to standard error, which keeps standard output for state lines.
int RefusePlay(const std::string& problem, int code = kExitBadArguments) {
  std::fprintf(stderr, "crumblix-sim play: %s\n", problem.c_str());
  return code;
}

}  // namespace

void PlayCommand::Configure(CLI::App& command) {
  command.add_option("--level", level_, "Level to play (its file in the resources, unless --level-file)")
      ->check(CLI::PositiveNumber);
  command.add_option("--level-file", levelFile_, "Level file to play (as level 99 unless --level)")
      ->check(CLI::ExistingFile);
  command.add_option("--seed", seed_, "Seed of the game's random generator")->capture_default_str();
  command.add_option(
      "--set", settings_,
      "Override a configuration field (dropTime=0.05) or a remote value (remote.hint_delay=3)");
  command.add_option(
      "--services", services_,
      "JSON script of the simulated services, one section per service (e.g. \"remoteConfig\")");
  command.add_option("--script", script_, "JSON Lines script of operations; - reads standard input")
      ->capture_default_str();
  // The delimiter splits one argument, so "BEGIN_FIVE_MOVES,BEGIN_BOMB_BREAKER" gives two names.
  command
      .add_option("--begin", beginNames_,
                  "Start-of-level boosters to use, comma-separated: BEGIN_FIVE_MOVES, BEGIN_RAINBOW_BREAKER, "
                  "BEGIN_BOMB_BREAKER")
      ->delimiter(',');
  command.add_flag("--trace", trace_, "Add every swap, destruction, creation, score and state change");
  // The option belongs to the parent command, which must have defined it before this runs:
  // get_option throws when the name is unknown.
  dataDir_ = command.get_parent()->get_option("--data-dir");
}

int PlayCommand::Run(const SimHost& /*host*/) {
  try {
    return Play();
  } catch (const std::exception& error) {
    // Caught here so that the temporary data folder is still removed on the way out.
    return RefusePlay(error.what(), kExitFailure);
  }
}

std::optional<int> PlayCommand::Prepare() {
  if (!level_ && !levelFile_) return RefusePlay("give --level N or --level-file PATH");
  // Overrides are applied after the reset, so they are not undone by it.
  game::Configure::instance().Reset();
  if (auto problem = ApplySettings(settings_, game::Configure::instance())) return RefusePlay(*problem);
  if (services_) {
    if (auto problem = UseServicesScript(*services_)) return RefusePlay(*problem);
  }
  if (auto problem = ParseStartBoosters(beginNames_, beginBoosters_)) return RefusePlay(*problem);
  game::LevelLoader& loader = game::LevelLoader::instance();
  // Read only once the settings and the services script are in place, and handed over before the
  // level is loaded.
  loader.SetRemote(RemoteLevelSwitches());
  // With both options given, the file is played under the given number; with a file alone, the
  // number is kUntutoredLevel.
  chosen_ = {.number = level_.value_or(SimLevel::kUntutoredLevel), .file = levelFile_};
  if (auto problem = chosen_.Load()) return RefusePlay(*problem);
  loader.OnSceneLoaded(kPlayScene);  // as the scene manager tells it in the window
  return LoadScript();
}

std::optional<int> PlayCommand::LoadScript() {
  std::string scriptName = ScriptName(script_);
  std::optional<std::string> text = ReadScriptText(script_);
  if (!text) return RefusePlay(scriptName + ": cannot be read");
  std::istringstream input(*text);
  std::string problem;
  auto script = ParsePlayScript(input, &problem);
  if (!script) return RefusePlay(scriptName + ": " + problem);
  // Needs the level already in the loader, because cells are checked against its size and tiles.
  if (auto bad = CheckPlayScript(*script, game::LevelLoader::instance()))
    return RefusePlay(scriptName + ": " + *bad);
  operations_ = std::move(*script);
  return std::nullopt;
}

int PlayCommand::Play() {
  if (auto refused = Prepare()) return *refused;
  // Declared outside the condition below so that the folder lasts until Play returns, after the
  // preferences have been saved.
  TemporaryDataFolder temporary;
  if (dataDir_ == nullptr || dataDir_->count() == 0) {
    if (auto problem = temporary.Create()) return RefusePlay(*problem, kExitFailure);
  }
  engine::PlayerPrefs::LoadFrom(engine::DataFolder::Path());
  StartLocalization(LanguageUse::Choose);

  PlaySession session({.seed = seed_, .trace = trace_});
  // The player's progress is kept across scenes in the game; the play scene finds it there.
  CreateKeptObjects();
  CreateRemoteConfigObjects();
  ChooseStartBoosters(session, beginBoosters_, stderr);
  bool rested = session.Open(kRestGuardSeconds);
  const std::string& generationError = session.board().generationError();
  if (!generationError.empty()) return RefusePlay(chosen_.NameInBoardError(generationError));

  ScriptContext context{.level = chosen_.number, .seed = seed_, .out = stdout, .err = stderr};
  // When the opening board never rests, the script is not started. A hung game still goes through
  // the quit, the save and the state line below.
  bool hung = !rested || !RunPlayScript(session, operations_, context);
  // What the game does when it quits: the preferences are saved.
  session.world().SendApplicationQuit();
  engine::PlayerPrefs::Save();
  WriteState(session, context, session.Status(hung), true);
  // A hang takes precedence over a lost save in the exit code; in both cases the state line has
  // already been written.
  if (hung) return kExitHung;
  if (engine::files::FailedWrites() > 0) return RefusePlay("the player's data could not be saved", kExitSaveLost);
  return kExitOk;
}

}  // namespace app
