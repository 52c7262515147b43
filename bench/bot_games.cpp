// Whole bot games in headless play: level 1 (9 x 9) with its moves set to 30, animation times 0
// and hints off, one game per iteration on this thread, with idle frames skipped and without.
// The label's hash covers every game's result, so a changed hash means the games no longer play
// the same (and the two cases must publish the same hash).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/bot/bot_command.h"
#include "app/bot/bot_game.h"
#include "app/resources_setup.h"
#include "app/sim/play_settings.h"
#include "app/sim/sim_level.h"
#include "app/sim/temporary_data_folder.h"
#include "engine/debug.h"
#include "game/configure.h"
#include "game/level_loader.h"

#include "state_hash.h"

namespace {

constexpr int32_t kLevel = 1;
constexpr int32_t kMoves = 30;
constexpr uint64_t kSeed = 20240611;

bool Prepare(benchmark::State& state, app::TemporaryDataFolder& folder) {
  engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
  std::error_code error;
  // As the bot does: the game saves its progress at every start, in memory it costs little.
  if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", error))
    ::setenv("TMPDIR", "/dev/shm", 0);
  std::optional<std::string> problem =
      app::UseResources(std::filesystem::path(CRUMBLIX_BENCH_RESOURCES), nullptr);
  if (!problem) problem = folder.Create();
  game::Configure::instance().Reset();
  if (!problem) problem = app::ApplySettings(app::BotDefaultSettings(), game::Configure::instance());
  if (!problem) problem = app::SimLevel{.number = kLevel, .file = std::nullopt}.Load();
  if (problem) {
    state.SkipWithError(problem->c_str());
    return false;
  }
  game::LevelLoader::instance().moves = kMoves;
  return true;
}

void BotGamesOnLevel1(benchmark::State& state) {
  app::TemporaryDataFolder folder;
  if (!Prepare(state, folder)) return;
  bool skipIdle = state.range(0) != 0;
  StateHash hash;
  int64_t moves = 0, frames = 0, steps = 0, wins = 0;
  int32_t game = 0;
  for (auto _ : state) {
    app::BotGameResult result = app::PlayBotGame({.seed = app::BotGameSeed(kSeed, kLevel, game++),
                                                  .policy = app::BotPolicy::Random,
                                                  .skipIdleFrames = skipIdle,
                                                  .onBoardBuilt = nullptr});
    hash.Add(static_cast<int32_t>(result.outcome));
    hash.Add(result.score);
    hash.Add(result.movesMade);
    moves += result.movesMade;
    frames += result.frames;
    steps += result.steps;
    wins += result.outcome == app::BotOutcome::Won ? 1 : 0;
  }
  state.SetLabel(hash.Label());
  auto perGame = [&state](int64_t total) {
    return static_cast<double>(total) / static_cast<double>(state.iterations());
  };
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["movesPerGame"] = perGame(moves);
  state.counters["framesPerGame"] = perGame(frames);
  state.counters["framesRunPerGame"] = perGame(steps);
  state.counters["winRate"] = perGame(wins);
  game::Configure::instance().Reset();
}
BENCHMARK(BotGamesOnLevel1)
    ->ArgName("skipIdle")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
