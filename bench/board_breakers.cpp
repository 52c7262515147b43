// Cost of the biggest clear: two rainbows swapped on a full 9 x 9 board of a shipped level clear
// every piece column by column, then the board refills and cascades until it settles. Fixed seeds
// and a fixed number of iterations keep the hash in the label the same on every run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/debug.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/board/play_scene.h"
#include "game/configure.h"
#include "game/level_loader.h"

#include "state_hash.h"

namespace {

using game::Board;
using game::LevelLoader;

constexpr uint64_t kSeed = 20240611;
constexpr int32_t kLevel = 1;  // a full 9 x 9 board of plain cookies
constexpr int kMaxFrames = 20'000;

bool PrepareLevel(benchmark::State& state) {
  game::Configure::instance().Reset();
  engine::Resources::SetRoot(CRUMBLIX_BENCH_RESOURCES);
  std::ifstream file(std::string(CRUMBLIX_BENCH_RESOURCES) + "/" + LevelLoader::LevelFileName(kLevel),
                     std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  std::string error = "level file not found";
  LevelLoader& loader = LevelLoader::instance();
  if (!file || !loader.LoadFromText(text.str(), LevelLoader::LevelFileName(kLevel), &error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  loader.level = kLevel;
  // Far from met, so that the clear does not finish the level: the run times the clear and its
  // cascade, not the finishing play.
  loader.target1Amount = 100'000;
  return true;
}

// Steps until `done`; the frames stepped, or nothing when it never happens.
template <class Done>
std::optional<int64_t> StepUntil(engine::World& world, Done done) {
  int64_t frames = 0;
  while (engine::Input::hasPendingEvents() || !done()) {
    if (frames >= kMaxFrames) return std::nullopt;
    world.Step();
    ++frames;
  }
  return frames;
}

void DoubleRainbowOnAFullBoard(benchmark::State& state) {
  if (!PrepareLevel(state)) return;
  int64_t errors = 0;
  engine::Debug::Sink previous = engine::Debug::SetSink([&](engine::LogLevel level, std::string_view) {
    if (level == engine::LogLevel::Error) ++errors;
  });
  StateHash hash;
  uint64_t seed = kSeed;
  int64_t frames = 0;
  bool settled = true;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>(engine::WorldOptions{.stepHz = 60, .seed = seed});
    engine::Random::Shared().Seed(seed++);
    Board* board = game::BuildPlayScene().board;
    world->Step();  // the board builds the level
    settled = StepUntil(*world, [&] { return board->IsSettled(); }).has_value() && settled;
    int32_t movesBefore = board->moveLeft;
    board->GetNode(4, 4)->item->ChangeToRainbow();
    board->GetNode(4, 5)->item->ChangeToRainbow();
    game::QueueSwap(*board, 4, 4, game::SWAP_DIRECTION::RIGHT);
    state.ResumeTiming();
    std::optional<int64_t> run =
        StepUntil(*world, [&] { return board->moveLeft < movesBefore && board->IsSettled(); });
    state.PauseTiming();
    settled = run.has_value() && settled;
    frames += run.value_or(0);
    for (const game::Node* cell : board->nodes)
      hash.Add(static_cast<int64_t>(cell->item ? cell->item->type : game::ITEM_TYPE::NONE));
    hash.Add(board->score);
    world.reset();
    state.ResumeTiming();
  }
  engine::Debug::SetSink(std::move(previous));
  if (!settled) state.SkipWithError("the board did not settle");
  char label[48];
  std::snprintf(label, sizeof label, "hash=%016llx errors=%lld",
                static_cast<unsigned long long>(hash.value()), static_cast<long long>(errors));
  state.SetLabel(label);
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DoubleRainbowOnAFullBoard)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
