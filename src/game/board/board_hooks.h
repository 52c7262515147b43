#pragma once

// Collaborators of the board that live outside the match-3 rules: the tutorial overlay, the ad
// manager, the audio manager and the popups, and an observer of what happens in play. Each is a
// plain callback so that the board can be built and played headless without them; an unset
// callback does nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/enums.h"

namespace game {

// One thing that happened on the board, for observers (the sim's trace). Cells are (i, j);
// `why` is a literal that names the cause ("match", "refill", ...).
struct BoardEvent {
  enum class Kind { Swap, Destroy, Create, Collect, Score, State, Blast, Reshuffle, Hint };
  Kind kind = Kind::State;
  int32_t i = -1, j = -1;            // the cell; a swap's dragged piece started here
  int32_t toI = -1, toJ = -1;        // swap: the partner's cell
  int32_t m1 = 0, m2 = 0;            // swap: line lengths at both cells after the exchange
  bool special = false;              // swap: two special pieces met
  bool stood = false;                // swap: it was kept (not swapped back)
  ITEM_TYPE item = ITEM_TYPE::NONE;  // destroy, create: the piece's kind
  CAGE_TYPE cage = CAGE_TYPE::NONE;  // destroy: a cage that broke instead of its piece
  std::string_view why = {};         // swap: "oven" for the oven's exchange, empty for a move;
                                     // destroy: its cause; create: where the piece comes from;
                                     // blast: the explosion ("RowBreakerExplosion", ...);
                                     // reshuffle: how the move came ("recolour", "pattern", "none")
  int32_t slot = 0;                  // collect: objective slot 1 ... 4
  TARGET_TYPE target = TARGET_TYPE::NONE;
  int32_t value = 0;  // collect: amount left; score: the new score; reshuffle: recolouring passes
  int32_t delta = 0;  // score: the change
  GAME_STATE state = GAME_STATE::PREPARING_LEVEL;       // state: the new state
  std::vector<std::pair<int32_t, int32_t>> cells = {};  // blast: the cells with a piece it hit
};

struct BoardHooks {
  // The tutorial overlay ("Help"): its current step while a tutorial runs, nothing otherwise.
  std::function<std::optional<int32_t>()> tutorialStep;
  std::function<void()> showTutorial;        // show the next step
  std::function<void()> hideTutorial;        // a swap started
  std::function<void()> tutorialSwapUndone;  // a swap was swapped back

  // Asks the ad manager for an interstitial of this unit ("midgame"); its intervals decide.
  std::function<void(std::string_view unit)> requestInterstitial;
  // Plays a sound cue, named after the audio manager's operation ("SwapAudio", "DropAudio").
  std::function<void(std::string_view cue)> playSound;
  // Told of each popup the board opens, by its opener field's name ("winPopup", "losePopup"); the
  // opener set in that field (if any) opens it.
  std::function<void(std::string_view popup)> openPopup;

  // Told of every swap, destruction, creation, collection, score and state change, in order.
  std::function<void(const BoardEvent&)> onEvent;

  // One-line reports for the board code; each builds its event only when someone listens.
  void Swapped(int32_t i, int32_t j, int32_t toI, int32_t toJ, int32_t m1, int32_t m2, bool special,
               bool stood) const {
    if (!onEvent) return;
    onEvent({.kind = BoardEvent::Kind::Swap,
             .i = i,
             .j = j,
             .toI = toI,
             .toJ = toJ,
             .m1 = m1,
             .m2 = m2,
             .special = special,
             .stood = stood});
  }
  // Two pieces changed cells without a move (the oven booster): a standing swap of no lines.
  void Exchanged(int32_t i, int32_t j, int32_t toI, int32_t toJ, std::string_view why) const {
    if (!onEvent) return;
    onEvent(
        {.kind = BoardEvent::Kind::Swap, .i = i, .j = j, .toI = toI, .toJ = toJ, .stood = true, .why = why});
  }
  void Destroyed(int32_t i, int32_t j, ITEM_TYPE item, std::string_view why) const {
    if (onEvent) onEvent({.kind = BoardEvent::Kind::Destroy, .i = i, .j = j, .item = item, .why = why});
  }
  void CageBroken(int32_t i, int32_t j, CAGE_TYPE cage, std::string_view why) const {
    if (onEvent) onEvent({.kind = BoardEvent::Kind::Destroy, .i = i, .j = j, .cage = cage, .why = why});
  }
  void Created(int32_t i, int32_t j, ITEM_TYPE item, std::string_view why) const {
    if (onEvent) onEvent({.kind = BoardEvent::Kind::Create, .i = i, .j = j, .item = item, .why = why});
  }
  void Collected(int32_t i, int32_t j, int32_t slot, TARGET_TYPE target, int32_t left) const {
    if (!onEvent) return;
    onEvent(
        {.kind = BoardEvent::Kind::Collect, .i = i, .j = j, .slot = slot, .target = target, .value = left});
  }
  void ScoreChanged(int32_t score, int32_t delta) const {
    if (onEvent) onEvent({.kind = BoardEvent::Kind::Score, .value = score, .delta = delta});
  }
  // A breaker or combination went off at (i, j) and hit these cells.
  void Blasted(int32_t i, int32_t j, ITEM_TYPE item, std::string_view blast,
               std::vector<std::pair<int32_t, int32_t>> cells) const {
    if (!onEvent) return;
    onEvent({.kind = BoardEvent::Kind::Blast,
             .i = i,
             .j = j,
             .item = item,
             .why = blast,
             .cells = std::move(cells)});
  }
  void StateChanged(GAME_STATE state) const {
    if (onEvent) onEvent({.kind = BoardEvent::Kind::State, .state = state});
  }
};

}  // namespace game
