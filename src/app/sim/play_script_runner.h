#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/play_script.h"
#include "app/sim/play_session.h"
#include "game/level_loader.h"

namespace app {

// Simulated seconds an operation may take to come to rest before the board counts as hung.
inline constexpr double kRestGuardSeconds = 600;

// Checks a script against the loaded level before play: cells on the board, pieces put only
// where a piece can rest, item and booster names known. Nothing when it is fine, else
// "line N: what is wrong".
std::optional<std::string> CheckPlayScript(const std::vector<PlayOperation>& script,
                                           const game::LevelLoader& level);

struct ScriptContext {
  int32_t level = 0;
  uint64_t seed = 0;
  std::FILE* out = nullptr;  // where "dump" writes its state line
  std::FILE* err = nullptr;  // where refusals are told
};

// Runs a checked script on an open session. Each operation first waits for the board to rest,
// then acts and waits for rest again. False when the board did not come to rest (hung).
bool RunPlayScript(PlaySession& session, const std::vector<PlayOperation>& script,
                   const ScriptContext& context);

// Runs one operation once the board rests (then waits for rest again); false when it hung.
bool RunPlayOperation(PlaySession& session, const PlayOperation& op, const ScriptContext& context);

// Writes the session's state as one JSON line; with the events when asked and tracing.
void WriteState(const PlaySession& session, const ScriptContext& context, PlayStatus status, bool withEvents);

}  // namespace app
