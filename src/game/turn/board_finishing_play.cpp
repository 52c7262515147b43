/*
 * PreWinAutoPlay is a coroutine that awaits its stages in turn: the completed popup,
 * TurnMovesIntoBreakers, ExplodeSpecialItems, a last settling of the board, then saving and the
 * win popup. The stages share moveLeft and the destroyingItems and droppingItems counters, which
 * they poll to learn when the board is still. Pieces can vanish during a wait, so those kept
 * across one are held as Ref and tested again afterwards.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"
#include "game/turn/popup_interfaces.h"
#include "game/turn/world_points.h"
#include "game/ui/ui_top.h"

// The finishing play: once the objectives are met with moves to spare, every remaining move
// turns a random cookie into a breaker, and the breakers go off one by one until none is left.

namespace game {

namespace {

// Pauses in seconds.
constexpr float kBeforeCompleted = 0.5f;
constexpr float kCompletedShown = 1.0f;
constexpr float kAfterCompleted = 0.5f;
constexpr float kBetweenMoves = 0.1f;
constexpr float kBeforeBreakers = 0.5f;
constexpr float kBeforeWinPopup = 0.5f;
// Scaled by a sine that is zero at both ends of the flight, so the star leaves and lands exactly
// on its points and is furthest off the straight line halfway.
const engine::Vector3 kStarArc{1, 1, 0};
// Far beyond any real board; a special piece that never goes away stops the play here.
constexpr int32_t kMaxSpecialRounds = 1000;

}  // namespace

// Draws without repeats by removing each chosen cookie from the list. Returns fewer than number
// when the cookies run out, and none for zero or less.
std::vector<Item*> Board::GetRandomItems(int32_t number) const {
  std::vector<Item*> cookies;
  for (const Node* cell : nodes) {
    if (cell->item && IsCookie(cell->item->type)) cookies.push_back(cell->item.get());
  }
  std::vector<Item*> drawn;
  engine::Random& random = engine::Random::Shared();
  while (static_cast<int32_t>(drawn.size()) < number && !cookies.empty()) {
    auto at = static_cast<size_t>(random.Range(0, static_cast<int>(cookies.size())));
    drawn.push_back(cookies[at]);
    cookies.erase(cookies.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return drawn;
}

std::vector<Item*> Board::GetAllSpecialItems() const {
  std::vector<Item*> specials;
  for (const Node* cell : nodes) {
    Item* piece = cell->item.get();
    if (piece && (IsRainbow(piece->type) || IsBreaker(piece->type))) specials.push_back(piece);
  }
  return specials;
}

engine::Routine Board::PreWinAutoPlay() {
  // Lives in the coroutine's frame, so it spans all the waits below.
  BusyHold busy = HoldBusy();
  HideHint();
  dropTime = 1;
  SetLevelEndState(GAME_STATE::OPENING_POPUP);
  co_await engine::WaitForSeconds{kBeforeCompleted};
  OpenPopup("completedPopup");
  PlaySound("PopupCompletedAudio");
  co_await engine::WaitForSeconds{kCompletedShown};
  ClosePopupNamed("CompletedPopup(Clone)");
  co_await engine::WaitForSeconds{kAfterCompleted};

  // In this state DestroyNeighborItems returns at once, so the breakers' victims do not damage
  // obstacles beside them.
  SetLevelEndState(GAME_STATE::PRE_WIN_AUTO_PLAYING);
  co_await TurnMovesIntoBreakers();
  co_await engine::WaitForSeconds{kBeforeBreakers};
  co_await ExplodeSpecialItems();
  co_await WaitForTheBoardToSettle();
  co_await engine::WaitForSeconds{kBeforeWinPopup};

  _lockSwap = false;  // the polls above lock; nothing runs any more
  SetLevelEndState(GAME_STATE::OPENING_POPUP);
  SaveLevelInfo();
  PlaySound("PopupWinAudio");
  engine::Debug::Log("calling NotifyGameOver from prewinautoplay");
  CallNotifyGameOver();
  OpenPopup("winPopup");
}

engine::Routine Board::TurnMovesIntoBreakers() {
  std::vector<engine::Ref<Item>> pieces;
  // Drawn once, before the loop lowers moveLeft. With 5 moves and 3 cookies, three pieces are
  // changed and 2 moves stay unused.
  for (Item* piece : GetRandomItems(moveLeft)) pieces.emplace_back(piece);
  for (engine::Ref<Item>& piece : pieces) {
    // Skipped before moveLeft is lowered, so a lost piece costs no move.
    if (!piece || piece->destroying) continue;  // gone or going since the draw
    piece->SetRandomNextType();
    piece->nextSound = false;
    moveLeft -= 1;
    if (auto* top = TopBarOf(*this)) top->DecreaseMoves(true);
    co_await FlyStarTo(piece);
    if (piece) piece->Destroy(false);  // it leaves its breaker behind
    co_await engine::WaitForSeconds{kBetweenMoves};
  }
}

// The Ref is taken by value, so the coroutine has its own copy through all its frames.
engine::Routine Board::FlyStarTo(engine::Ref<Item> piece) {
  auto* top = TopBarOf(*this);
  engine::Vector3 from = top && top->movesText ? WorldPointOf(*top->movesText->gameObject()) : TopOfView();
  engine::Ref<engine::GameObject> goldStar = engine::Resources::Instantiate(Configure::StarGold());
  if (!goldStar) co_return;
  engine::Vector3 to = piece ? piece->transform().position() : from;
  goldStar->transform().SetPosition(from);
  float flightTime = Configure::instance().starFlightTime;
  for (float elapsed = 0;;) {
    elapsed += engine::Time::deltaTime();
    // A flight time of zero or less lands the star in the first frame. With 0.5 seconds, 0.25
    // elapsed gives t = 0.5, where the sine is 1 and the whole arc is added.
    float t = flightTime > 0 ? std::clamp(elapsed / flightTime, 0.0f, 1.0f) : 1.0f;
    // Follows a piece that moves; if it goes, the star flies on to its last known place.
    if (piece) to = piece->transform().position();
    if (goldStar)
      goldStar->transform().SetPosition(engine::Vector3::Lerp(from, to, t) +
                                        kStarArc * std::sin(std::numbers::pi_v<float> * t));
    if (t >= 1) break;
    co_await engine::NextFrame{};
  }
  if (goldStar) engine::GameObject::Destroy(goldStar.get());
}

// Destruction is waited out before dropping, since pieces fall into the gaps it leaves.
engine::Routine Board::WaitForTheBoardToSettle() {
  co_await PollWhile([this] { return destroyingItems > 0; });
  co_await engine::EndOfFrame{};
  co_await PollWhile([this] { return droppingItems > 0; });
  co_await engine::EndOfFrame{};
}

// A round either sets off one random special piece and lets the board refill, or, with none left,
// clears the matches. Specials may appear in both cases, so the play ends only when a search after
// the matches finds none.
engine::Routine Board::ExplodeSpecialItems() {
  for (int32_t round = 0; round < kMaxSpecialRounds; ++round) {
    bool exploded = false;
    {  // the list holds raw pointers: used in this frame only
      std::vector<Item*> specials = GetAllSpecialItems();
      if (!specials.empty()) {
        Item* chosen = specials[static_cast<size_t>(
            engine::Random::Shared().Range(0, static_cast<int>(specials.size())))];
        // A rainbow has no swap partner here, so a random level colour stands in for it.
        if (IsRainbow(chosen->type)) chosen->DestroyItemsSameColor(LevelLoader::instance().RandomColor());
        chosen->Destroy(false);
        exploded = true;
      }
    }
    if (exploded) {
      co_await PollWhile([this] { return destroyingItems > 0; });
      co_await engine::EndOfFrame{};
      Drop();
      co_await PollWhile([this] { return droppingItems > 0; });
      co_await engine::EndOfFrame{};
      continue;
    }
    co_await DestroyMatches();
    if (GetAllSpecialItems().empty()) co_return;
  }
  // Reached only when the rounds run out; PreWinAutoPlay then still goes on to the win popup.
  engine::Debug::LogError("PreWinAutoPlay: special pieces kept coming back; the finishing play stopped");
}

}  // namespace game
