#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/bot_game.h"

namespace app {

struct BotBatch {
  int32_t level = 0;  // the number mixed into each game's seed
  int32_t games = 0;
  uint64_t seed = 1;
  BotPolicy policy = BotPolicy::Random;
  bool skipIdleFrames = true;
  int32_t threads = 1;
};

// Plays every game of the batch for the level LevelLoader::instance() holds and answers the
// results in game order. With one thread the games run here; with more, in forked worker
// processes (the game's state is process-wide), worker w taking games w, w + T, ... and sending
// each result back through a pipe. `onGame` is told of every finished game, in the order they
// finish. Each process uses a fresh temporary data folder of its own. An error message when a
// worker could not be started or did not deliver all of its games.
std::optional<std::string> PlayBatch(const BotBatch& batch, std::vector<BotGameResult>& results,
                                     const std::function<void()>& onGame);

}  // namespace app
