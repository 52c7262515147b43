/*
 * Finds the level files of a folder and checks each by loading it and building its opening board
 * in a play session. CheckLevel gathers the problems as texts, and an empty list means a good
 * level. It works on the shared LevelLoader instance, so it replaces the level held there.
 */
#include "app/sim/level_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/sim/play_session.h"
#include "engine/debug.h"
#include "game/level_loader.h"
#include "game/text_values.h"

namespace app {

namespace {

constexpr uint64_t kCheckSeed = 1;
// The opening board rests within a few frames; this leaves room for any start-up routine.
constexpr double kCheckGuardSeconds = 30;

std::optional<int32_t> NumberOf(const std::filesystem::path& file) {
  std::optional<int32_t> number = game::TextValues::ParseInt32(file.stem().string());
  // The name must be the plain spelling of a positive number: "12.json" is level 12, while
  // "012.json" and "0.json" have no number.
  if (number && *number > 0 && file.stem().string() == std::to_string(*number)) return number;
  return std::nullopt;
}

std::optional<std::string> OpeningLine(const game::Board& board) {
  std::vector<game::MatchList> lines = board.GetMatches(game::FIND_DIRECTION::NONE, 3);
  if (lines.empty() || lines.front().empty()) return std::nullopt;
  // The first piece of the first line found stands for the whole line in the message.
  const game::Node* cell = lines.front().front()->node;
  return fmt::format("the opening board holds a line of three through cell [{}, {}]", cell->i, cell->j);
}

std::optional<std::string> FirstError(const engine::LogCapture& log) {
  for (const auto& line : log.lines()) {
    if (line.level == engine::LogLevel::Error) return "building the board logged: " + line.text;
  }
  return std::nullopt;
}

// The first problem of a board built from a loaded level, without the file's name.
std::optional<std::string> BoardProblem(const game::Board& board, bool rested,
                                        const engine::LogCapture& log) {
  // The order sets which problem is named: a board that never rested, then a ready-made line of
  // three, then the first logged error.
  if (!rested)
    return fmt::format("the opening board did not come to rest within {} simulated seconds",
                       kCheckGuardSeconds);
  if (auto line = OpeningLine(board)) return line;
  return FirstError(log);
}

}  // namespace

SimLevel LevelOfFile(const std::filesystem::path& file) {
  // A file without a level number is checked under kUntutoredLevel.
  return {.number = NumberOf(file).value_or(SimLevel::kUntutoredLevel), .file = file};
}

std::vector<std::filesystem::path> LevelFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    std::optional<int32_t> x = NumberOf(a), y = NumberOf(b);
    // Numbers compare by value and come before other names, which sort by file name: 2.json,
    // 10.json, bonus.json.
    if (x && y) return *x < *y;
    if (x || y) return x.has_value();
    return a.filename() < b.filename();
  });
  return files;
}

std::vector<std::string> CheckLevel(const SimLevel& level) {
  game::LevelLoader& loader = game::LevelLoader::instance();
  // Empty hooks replace any remote switches set earlier, and they stay replaced after the check.
  loader.SetRemote({});
  std::optional<std::string> refused;
  {
    engine::LogCapture quiet;  // the warnings are reported below, as problems
    refused = level.Load();
  }
  // A refused level has no board to build, so its message is the single problem.
  if (refused) return {*refused};
  std::vector<std::string> problems;
  // Warnings do not stop the check, but each one makes the file count as bad.
  for (const std::string& warning : loader.warnings) problems.push_back(level.FileName() + ": " + warning);
  // Must exist before the session opens, because FirstError looks through what was logged during
  // the build.
  engine::LogCapture log;
  PlaySession session({.seed = kCheckSeed});
  bool rested = session.Open(kCheckGuardSeconds);
  const game::Board& board = session.board();
  // A generation error takes the place of the other board checks, so at most one board problem
  // joins the warnings.
  if (!board.generationError().empty()) {
    problems.push_back(level.NameInBoardError(board.generationError()));
  } else if (auto problem = BoardProblem(board, rested, log)) {
    problems.push_back(level.FileName() + ": " + *problem);
  }
  return problems;
}

}  // namespace app
