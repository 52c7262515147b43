#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "app/bot/bot_swaps.h"

namespace app {

// How one bot game ended. Everything but Won is a loss.
enum class BotOutcome : int32_t {
  Won = 0,
  OutOfMoves = 1,      // the level ended lost
  Hung = 2,            // the board did not come to rest within the guard
  NoStandingSwap = 3,  // a resting board offered no swap that stands, even after waiting
  SwapNotTaken = 4,    // swaps the bot judged standing kept being refused by the board
  BoardNotBuilt = 5,   // the level's board could not be built
};
std::string_view ToName(BotOutcome outcome);

// One game's figures; plain data, so worker processes can send it through a pipe as it is.
struct BotGameResult {
  int32_t game = 0;  // index within the level's games
  BotOutcome outcome = BotOutcome::Hung;
  int32_t stars = 0;
  int32_t score = 0;
  int32_t movesMade = 0;        // swaps that stood and took a move
  int32_t movesLeft = 0;        // moves left when the objectives were met (wins), else at the end
  float objectiveProgress = 0;  // 0 ... 1, the share of the objectives' amounts collected
  int64_t frames = 0;           // frames the clock advanced
  int64_t steps = 0;            // frames that actually ran
};

struct BotGameOptions {
  uint64_t seed = 1;  // the game's own seed (see BotGameSeed)
  BotPolicy policy = BotPolicy::Random;
  bool skipIdleFrames = true;  // World::StepToNextDue instead of one Step per frame
  // Told of the board once the play scene is built, before its first frame (to listen to it).
  std::function<void(game::Board&)> onBoardBuilt;
};

// The seed of game `game` of `level` in a run seeded `runSeed`: the same whichever process or
// order plays it.
uint64_t BotGameSeed(uint64_t runSeed, int32_t level, int32_t game);

// Plays the level LevelLoader::instance() holds once, headless, in a fresh world: the window's
// play scene, swaps made through real pointer input. Configure and the data folder are the
// caller's; the player's saved data is emptied first so that every game starts alike.
BotGameResult PlayBotGame(const BotGameOptions& options);

}  // namespace app
