// Cost of the board: reading a level file, building a board, finding lines, and whole moves with
// their cascades in headless play. The random generator is reseeded with a fixed seed and the
// cases that change the board run a fixed number of iterations, so the hash in each label is the
// same on every run: a changed hash means the board no longer plays the same.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/bot_swaps.h"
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
#include "game/enums.h"
#include "game/level_loader.h"

#include "state_hash.h"

namespace {

using game::Board;
using game::Configure;
using game::FIND_DIRECTION;
using game::Item;
using game::ITEM_TYPE;
using game::LevelLoader;
using game::Node;
using game::SWAP_DIRECTION;

constexpr uint64_t kSeed = 20240611;
// A shipped level with a full 9 x 9 board of plain cookies and five colours.
constexpr int32_t kLevel = 1;
// More frames than any move takes; a board that never settles within them fails the case.
constexpr int kMaxFramesToSettle = 20'000;

// Counts the error lines the game logs and keeps them off standard error.
class ErrorCount {
 public:
  ErrorCount()
      : previous_(engine::Debug::SetSink([this](engine::LogLevel level, std::string_view) {
          if (level == engine::LogLevel::Error) ++errors_;
        })) {}
  ~ErrorCount() { engine::Debug::SetSink(std::move(previous_)); }
  ErrorCount(const ErrorCount&) = delete;
  ErrorCount& operator=(const ErrorCount&) = delete;
  int64_t errors() const { return errors_; }

 private:
  int64_t errors_ = 0;
  engine::Debug::Sink previous_;
};

std::optional<std::string> ReadLevelFile(int32_t level) {
  std::ifstream file(std::string(CRUMBLIX_BENCH_RESOURCES) + "/" + LevelLoader::LevelFileName(level),
                     std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Default configuration, the shipped resources and the level in the loader; false (and the case
// skipped) when the level does not load.
bool PrepareLevel(benchmark::State& state, bool zeroTimes) {
  Configure& configure = Configure::instance();
  configure.Reset();
  if (zeroTimes) {
    for (std::string_view field : {"swapTime", "destroyTime", "dropTime", "changingTime"}) {
      std::string error;
      if (!configure.SetByName(field, "0", &error)) {
        state.SkipWithError(error.c_str());
        return false;
      }
    }
  }
  engine::Resources::SetRoot(CRUMBLIX_BENCH_RESOURCES);
  std::optional<std::string> text = ReadLevelFile(kLevel);
  LevelLoader& loader = LevelLoader::instance();
  std::string error = "level file not found";
  if (!text || !loader.LoadFromText(*text, LevelLoader::LevelFileName(kLevel), &error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  loader.level = kLevel;
  return true;
}

void AddBoard(StateHash& hash, const Board& board) {
  for (const Node* cell : board.nodes) {
    const Item* piece = cell->item.get();
    hash.Add(static_cast<int32_t>(piece ? piece->type : ITEM_TYPE::NONE));
  }
  hash.Add(board.score);
}

// Steps until the board takes swaps again; the frames stepped, or nothing when it never does.
std::optional<int64_t> StepUntilSettled(engine::World& world, const Board& board) {
  int64_t frames = 0;
  while (engine::Input::hasPendingEvents()) {
    world.Step();
    ++frames;
  }
  while (!board.IsSettled()) {
    if (frames >= kMaxFramesToSettle) return std::nullopt;
    world.Step();
    ++frames;
  }
  return frames;
}

// A world with the play scene of the loaded level, stepped until the board is settled.
struct PlayWorld {
  std::unique_ptr<engine::World> world;
  Board* board = nullptr;
  int64_t framesToSettle = 0;

  bool Start(uint64_t seed) {
    world = std::make_unique<engine::World>(engine::WorldOptions{.stepHz = 60, .seed = seed});
    engine::Random::Shared().Seed(seed);
    board = game::BuildPlayScene().board;
    world->Step();  // the board builds the level
    std::optional<int64_t> frames = StepUntilSettled(*world, *board);
    framesToSettle = 1 + frames.value_or(0);
    return frames.has_value();
  }
};

void LoadLevelFromText(benchmark::State& state) {
  std::optional<std::string> text = ReadLevelFile(kLevel);
  if (!text) {
    state.SkipWithError("level file not found");
    return;
  }
  const std::string fileName = LevelLoader::LevelFileName(kLevel);
  LevelLoader& loader = LevelLoader::instance();
  bool loaded = true;
  for (auto _ : state) {
    loaded = loader.LoadFromText(*text, fileName, nullptr) && loaded;
    benchmark::ClobberMemory();
  }
  if (!loaded) state.SkipWithError("the level did not load");
  StateHash hash;
  for (game::TILE_TYPE tile : loader.tileLayerData) hash.Add(static_cast<int32_t>(tile));
  for (ITEM_TYPE item : loader.itemLayerData) hash.Add(static_cast<int32_t>(item));
  hash.Add(loader.moves);
  hash.Add(loader.target1Amount);
  state.SetLabel(hash.Label());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text->size()));
}
BENCHMARK(LoadLevelFromText)->Unit(benchmark::kMicrosecond);

// Per iteration: a fresh world, the play scene, and frames until the board is settled (the
// layers, the pieces and the no-match pass). Tearing the previous world down is not timed.
void GenerateBoard(benchmark::State& state) {
  if (!PrepareLevel(state, false)) return;
  ErrorCount log;
  PlayWorld play;
  StateHash hash;
  int64_t frames = 0;
  uint64_t seed = kSeed;
  bool settled = true;
  for (auto _ : state) {
    state.PauseTiming();
    if (play.board) AddBoard(hash, *play.board);
    play = PlayWorld{};
    state.ResumeTiming();
    settled = play.Start(seed++) && settled;
    frames += play.framesToSettle;
  }
  if (!settled) state.SkipWithError("a board never settled");
  if (play.board) AddBoard(hash, *play.board);
  state.SetLabel(hash.Label());
  state.counters["framesToSettle"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["objects"] = static_cast<double>(play.world ? play.world->liveObjectCount() : 0);
  state.counters["errors"] = static_cast<double>(log.errors());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GenerateBoard)->Iterations(200)->Unit(benchmark::kMicrosecond);

// One frame of a settled board with nothing to do: the floor under every frame of a move.
void FrameOnSettledBoard(benchmark::State& state) {
  if (!PrepareLevel(state, false)) return;
  ErrorCount log;
  PlayWorld play;
  if (!play.Start(kSeed)) {
    state.SkipWithError("the board never settled");
    return;
  }
  for (auto _ : state) play.world->Step();
  StateHash hash;
  AddBoard(hash, *play.board);
  hash.Add(static_cast<int32_t>(play.board->IsSettled()));
  state.SetLabel(hash.Label());
  state.counters["objects"] = static_cast<double>(play.world->liveObjectCount());
  state.counters["errors"] = static_cast<double>(log.errors());
}
BENCHMARK(FrameOnSettledBoard)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

// Recolours a piece (as the no-match pass does).
void Recolour(Board& board, int32_t i, int32_t j, int32_t color) {
  Node* cell = board.GetNode(i, j);
  if (!cell || !cell->item) return;
  cell->item->color = color;
  cell->item->ChangeSpriteAndType(color);
}

// Lines of 3, 4, 5 and 9 and a crossing put on the settled board.
void PutLines(Board& board) {
  const std::vector<int32_t>& colors = LevelLoader::instance().usingColors;
  auto color = [&](size_t k) { return colors[k % colors.size()]; };
  for (int32_t j = 0; j < 3; ++j) Recolour(board, 0, j, color(0));
  for (int32_t j = 2; j < 6; ++j) Recolour(board, 3, j, color(1));
  for (int32_t j = 0; j < 9; ++j) Recolour(board, 6, j, color(2));
  for (int32_t i = 0; i < 5; ++i) Recolour(board, i, 8, color(3));
  for (int32_t i = 7; i < 9; ++i) Recolour(board, i, 4, color(2));  // down from the row of 9
}

// GetMatches(NONE, 3) over the full board: range 0 on the settled board, 1 with lines put in.
void GetMatchesOnFullBoard(benchmark::State& state) {
  if (!PrepareLevel(state, false)) return;
  ErrorCount log;
  PlayWorld play;
  if (!play.Start(kSeed)) {
    state.SkipWithError("the board never settled");
    return;
  }
  if (state.range(0) == 1) PutLines(*play.board);
  size_t lists = 0, listed = 0;
  for (auto _ : state) {
    std::vector<game::MatchList> found = play.board->GetMatches(FIND_DIRECTION::NONE, 3);
    lists = found.size();
    listed = 0;
    for (const game::MatchList& list : found) listed += list.size();
    benchmark::DoNotOptimize(found.data());
  }
  StateHash hash;
  AddBoard(hash, *play.board);
  hash.Add(static_cast<uint64_t>(lists));
  hash.Add(static_cast<uint64_t>(listed));
  state.SetLabel(hash.Label());
  state.counters["lists"] = static_cast<double>(lists);
  state.counters["listed"] = static_cast<double>(listed);
  state.counters["cells"] = static_cast<double>(play.board->nodes.size());
}
BENCHMARK(GetMatchesOnFullBoard)->ArgName("withLines")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first swap that stands in board order (right, then down), as the bot's search lists them.
std::optional<app::BotSwap> FindStandingSwap(const Board& board) {
  std::vector<app::BotSwap> swaps = app::StandingSwaps(board);
  if (swaps.empty()) return std::nullopt;
  return swaps.front();
}

// A board left without a move gets new colours at once, so that each iteration is one move
// rather than the game's reshuffle with its popup and slides.
int64_t ReshuffleUntilAMoveExists(Board& board) {
  int64_t shuffles = 0;
  while (!FindStandingSwap(board)) {
    for (const Node* cell : board.nodes)
      if (cell->item && cell->item->Matchable()) cell->item->GenerateColor(0);
    board.GenerateNoMatches();
    ++shuffles;
  }
  return shuffles;
}

// Per iteration one whole move: the swap is found on the settled board, queued as a drag, and
// frames are stepped until the board is settled again (swap, every cascade pass, end of turn).
// Range 0: the animation times as shipped; 1: all of them 0. Moves are refilled and the
// objective kept out of reach, so the level never ends.
void MoveWithCascade(benchmark::State& state) {
  const bool zeroTimes = state.range(0) == 1;
  if (!PrepareLevel(state, zeroTimes)) return;
  ErrorCount log;
  PlayWorld play;
  if (!play.Start(kSeed)) {
    state.SkipWithError("the board never settled");
    return;
  }
  Board& board = *play.board;
  int64_t frames = 0, swapsBack = 0, shuffles = 0;
  bool settled = true;
  for (auto _ : state) {
    board.moveLeft = 100;
    board.target1Left = board.target2Left = board.target3Left = board.target4Left = 1'000'000;
    shuffles += ReshuffleUntilAMoveExists(board);
    std::optional<app::BotSwap> swap = FindStandingSwap(board);
    game::QueueSwap(board, swap->i, swap->j, swap->direction);
    std::optional<int64_t> stepped = StepUntilSettled(*play.world, board);
    if (!stepped) {
      settled = false;
      break;
    }
    frames += *stepped;
    if (board.moveLeft == 100) ++swapsBack;
  }
  if (!settled) {
    state.SkipWithError("a move never settled");
    return;
  }
  StateHash hash;
  AddBoard(hash, board);
  hash.Add(frames);
  state.SetLabel(hash.Label());
  const double moves = static_cast<double>(state.iterations());
  state.counters["moves/s"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
  state.counters["framesPerMove"] = static_cast<double>(frames) / moves;
  // Simulated play seconds per second of CPU time.
  state.counters["playSpeed"] =
      benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
  state.counters["score"] = static_cast<double>(board.score);
  state.counters["swapsBack"] = static_cast<double>(swapsBack);
  state.counters["shuffles"] = static_cast<double>(shuffles);
  state.counters["errors"] = static_cast<double>(log.errors());
  state.counters["objects"] = static_cast<double>(play.world->liveObjectCount());
}
BENCHMARK(MoveWithCascade)->ArgName("zeroTimes")->Arg(0)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveWithCascade)->ArgName("zeroTimes")->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
