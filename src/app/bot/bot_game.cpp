#include "app/bot/bot_game.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/kept_objects.h"
#include "app/play/play_level_scene.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/board/board.h"
#include "game/board/play_scene.h"
#include "game/configure.h"
#include "game/level_loader.h"

namespace app {

namespace {

// Simulated seconds a board may take to come to rest before the game counts as hung.
constexpr double kRestGuardSeconds = 600;
// How long a resting board without a standing swap is given to reshuffle itself.
constexpr double kReshuffleWaitSeconds = 10;

uint64_t Mix(uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

// Saved data from earlier games would leak into this one (wins, stars, stocks).
void ForgetSavedData() {
  engine::PlayerPrefs::DeleteAll();
  const std::filesystem::path& folder = engine::DataFolder::Path();
  std::error_code error;
  if (!folder.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      std::filesystem::remove_all(entry.path(), error);
  }
  engine::PlayerPrefs::LoadFrom(folder);
}

// The share of the objectives' amounts collected; 1 when the level has none.
float ObjectiveProgress(const game::Board& board) {
  const game::LevelLoader& level = game::LevelLoader::instance();
  const int32_t amounts[] = {level.target1Amount, level.target2Amount, level.target3Amount,
                             level.target4Amount};
  const int32_t left[] = {board.target1Left, board.target2Left, board.target3Left, board.target4Left};
  int64_t wanted = 0, collected = 0;
  for (size_t k = 0; k < 4; ++k) {
    if (amounts[k] <= 0) continue;
    wanted += amounts[k];
    collected += std::clamp(amounts[k] - left[k], 0, amounts[k]);
  }
  return wanted == 0 ? 1.0f : static_cast<float>(collected) / static_cast<float>(wanted);
}

// One game's world and board, stepped on the simulated clock.
class BotSession {
 public:
  BotSession(uint64_t seed, bool skipIdle)
      : world_(engine::WorldOptions{.stepHz = 60, .seed = seed}), skipIdle_(skipIdle) {}

  bool Open(const std::function<void(game::Board&)>& onBoardBuilt) {
    engine::Screen::SetSize(kHeadlessScreenWidth, kHeadlessScreenHeight);
    CreateKeptObjects();
    board_ = BuildPlayLevelScene().board;
    LeaveTutorialOut();
    if (onBoardBuilt) onBoardBuilt(*board_);
    Step(1);                                              // the board builds the level
    if (!board_->generationError().empty()) return true;  // nothing will come to rest
    return WaitForRest(kRestGuardSeconds);
  }
  game::Board& board() { return *board_; }
  bool Ended() const { return board_->state == game::GAME_STATE::OPENING_POPUP && board_->IsQuiet(); }
  bool Resting() const { return board_->IsSettled() || Ended(); }

  bool WaitForRest(double guardSeconds) {
    int64_t deadline = engine::Time::unscaledTicks() + engine::SecondsToTicks(guardSeconds);
    while (!Resting()) {
      int64_t left = (deadline - engine::Time::unscaledTicks()) / engine::Time::stepTicks();
      if (left <= 0) return false;
      Step(left);
    }
    return true;
  }
  bool SettleAfterInput() {
    // Input is applied a piece a frame; what the last piece starts shows a frame later.
    while (engine::Input::hasPendingEvents()) Step(1);
    Step(1);
    return WaitForRest(kRestGuardSeconds);
  }
  // Lets `seconds` of simulated time pass.
  void Idle(double seconds) {
    int64_t until = engine::Time::unscaledTicks() + engine::SecondsToTicks(seconds);
    while (engine::Time::unscaledTicks() < until)
      Step((until - engine::Time::unscaledTicks() + engine::Time::stepTicks() - 1) /
           engine::Time::stepTicks());
  }
  void Quit() { world_.SendApplicationQuit(); }

  // The first levels' tutorials walk a new player through set moves and wait for taps on their
  // overlays; the bot measures the level itself, so the board is played without them.
  void LeaveTutorialOut() {
    board_->hooks.tutorialStep = nullptr;
    board_->hooks.showTutorial = nullptr;
    board_->hooks.hideTutorial = nullptr;
    board_->hooks.tutorialSwapUndone = nullptr;
    if (engine::GameObject* help = engine::GameObject::Find("Help")) help->SetActive(false);
  }
  int64_t frames() const { return engine::Time::frameCount(); }
  int64_t steps() const { return steps_; }

 private:
  void Step(int64_t maxFrames) {
    ++steps_;
    if (skipIdle_) {
      world_.StepToNextDue(maxFrames);
    } else {
      world_.Step();
    }
  }

  engine::World world_;
  bool skipIdle_ = true;
  game::Board* board_ = nullptr;
  int64_t steps_ = 0;
};

// A fingerprint of the pieces, to tell whether a swap changed the board.
std::vector<int32_t> Pieces(const game::Board& board) {
  std::vector<int32_t> pieces;
  pieces.reserve(board.nodes.size());
  for (const game::Node* cell : board.nodes)
    pieces.push_back(cell && cell->item ? static_cast<int32_t>(cell->item->type) : -1);
  return pieces;
}

bool SameSwap(const BotSwap& a, const BotSwap& b) {
  return a.i == b.i && a.j == b.j && a.direction == b.direction;
}

// Plays swaps until the level ends; the outcome unless it ended normally. A swap the board
// does not take (a tutorial overlay may catch the press) is not tried again on the same board;
// the others are.
std::optional<BotOutcome> PlaySwaps(BotSession& session, const BotGameOptions& options,
                                    engine::Random& random, BotGameResult& result) {
  game::Board& board = session.board();
  std::vector<BotSwap> refused;
  while (!session.Ended()) {
    std::vector<BotSwap> swaps = StandingSwaps(board);
    if (swaps.empty()) {
      // A board without moves may reshuffle itself once its check has run.
      session.Idle(kReshuffleWaitSeconds);
      if (!session.WaitForRest(kRestGuardSeconds)) return BotOutcome::Hung;
      if (session.Ended()) break;
      swaps = StandingSwaps(board);
      if (swaps.empty()) return BotOutcome::NoStandingSwap;
    }
    std::erase_if(swaps, [&refused](const BotSwap& swap) {
      return std::any_of(refused.begin(), refused.end(),
                         [&swap](const BotSwap& r) { return SameSwap(r, swap); });
    });
    if (swaps.empty()) return BotOutcome::SwapNotTaken;
    const BotSwap& swap = ChooseSwap(options.policy, swaps, random);
    int32_t movesBefore = board.moveLeft;
    std::vector<int32_t> before = Pieces(board);
    game::QueueSwap(board, swap.i, swap.j, swap.direction);
    BotSwap tried = swap;
    if (!session.SettleAfterInput()) return BotOutcome::Hung;
    if (board.moveLeft < movesBefore) result.movesMade += 1;
    if (board.moveLeft != movesBefore || Pieces(board) != before) {
      refused.clear();
    } else {
      refused.push_back(tried);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view ToName(BotOutcome outcome) {
  switch (outcome) {
    case BotOutcome::Won:
      return "won";
    case BotOutcome::OutOfMoves:
      return "out of moves";
    case BotOutcome::Hung:
      return "hung";
    case BotOutcome::NoStandingSwap:
      return "no standing swap";
    case BotOutcome::SwapNotTaken:
      return "swap not taken";
    case BotOutcome::BoardNotBuilt:
      return "board not built";
  }
  return "unknown";
}

uint64_t BotGameSeed(uint64_t runSeed, int32_t level, int32_t game) {
  uint64_t mixed = Mix(runSeed);
  mixed = Mix(mixed ^ static_cast<uint64_t>(static_cast<uint32_t>(level)));
  return Mix(mixed ^ static_cast<uint64_t>(static_cast<uint32_t>(game)));
}

// The game changes the process-wide configuration and level as it plays (start-of-level boosters,
// live values); each game puts back what it found, so the next one starts alike.
class KeptGlobals {
 public:
  KeptGlobals() : configure_(game::Configure::instance()), level_(game::LevelLoader::instance()) {}
  ~KeptGlobals() {
    game::Configure::instance() = configure_;
    game::LevelLoader::instance() = level_;
  }
  KeptGlobals(const KeptGlobals&) = delete;
  KeptGlobals& operator=(const KeptGlobals&) = delete;

 private:
  game::Configure configure_;
  game::LevelLoader level_;
};

BotGameResult PlayBotGame(const BotGameOptions& options) {
  KeptGlobals kept;
  ForgetSavedData();
  BotGameResult result;
  // The bot's choices come from a generator of its own, so they never shift the game's draws.
  engine::Random random(Mix(options.seed));
  BotSession session(options.seed, options.skipIdleFrames);
  std::optional<BotOutcome> stopped;
  if (!session.Open(options.onBoardBuilt)) {
    stopped = BotOutcome::Hung;
  } else if (!session.board().generationError().empty()) {
    stopped = BotOutcome::BoardNotBuilt;
  } else {
    stopped = PlaySwaps(session, options, random, result);
  }
  game::Board& board = session.board();
  bool won = !stopped && board.IsLevelCompleted();
  result.outcome = stopped.value_or(won ? BotOutcome::Won : BotOutcome::OutOfMoves);
  result.stars = board.star;
  result.score = board.score;
  // The finishing play spends what is left of the moves; the bot's own swaps tell what was.
  result.movesLeft = won ? game::LevelLoader::instance().moves - result.movesMade : board.moveLeft;
  result.objectiveProgress = ObjectiveProgress(board);
  result.frames = session.frames();
  result.steps = session.steps();
  session.Quit();
  return result;
}

}  // namespace app
