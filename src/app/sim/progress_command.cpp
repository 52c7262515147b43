#include "app/sim/progress_command.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <string>

#include "app/exit_codes.h"
#include "engine/files.h"
#include "progress/game_data_keys.h"
#include "progress/new_player_stock.h"
#include "progress/nrbf_string_file.h"
#include "progress/player_progress.h"

namespace app {

namespace {

int RefuseProgress(const std::string& problem, int code = kExitFailure) {
  std::fprintf(stderr, "crumblix-sim progress: %s\n", problem.c_str());
  return code;
}

// A damaged progress file is kept aside as the game does, so the two never disagree about it
// (the next run of either starts from a new player's progress).
int RefuseDamaged(const std::filesystem::path& file, const std::string& reason) {
  std::optional<std::filesystem::path> aside = engine::files::KeepAside(file);
  return RefuseProgress(
      fmt::format("{}: damaged ({}); {}", file.string(), reason,
                  aside ? fmt::format("kept it as '{}'", aside->string()) : "could not keep it aside"));
}

// One `--set key=value`; what is wrong with it, or nothing.
std::optional<std::string> ApplyCount(progress::PlayerProgress& stored, const std::string& setting) {
  size_t equals = setting.find('=');
  std::string key = setting.substr(0, equals);
  std::string known = fmt::format("{}", fmt::join(progress::ProgressCountKeys(), ", "));
  if (equals == std::string::npos)
    return fmt::format("--set {}: give KEY=VALUE with KEY one of {}", setting, known);
  std::string text = setting.substr(equals + 1);
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0)
    return fmt::format("--set {}: \"{}\" is not a whole number from 0 to 2147483647", setting, text);
  if (key == progress::keys::opened_level && value < 1)
    return fmt::format("--set {}: levels start at 1", setting);
  if (!progress::SetProgressCount(stored, key, value))
    return fmt::format("--set {}: unknown key \"{}\"; known: {}", setting, key, known);
  return std::nullopt;
}

}  // namespace

void ProgressCommand::Configure(CLI::App& command) {
  command.add_option("--set", settings_,
                     "Change a stored count first and save it (single_breaker=3, player_coin=500)");
  command.footer("The progress file is \"cookie.dat\" in the data folder (--data-dir).");
}

int ProgressCommand::Run(const SimHost& /*host*/) {
  std::filesystem::path file = engine::DataFolder::Path() / progress::keys::game_data;
  std::error_code error;
  progress::PlayerProgress stored;
  progress::SetNewPlayerStock(stored);  // what the game starts a player without a file with
  std::string text;
  engine::files::RemoveLeftoverTemporaries(file);  // a killed save's, as when the game opens the store
  if (engine::files::Present(file)) {
    std::optional<std::string> bytes = engine::files::ReadFile(file);
    if (!bytes) return RefuseDamaged(file, "it cannot be read as a regular file");
    progress::NrbfStringFile::Decoded decoded = progress::NrbfStringFile::Decode(*bytes);
    if (!decoded) return RefuseDamaged(file, decoded.error);
    progress::ParsedProgress parsed = progress::ParseProgressJson(*decoded.text);
    if (!parsed) return RefuseDamaged(file, parsed.error);
    stored = *parsed.progress;
    text = *decoded.text;
  } else if (settings_.empty()) {
    std::fprintf(stderr, "crumblix-sim progress: no progress file in %s; a new player's progress\n",
                 engine::DataFolder::Path().string().c_str());
    text = progress::WriteProgressJson(stored);
  }
  if (!settings_.empty()) {
    for (const std::string& setting : settings_)
      if (auto problem = ApplyCount(stored, setting)) return RefuseProgress(*problem, kExitBadArguments);
    text = progress::WriteProgressJson(stored);
    std::filesystem::create_directories(engine::DataFolder::Path(), error);
    if (!engine::files::WriteFileAtomically(file, progress::NrbfStringFile::Encode(text)))
      return RefuseProgress(file.string() + ": cannot be written");
  }
  // Printed as stored, so what a later run reads is exactly what is shown.
  std::printf("%s\n", text.c_str());
  return kExitOk;
}

}  // namespace app
