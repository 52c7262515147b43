#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/sim/board_state_json.h"
#include "engine/world.h"
#include "game/board/board.h"

namespace app {

// One level played headless on the simulated clock: a world seeded for the run, the play scene
// for the level LevelLoader::instance() holds, and (when tracing) the board's events in order.
class PlaySession {
 public:
  struct Options {
    uint64_t seed = 1;
    bool trace = false;
  };
  explicit PlaySession(const Options& options);
  // A session on a world someone else runs (the whole game headless): the board is whichever
  // play scene is open, attached with Attach.
  PlaySession(engine::World& world, bool trace);
  // Plays on `board` from now on, tracing its events when asked.
  void Attach(game::Board& board);
  bool attached() const { return board_ != nullptr; }
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  // Builds the play scene and waits for the opening board. False when it does not come to
  // rest within `guardSeconds` of simulated time.
  bool Open(double guardSeconds);
  // Steps until the board takes swaps again or the level has ended (at once when it already
  // does); false when neither happens within `guardSeconds`.
  bool WaitForRest(double guardSeconds);
  // Lets queued input take effect, then waits for rest as above.
  bool SettleAfterInput(double guardSeconds);
  // Lets `seconds` of simulated time pass.
  void Idle(double seconds);

  // The level is over: the end popup is due and nothing moves any more.
  bool Ended() const;
  PlayStatus Status(bool hung) const;

  game::Board& board() { return *board_; }
  const game::Board& board() const { return *board_; }
  engine::World& world() { return *world_; }
  bool tracing() const { return trace_; }
  // Adds an entry of the sim's own to the trace (when tracing).
  void Record(nlohmann::ordered_json entry);
  // A "refused" entry: what was asked (`details`, e.g. the script line) and why it was not done.
  void RecordRefused(std::string_view op, const std::string& reason, nlohmann::ordered_json details);
  const nlohmann::ordered_json& events() const { return events_; }
  // Carries on the events of an earlier run (a session's restart).
  void SetEvents(nlohmann::ordered_json events) { events_ = std::move(events); }

 private:
  bool Resting() const;

  std::unique_ptr<engine::World> ownWorld_;
  engine::World* world_;
  game::Board* board_ = nullptr;
  bool trace_ = false;
  nlohmann::ordered_json events_ = nlohmann::ordered_json::array();
};

}  // namespace app
