/*
 * Turns each chosen level into one JSON line on standard output, made of the fields read and the
 * opening board built from them. Run gathers numbers and files into one list, then Described loads
 * each level into the shared loader, opens a session on it and reads the board back. As the loader
 * is a single instance, a level must be fully described before the next one is loaded.
 */
#include "app/sim/level_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/exit_codes.h"
#include "app/sim/level_check.h"
#include "app/sim/level_fields_json.h"
#include "app/sim/play_session.h"
#include "engine/debug.h"

namespace app {

namespace {

// The opening board rests within a few frames; this leaves room for any start-up routine.
constexpr double kOpeningGuardSeconds = 30;

nlohmann::ordered_json Described(const SimLevel& level, uint64_t seed) {
  game::LevelLoader& loader = game::LevelLoader::instance();
  loader.SetRemote({});
  nlohmann::ordered_json line = {{"file", level.FileName()}};
  engine::LogCapture quiet;  // the warnings are part of the line
  if (std::optional<std::string> refused = level.Load()) {
    line["error"] = *refused;
    return line;
  }
  line["level"] = LevelFieldsJson(loader);
  PlaySession session({.seed = seed});
  bool rested = session.Open(kOpeningGuardSeconds);
  const game::Board& board = session.board();
  // A level whose board fails keeps its "level" fields beside "error", while a file refused on
  // loading has only "file" and "error".
  if (!board.generationError().empty()) {
    line["error"] = level.NameInBoardError(board.generationError());
    return line;
  }
  StateHeader header{
      .level = level.number, .seed = seed, .status = rested ? PlayStatus::Settled : PlayStatus::Hung};
  line["opening"] = BoardStateJson(board, loader, header);
  return line;
}

}  // namespace

void LevelCommand::Configure(CLI::App& command) {
  command.add_option("--level-file", files_, "Level file to read (played as the level of its number)")
      ->check(CLI::ExistingFile);
  command.add_option("--level", levels_, "Level of the game to read")->check(CLI::PositiveNumber);
  command.add_option("--seed", seed_, "Seed of the opening board")->capture_default_str();
}

int LevelCommand::Run(const SimHost& /*host*/) {
  if (files_.empty() && levels_.empty()) {
    std::fprintf(stderr, "crumblix-sim level: give --level-file PATH or --level N\n");
    return kExitBadArguments;
  }
  std::vector<SimLevel> chosen;
  // Numbers come before files in the output, whatever their order on the command line.
  for (int32_t number : levels_) chosen.push_back({.number = number, .file = std::nullopt});
  for (const std::string& file : files_) chosen.push_back(LevelOfFile(file));
  bool allRead = true;
  for (const SimLevel& level : chosen) {
    nlohmann::ordered_json line = Described(level, seed_);
    // A failed level only lowers the exit code; the levels after it are still read and printed.
    allRead = allRead && !line.contains("error");
    std::printf("%s\n", line.dump().c_str());
  }
  return allRead ? kExitOk : kExitBadArguments;
}

}  // namespace app
