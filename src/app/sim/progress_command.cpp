#include "app/sim/progress_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "app/exit_codes.h"
#include "engine/files.h"
#include "progress/game_data_keys.h"
#include "progress/nrbf_string_file.h"
#include "progress/player_progress.h"

namespace app {

namespace {

int Refuse(const std::string& problem) {
  std::fprintf(stderr, "crumblix-sim progress: %s\n", problem.c_str());
  return kExitFailure;
}

}  // namespace

void ProgressCommand::Configure(CLI::App& command) {
  command.footer("The progress file is \"cookie.dat\" in the data folder (--data-dir).");
}

int ProgressCommand::Run(const SimHost& /*host*/) {
  std::filesystem::path file = engine::DataFolder::Path() / progress::keys::game_data;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    std::fprintf(stderr, "crumblix-sim progress: no progress file in %s; a new player's progress\n",
                 engine::DataFolder::Path().string().c_str());
    std::printf("%s\n", progress::WriteProgressJson({}).c_str());
    return kExitOk;
  }
  std::optional<std::string> bytes = engine::files::ReadFile(file);
  if (!bytes) return Refuse(file.string() + ": cannot be read");
  progress::NrbfStringFile::Decoded decoded = progress::NrbfStringFile::Decode(*bytes);
  if (!decoded) return Refuse(file.string() + ": " + decoded.error);
  progress::ParsedProgress parsed = progress::ParseProgressJson(*decoded.text);
  if (!parsed) return Refuse(file.string() + ": " + parsed.error);
  // Printed as stored, so what a later run reads is exactly what is shown.
  std::printf("%s\n", decoded.text->c_str());
  return kExitOk;
}

}  // namespace app
