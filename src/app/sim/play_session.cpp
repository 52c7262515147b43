/*
 * Drives one board on a simulated clock: it steps the world until the board rests and gathers
 * trace entries in one JSON array. Open builds the play scene and attaches its board, while a
 * session on a borrowed world gets its board through Attach. One of the two has to come before any
 * call that reads the board, because board_ is dereferenced unchecked. Callers then alternate
 * input with SettleAfterInput and read the outcome from Status.
 */
#include "app/sim/play_session.h"

#include "app/play/play_level_scene.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/time.h"
#include "game/board/play_scene.h"

namespace app {

// ownWorld_ is declared before world_, so the world already exists when its raw pointer is taken
// here.
PlaySession::PlaySession(const Options& options)
    : ownWorld_(std::make_unique<engine::World>(engine::WorldOptions{.stepHz = 60, .seed = options.seed})),
      world_(ownWorld_.get()),
      trace_(options.trace) {}

// ownWorld_ stays null, so the caller's world has to outlive the session.
PlaySession::PlaySession(engine::World& world, bool trace) : world_(&world), trace_(trace) {}

void PlaySession::Attach(game::Board& board) {
  board_ = &board;
  if (trace_) {
    // The handler captures this session, so the board must not raise events after the session is
    // gone.
    board_->hooks.onEvent = [this](const game::BoardEvent& event) {
      events_.push_back(BoardEventJson(event, engine::Time::frameCount()));
    };
  }
}

bool PlaySession::Open(double guardSeconds) {
  engine::Screen::SetSize(kHeadlessScreenWidth, kHeadlessScreenHeight);
  // The same play scene as the window's.
  Attach(*BuildPlayLevelScene().board);
  world_->Step();  // the board builds the level
  return WaitForRest(guardSeconds);
}

bool PlaySession::Resting() const {
  return board_->IsSettled() || Ended();
}

bool PlaySession::Ended() const {
  // The popup state alone is not enough: the board must also be quiet, so a level still moving
  // does not count as ended.
  return board_->state == game::GAME_STATE::OPENING_POPUP && board_->IsQuiet();
}

PlayStatus PlaySession::Status(bool hung) const {
  // Hung is tested first because the caller's timeout outranks whatever state the board stopped
  // in.
  if (hung) return PlayStatus::Hung;
  if (board_->state != game::GAME_STATE::OPENING_POPUP) return PlayStatus::Settled;
  return board_->IsLevelCompleted() ? PlayStatus::Won : PlayStatus::Lost;
}

bool PlaySession::WaitForRest(double guardSeconds) {
  // The deadline is fixed once, and rest is tested before it, so a resting board returns true even
  // with a guard of 0.
  int64_t deadline = engine::Time::unscaledTicks() + engine::SecondsToTicks(guardSeconds);
  while (!Resting()) {
    if (engine::Time::unscaledTicks() >= deadline) return false;
    world_->Step();
  }
  return true;
}

bool PlaySession::SettleAfterInput(double guardSeconds) {
  // Input is applied a piece a frame; what the last piece starts shows a frame later.
  while (engine::Input::hasPendingEvents()) world_->Step();
  world_->Step();
  return WaitForRest(guardSeconds);
}

void PlaySession::Idle(double seconds) {
  int64_t until = engine::Time::unscaledTicks() + engine::SecondsToTicks(seconds);
  while (engine::Time::unscaledTicks() < until) world_->Step();
}

void PlaySession::Record(nlohmann::ordered_json entry) {
  if (trace_) events_.push_back(std::move(entry));
}

void PlaySession::RecordRefused(std::string_view op, const std::string& reason,
                                nlohmann::ordered_json details) {
  nlohmann::ordered_json entry = {{"event", "refused"}, {"frame", engine::Time::frameCount()}, {"op", op}};
  // Details overwrite fields of the same name set above; the reason is written after them, so it
  // cannot be replaced by a detail.
  for (auto& [key, value] : details.items()) entry[key] = value;
  entry["reason"] = reason;
  Record(std::move(entry));
}

}  // namespace app
