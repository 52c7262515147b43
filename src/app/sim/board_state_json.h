#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/board/board.h"
#include "game/board/board_hooks.h"
#include "game/level_loader.h"

namespace app {

// How a scripted play stands: still playing and settled, the level ended won or lost, or the
// board never came to rest.
enum class PlayStatus { Settled, Won, Lost, Hung };
std::string_view ToName(PlayStatus status);

struct StateHeader {
  int32_t level = 0;
  uint64_t seed = 0;
  PlayStatus status = PlayStatus::Settled;
};

// The sim's state object: level, seed, state, status, the board's counters, the non-empty
// objectives and every cell in board order. Enumeration members are written by name.
nlohmann::ordered_json BoardStateJson(const game::Board& board, const game::LevelLoader& level,
                                      const StateHeader& header);

// One trace entry: {"event": "swap" | "destroy" | "create" | "collect" | "score" | "state",
// "frame": the engine frame, then the event's own fields}.
nlohmann::ordered_json BoardEventJson(const game::BoardEvent& event, int64_t frame);

}  // namespace app
