/*
 * Runs the level check over a folder and turns the result into output and an exit code. Problems
 * and the summary go to standard output, and complaints about the folder itself to standard error.
 */
#include "app/sim/check_levels_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "app/exit_codes.h"
#include "app/sim/level_check.h"
#include "engine/resources.h"

namespace app {

void CheckLevelsCommand::Configure(CLI::App& command) {
  command.add_option("DIR", folder_, "Folder of level files (the game's own Levels folder when omitted)");
}

int CheckLevelsCommand::Run(const SimHost& /*host*/) {
  std::filesystem::path folder =
      folder_.empty() ? engine::Resources::root() / "Levels" : std::filesystem::path(folder_);
  std::error_code error;
  // The error_code overload answers false for a path that cannot be examined, where the other
  // would throw.
  if (!std::filesystem::is_directory(folder, error)) {
    std::fprintf(stderr, "crumblix-sim check-levels: %s is not a folder\n", folder.string().c_str());
    return kExitBadArguments;
  }
  std::vector<std::filesystem::path> files = LevelFilesIn(folder);
  // An empty folder counts as a bad argument, so a mistyped path cannot pass as "all good".
  if (files.empty()) {
    std::fprintf(stderr, "crumblix-sim check-levels: %s holds no level files (*.json)\n",
                 folder.string().c_str());
    return kExitBadArguments;
  }
  int bad = 0;
  for (const auto& file : files) {
    std::vector<std::string> problems = CheckLevel(LevelOfFile(file));
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    // Counts files, not problems: a file with three problems prints three lines and adds 1.
    bad += problems.empty() ? 0 : 1;
  }
  std::printf("checked %zu level files in %s: %s\n", files.size(), folder.string().c_str(),
              bad == 0 ? "all good" : (std::to_string(bad) + " bad").c_str());
  return bad == 0 ? kExitOk : kExitFailure;
}

}  // namespace app
