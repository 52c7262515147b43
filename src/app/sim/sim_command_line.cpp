/*
 * Turns a command line into one run of a sim subcommand. Options and subcommands are registered
 * with CLI11, a pre-scan names an unknown command, and parsing then fills the local variables and
 * picks the command. The shared settings are applied only after a successful parse, so the chosen
 * command starts with language, log level, resources, data folder and backend in place. A setup
 * step that reports a problem ends the run with kExitBadArguments before the command starts.
 */
#include "app/sim/sim_command_line.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string_view>

#include "app/backend_options.h"
#include "app/exit_codes.h"
#include "app/language_option.h"
#include "app/resources_setup.h"
#include "engine/debug.h"
#include "engine/files.h"

namespace app {

namespace {

// The first word that is neither an option nor an option's value: the subcommand asked for.
std::string RequestedCommand(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument == "--resources" || argument == "--data-dir" || argument == "--backend" ||
        argument == "--ca-file" || argument == "--language") {
      // Steps over the option's value, so "--language German play" yields "play" and not "German".
      // A new common option that takes a separate value must be added to this list, or its value
      // would be taken for the command.
      ++i;
    } else if (argument.empty() || argument.front() != '-') {
      return std::string(argument);
    }
  }
  return {};
}

}  // namespace

int RunSim(int argc, const char* const* argv, const SimHost& host,
           std::vector<std::unique_ptr<SimCommand>> commands) {
  CLI::App cli("Crumblix without a window: scripted play, checks and pictures of scenes", "crumblix-sim");
  cli.set_version_flag("--version", std::string("crumblix-sim ") + CRUMBLIX_VERSION);
  // Lets a subcommand pass options it does not know up to this app. CLI11 subcommands inherit the
  // setting when they are created, so it comes before add_subcommand.
  cli.fallthrough();
  cli.require_subcommand(1);
  std::string resources, dataDir;
  bool verbose = false;
  cli.add_option("--resources", resources, "Folder of the game's resources (found by itself when omitted)");
  cli.add_option("--data-dir", dataDir, "Folder for saved progress and settings");
  cli.add_flag("-v,--verbose", verbose, "Log information and warnings, not only errors");
  std::string language;
  cli.add_option(
      "--language", language,
      "The device's language, by name or number (English, German, 22, ...); the single-run commands "
      "also choose it");
  BackendOptions backend;
  AddBackendOptions(cli, backend, /*withOffline=*/true);

  SimCommand* chosen = nullptr;
  for (auto& command : commands) {
    CLI::App* sub = cli.add_subcommand(command->name(), command->description());
    command->Configure(*sub);
    sub->footer(
        "The common options (--resources, --data-dir, --verbose, --language, --backend, --ca-file, "
        "--offline) "
        "may be "
        "given "
        "here too.");
    // Parsing only records the choice; the work waits until the settings below are applied. The
    // raw pointer stays valid because `commands` owns the object until RunSim returns.
    sub->callback([&chosen, raw = command.get()] { chosen = raw; });
  }
  // CLI11 would only say a subcommand is missing; name the unknown one and the known ones.
  std::string requested = RequestedCommand(argc, argv);
  // No word found counts as known, which leaves --help, --version and a missing subcommand to
  // CLI11.
  bool known = requested.empty();
  std::string names;
  for (const auto& command : commands) {
    known = known || command->name() == requested;
    names += (names.empty() ? "" : ", ") + command->name();
  }
  if (!known) {
    std::fprintf(stderr, "crumblix-sim: unknown command '%s'; the commands are: %s\n", requested.c_str(),
                 names.c_str());
    return kExitBadArguments;
  }
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 prints the help, version or error text here. Help and version give 0; its various
    // error codes all become kExitBadArguments.
    return cli.exit(error) == 0 ? kExitOk : kExitBadArguments;
  }
  if (!chosen) return kExitBadArguments;

  if (!language.empty()) {
    if (auto problem = SetLanguageOption(language)) {
      std::fprintf(stderr, "crumblix-sim: %s\n", problem->c_str());
      return kExitBadArguments;
    }
  }
  engine::Debug::SetMinimumLevel(verbose ? engine::LogLevel::Info : engine::LogLevel::Error);
  std::optional<std::filesystem::path> resourcesFolder;
  // An omitted folder stays nullopt rather than becoming an empty path, which is how UseResources
  // is told to find it.
  if (!resources.empty()) resourcesFolder = resources;
  if (auto error = UseResources(resourcesFolder, argc > 0 ? argv[0] : nullptr)) {
    std::fprintf(stderr, "crumblix-sim: %s\n", error->c_str());
    return kExitBadArguments;
  }
  if (!dataDir.empty()) engine::DataFolder::SetPath(dataDir);
  if (auto error = ApplyBackendOptions(backend, /*headless=*/true)) {
    std::fprintf(stderr, "crumblix-sim: %s\n", error->c_str());
    return kExitBadArguments;
  }
  return chosen->Run(host);
}

}  // namespace app
