#include <algorithm>

#include "engine/debug.h"
#include "game/board/board.h"
#include "game/configure.h"

// The cascade of one move: destroy every line, let the pieces fall and refill, and repeat while
// the fallen pieces make new lines; then the end-of-turn work. Several cascades may overlap:
// each counts itself in `matching`, and only the last one to finish ends the turn.

namespace game {

namespace {

constexpr float kCascadePollSeconds = 0.1f;
constexpr float kSettleSeconds = 0.2f;
// Far beyond any real cascade; a level that keeps making lines forever (one colour only) stops
// here instead of locking the board for good.
constexpr int32_t kMaxCascadePasses = 200;

}  // namespace

engine::Coroutine Board::FindMatches() {
  std::erase_if(cascades_, [](const engine::Coroutine& c) { return !c.running(); });
  engine::Coroutine cascade = StartCoroutine(DestroyMatches());
  if (cascade.running()) cascades_.push_back(cascade);
  return cascade;
}

engine::Routine Board::PollWhile(std::function<bool()> busy) {
  while (busy()) {
    _lockSwap = true;
    co_await engine::WaitForSeconds{kCascadePollSeconds};
  }
}

int32_t Board::DestroyPass(const std::vector<MatchList>& matches) {
  int32_t started = 0;
  for (const MatchList& list : matches) {
    if (list.size() == 3 && matches.size() > 3) {
      SetBombBreakerOrXBreakerCombine(GetMatches(FIND_DIRECTION::ROW, 3));
    } else if (list.size() == 4) {
      SetColRowBreakerCombine(list);
    } else if (list.size() > 4) {
      SetRainbowCombine(list);
    }
    for (Item* piece : list) started += piece->Destroy(false) ? 1 : 0;
  }
  return started;
}

engine::Routine Board::DestroyMatches() {
  matching += 1;
  for (int32_t pass = 1;; ++pass) {
    bool hadLines = false;
    int32_t started = 0;
    {  // the lists hold raw pointers: they must not outlive this frame
      std::vector<MatchList> matches = GetMatches(FIND_DIRECTION::NONE, 3);
      _lockSwap = true;
      hadLines = !matches.empty();
      started = DestroyPass(matches);
    }
    co_await PollWhile([this] { return destroyingItems > 0; });
    co_await engine::EndOfFrame{};
    Drop();
    co_await PollWhile([this] { return droppingItems > 0; });
    co_await engine::EndOfFrame{};
    if (GetMatches(FIND_DIRECTION::NONE, 3).empty() && !CollectCollectible()) break;
    // Lines that no destruction can start on would be found again on every pass.
    if (hadLines && started == 0) {
      engine::Debug::LogError(
          "DestroyMatches: lines remain that no piece of could be destroyed; cascade stopped");
      break;
    }
    if (pass == kMaxCascadePasses) {
      engine::Debug::LogError("DestroyMatches: the board kept making lines for " + std::to_string(pass) +
                              " passes; cascade stopped");
      break;
    }
    dropTime += 1;
  }
  co_await PollWhile([this] { return flyingItems > 0; });
  co_await engine::EndOfFrame{};
  if (matching > 1) {
    matching -= 1;
    co_return;
  }
  if (state == GAME_STATE::WAITING_USER_SWAP) co_await EndOfTurn();
  matching -= 1;
  if (dropTime >= Configure::instance().encouragingPopup && state == GAME_STATE::WAITING_USER_SWAP &&
      !showingInspiringPopup)
    ShowInspiringPopup();
  co_await engine::WaitForSeconds{kSettleSeconds};
  _lockSwap = false;
  if (hooks.requestInterstitial) hooks.requestInterstitial("midgame");
}

engine::Routine Board::EndOfTurn() {
  if (moveLeft > 0 && IsLevelCompleted()) {
    if (TakeLevelOutcome()) StartCoroutine(PreWinAutoPlay());
  } else if (moveLeft > 0) {
    if (MoveGingerbread()) {
      _lockSwap = true;
      co_await engine::WaitForSeconds{Configure::instance().swapTime};
      co_await engine::WaitForSeconds{kSettleSeconds};
      // The climb's cascade settles before a gingerbread is made: it would pick a piece that
      // is about to be destroyed or is still falling.
      if (engine::Coroutine climb = FindMatches(); climb.running()) co_await climb;
    }
    if (GenerateGingerbread()) {
      _lockSwap = true;
      co_await engine::WaitForSeconds{kSettleSeconds};
      FindMatches();
    }
    ShowTutorialOrHint();
  } else if (!IsLevelCompleted()) {
    LoseLevel();
  } else if (!TakeLevelOutcome()) {
    co_return;  // another routine already ended the level
  } else {
    SaveLevelInfo();
    state = GAME_STATE::OPENING_POPUP;
    hooks.StateChanged(state);
    PlayCount += 1;
    OpenPopup("winPopup");
    PlaySound("PopupWinAudio");
    engine::Debug::Log("calling NotifyGameOver from DestroyMatches");
    CallNotifyGameOver();
    ShowAds();
  }
}

void Board::ShowTutorialOrHint() {
  if (hooks.tutorialStep && hooks.tutorialStep()) {
    if (hooks.showTutorial) hooks.showTutorial();
  } else {
    CheckHint();
  }
}

}  // namespace game
