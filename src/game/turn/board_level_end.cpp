#include "engine/debug.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/turn/level_result.h"
#include "game/ui/ui_top.h"

// The end of a level: its outcome is taken once, a won level is recorded once, the game-over
// report and the interstitial between levels.

namespace game {

namespace {
constexpr float kBeforeInterstitial = 0.1f;
constexpr int32_t kContinueMoves = 5;
}  // namespace

bool Board::TakeLevelOutcome() {
  if (levelOutcomeTaken_) {
    engine::Debug::LogWarning("Board: the level's end was already reached; a second end of turn is ignored");
    // Whatever handed the board back to waiting, the level stays where its end put it.
    if (state == GAME_STATE::WAITING_USER_SWAP) SetState(levelEndState_);
    return false;
  }
  levelOutcomeTaken_ = true;
  levelEndState_ = GAME_STATE::OPENING_POPUP;
  return true;
}

void Board::SetLevelEndState(GAME_STATE next) {
  levelEndState_ = next;
  SetState(next);
}

void Board::ContinueLevel() {
  levelOutcomeTaken_ = false;
  moveLeft = kContinueMoves;
  if (auto* top = TopBarOf(*this)) top->Set5Moves();
  SetState(GAME_STATE::WAITING_USER_SWAP);
  checkHintCall = 0;
  CheckHint();
}

void Board::LoseLevel() {
  if (!TakeLevelOutcome()) return;  // another routine already ended the level
  state = GAME_STATE::OPENING_POPUP;
  hooks.StateChanged(state);
  PlayCount += 1;
  OpenPopup("losePopup");
  PlaySound("PopupLoseAudio");
  ShowAds();
}

void Board::SaveLevelInfo() {
  if (levelInfoSaved_) {
    engine::Debug::LogWarning("Board: the level's result is already saved; not saving it twice");
    return;
  }
  levelInfoSaved_ = true;
  const LevelLoader& level = LevelLoader::instance();
  star = StarsForScore(score, level.score1Star, level.score2Star, level.score3Star);
  engine::Debug::Log("Board: level " + std::to_string(level.level) + " won with " + std::to_string(score) +
                     " points and " + std::to_string(star) + " stars");
  RecordWonLevel(TheGameData(), level.level, score, star, Configure::instance());
}

void Board::CallNotifyGameOver() {
  int32_t level = LevelLoader::instance().level;
  services.StopTimerAndLogLevel(level);
  services.SubmitScore(level, true);
}

void Board::ShowAds() {
  StartCoroutine(ShowPopupAds());
}

engine::Routine Board::ShowPopupAds() {
  co_await engine::WaitForSeconds{kBeforeInterstitial};
  services.ShowInterstitial();
}

}  // namespace game
