/*
 * Checks the booster bar as a player meets it: which buttons a level shows, what a tap does with
 * and without stock, when taps are ignored, and how markers, labels and stock follow a booster
 * from start to use or cancel. A tap on a button sets the board's booster, a tap on a piece then
 * uses it, and the bar shows the board's state after a step. The last test adds a tutorial overlay
 * that must let only the newly unlocked button through.
 */
#include <set>
#include <string>

#include "engine/input.h"
#include "game/boosters/booster_bar_fixture.h"
#include "game/boosters/booster_play.h"
#include "game/tutorial/help.h"

namespace game::testing {
namespace {

using Types = std::set<BOOSTER_TYPE>;

TEST_F(BoosterBarTest, EachButtonIsShownAndTappableOnlyFromItsUnlockLevel) {
  // The levels lie on both sides of an unlock: 12 adds the row booster to what 11 shows, and 25
  // adds the oven to what 24 shows. At level 6 nothing is unlocked and the background is hidden as
  // well.
  struct Case {
    int32_t level;
    Types shown;
  } cases[] = {
      {6, {}},
      {11, {BOOSTER_TYPE::SINGLE_BREAKER}},
      {12, {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER}},
      {24,
       {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER, BOOSTER_TYPE::COLUMN_BREAKER,
        BOOSTER_TYPE::RAINBOW_BREAKER}},
      {25, Types(std::begin(kBarOrder), std::end(kBarOrder))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    NewWorld();
    opened_.clear();
    // Both boosters get stock even on levels that hide them, so when the direct calls below start
    // nothing, the reason is the level and not an empty stock.
    Board& board = StartBar(c.level, {{BOOSTER_TYPE::SINGLE_BREAKER, 2}, {BOOSTER_TYPE::OVEN_BREAKER, 2}});
    EXPECT_EQ(Drawn(bar_->background), !c.shown.empty());
    for (BOOSTER_TYPE type : kBarOrder) {
      SCOPED_TRACE(ToName(type));
      bool shown = c.shown.count(type) > 0;
      EXPECT_EQ(Group(type)->activeInHierarchy(), shown);
      EXPECT_EQ(Drawn(ButtonOf(type)), shown);
      if (!shown) continue;
      // Shown buttons lie side by side: a finger on one reaches that one.
      engine::Rect rect = ButtonOf(type)->CanvasRect();
      engine::UIElement* hit = engine::RaycastUI({rect.x + rect.width / 2, rect.y + rect.height / 2});
      ASSERT_NE(hit, nullptr);
      // The topmost element may be a child of the button, such as its label, so the button is
      // looked up through the parents.
      EXPECT_EQ(hit->gameObject()->GetComponentInParent<engine::Button>(), ButtonOf(type));
    }
    // A hidden booster cannot be started even by calling its button's action.
    if (!c.shown.count(BOOSTER_TYPE::OVEN_BREAKER)) {
      bar_->OvenBoosterClick();
      EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
    }
    if (c.shown.empty()) {
      bar_->SingleBoosterClick();
      EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
    }
    // A refused call on a hidden booster must not fall back to offering a purchase either.
    EXPECT_TRUE(opened_.empty());
  }
}

TEST_F(BoosterBarTest, WithoutStockTheButtonShowsPlusAndATapOpensItsPurchasePopup) {
  Board& board = StartBar(25, {{BOOSTER_TYPE::ROW_BREAKER, 3}});
  EXPECT_EQ(Amount(BOOSTER_TYPE::COLUMN_BREAKER), "+");
  EXPECT_EQ(Amount(BOOSTER_TYPE::ROW_BREAKER), "3");

  Tap(BOOSTER_TYPE::COLUMN_BREAKER);
  EXPECT_EQ(opened_, std::vector<BOOSTER_TYPE>{BOOSTER_TYPE::COLUMN_BREAKER});
  EXPECT_EQ(board.state, GAME_STATE::OPENING_POPUP);
  EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
  EXPECT_FALSE(Marker(BOOSTER_TYPE::COLUMN_BREAKER)->activeSelf());
  // The sound belongs to a tap that the bar accepts, and a tap without stock still counts as one.
  EXPECT_EQ(Count(sounds_, "ButtonClickAudio"), 1);
  // The board waits for the popup: the bar does not react meanwhile.
  Tap(BOOSTER_TYPE::ROW_BREAKER);
  // The row booster has three in stock, so only the open popup keeps this tap from starting it.
  EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
  EXPECT_EQ(opened_.size(), 1u);
}

TEST_F(BoosterBarTest, WithoutAPurchasePopupTheBoardKeepsWaitingForThePlayer) {
  Board& board = StartBar(25);
  // With nothing to open, the tap must leave the state alone: a board set to OPENING_POPUP would
  // wait for a popup that nobody can close.
  Popup(BOOSTER_TYPE::OVEN_BREAKER) = nullptr;
  Tap(BOOSTER_TYPE::OVEN_BREAKER);
  EXPECT_EQ(board.state, GAME_STATE::WAITING_USER_SWAP);
  EXPECT_TRUE(log_.Contains("no purchase popup"));
  Tap(BOOSTER_TYPE::ROW_BREAKER);
  // A second empty booster still opens its own popup, which shows that the bar keeps reacting
  // after the failed tap.
  EXPECT_EQ(opened_, std::vector<BOOSTER_TYPE>{BOOSTER_TYPE::ROW_BREAKER});
}

// Stock is spent when a booster is used, not when it is started, so cancelling leaves both the 2
// in stock and the label as they were. The other buttons, disabled while it was active, have to
// take taps again.
TEST_F(BoosterBarTest, TappingTheActiveBoosterAgainCancelsItWithoutSpending) {
  Board& board = StartBar(25, {{BOOSTER_TYPE::ROW_BREAKER, 2}});
  Tap(BOOSTER_TYPE::ROW_BREAKER);
  EXPECT_EQ(board.booster, BOOSTER_TYPE::ROW_BREAKER);
  EXPECT_TRUE(Marker(BOOSTER_TYPE::ROW_BREAKER)->activeSelf());
  EXPECT_EQ(board.dropTime, 1);

  Tap(BOOSTER_TYPE::ROW_BREAKER);
  EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
  EXPECT_FALSE(Marker(BOOSTER_TYPE::ROW_BREAKER)->activeSelf());
  for (BOOSTER_TYPE type : kBarOrder) EXPECT_TRUE(ButtonOf(type)->interactable) << ToName(type);
  EXPECT_EQ(BoosterStock(TheGameData(), BOOSTER_TYPE::ROW_BREAKER), 2);
  EXPECT_EQ(Amount(BOOSTER_TYPE::ROW_BREAKER), "2");
  EXPECT_TRUE(opened_.empty());
}

TEST_F(BoosterBarTest, WhileOneBoosterIsActiveTheOtherFourDoNotReact) {
  // The column booster has no stock: not even its purchase popup may open.
  Board& board = StartBar(25, {{BOOSTER_TYPE::SINGLE_BREAKER, 2},
                               {BOOSTER_TYPE::ROW_BREAKER, 2},
                               {BOOSTER_TYPE::RAINBOW_BREAKER, 2},
                               {BOOSTER_TYPE::OVEN_BREAKER, 2}});
  Tap(BOOSTER_TYPE::RAINBOW_BREAKER);
  ASSERT_EQ(board.booster, BOOSTER_TYPE::RAINBOW_BREAKER);
  // The boosters with stock could start and the column booster without stock could open its popup,
  // so the loop would notice either wrong reaction.
  for (BOOSTER_TYPE other : kBarOrder) {
    if (other == BOOSTER_TYPE::RAINBOW_BREAKER) continue;
    SCOPED_TRACE(ToName(other));
    // A disabled button stops taps only. The direct call after the loop goes round the button, so
    // the action itself has to refuse as well.
    EXPECT_FALSE(ButtonOf(other)->interactable);
    Tap(other);
    EXPECT_EQ(board.booster, BOOSTER_TYPE::RAINBOW_BREAKER);
    EXPECT_FALSE(Marker(other)->activeSelf());
  }
  bar_->ColumnBoosterClick();  // also when called directly
  EXPECT_EQ(board.booster, BOOSTER_TYPE::RAINBOW_BREAKER);
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(board.state, GAME_STATE::WAITING_USER_SWAP);
  EXPECT_TRUE(Marker(BOOSTER_TYPE::RAINBOW_BREAKER)->activeSelf());
}

TEST_F(BoosterBarTest, AfterTheEffectTheLabelShowsTheNewStockAndNoBoosterIsActive) {
  struct Case {
    const char* name;
    BOOSTER_TYPE type;
    int32_t stock;
    // Cells tapped in turn after the button: one for the single and row boosters, two for the
    // oven, which makes two pieces change places.
    std::vector<std::pair<int32_t, int32_t>> picks;
    // The single booster goes from 2 to 1 and shows "1"; the row and oven boosters go from 1 to 0
    // and show "+".
    const char* label;
  } cases[] = {
      {"single, two left", BOOSTER_TYPE::SINGLE_BREAKER, 2, {{2, 2}}, "1"},
      {"row, the last one", BOOSTER_TYPE::ROW_BREAKER, 1, {{1, 3}}, "+"},
      {"oven, after its second pick", BOOSTER_TYPE::OVEN_BREAKER, 1, {{2, 2}, {2, 3}}, "+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartBar(25, {{c.type, c.stock}});
    Tap(c.type);
    ASSERT_EQ(board.booster, c.type);
    for (auto [i, j] : c.picks) TapPiece(i, j);
    // The oven is spent once its pieces have changed cells, the others at once.
    if (c.type == BOOSTER_TYPE::OVEN_BREAKER) {
      ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(Amount(c.type), c.label);
    EXPECT_EQ(BoosterStock(TheGameData(), c.type), c.stock - 1);
    EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
    EXPECT_FALSE(Marker(c.type)->activeSelf());
    for (BOOSTER_TYPE type : kBarOrder) EXPECT_TRUE(ButtonOf(type)->interactable) << ToName(type);
    // The label is read again once the board is at rest, because the cascade after the effect must
    // not change it.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Amount(c.type), c.label);
  }
}

TEST_F(BoosterBarTest, TapsAreIgnoredWhileTheBoardIsNotWaitingForThePlayer) {
  // The last case keeps the waiting state and sets only the lock, so the bar has to check both.
  struct Case {
    const char* name;
    GAME_STATE state;
    bool locked;
  } cases[] = {
      {"a popup is open", GAME_STATE::OPENING_POPUP, false},
      {"the finishing play runs", GAME_STATE::PRE_WIN_AUTO_PLAYING, false},
      {"the board is locked", GAME_STATE::WAITING_USER_SWAP, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    // Emptied for each case, so the checks below cover only the taps made in it.
    sounds_.clear();
    opened_.clear();
    Board& board = StartBar(25, {{BOOSTER_TYPE::SINGLE_BREAKER, 2}});
    board.state = c.state;
    board._lockSwap = c.locked;
    Tap(BOOSTER_TYPE::SINGLE_BREAKER);
    // Together the two taps cover both things the bar could do wrongly: start a booster that has
    // stock, or offer one that has none.
    Tap(BOOSTER_TYPE::ROW_BREAKER);  // no stock: would open its popup
    EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(Count(sounds_, "ButtonClickAudio"), 0);
    EXPECT_FALSE(Marker(BOOSTER_TYPE::SINGLE_BREAKER)->activeSelf());
    // Waiting again, the same tap works.
    board.state = GAME_STATE::WAITING_USER_SWAP;
    board._lockSwap = false;
    Tap(BOOSTER_TYPE::SINGLE_BREAKER);
    // Proves that the setup could start a booster all along, so the refusals above came from the
    // state or the lock.
    EXPECT_EQ(board.booster, BOOSTER_TYPE::SINGLE_BREAKER);
  }
}

// ActivateBooster and CancelBooster change the board without going through the bar, so the bar has
// to pick up the change by itself. That happens during a step, which is why each check follows
// one.
TEST_F(BoosterBarTest, ABoosterStartedOrStoppedByTheBoardsOwnCodeShowsOnTheBar) {
  Board& board = StartBar(25, {{BOOSTER_TYPE::COLUMN_BREAKER, 1}});
  ASSERT_TRUE(ActivateBooster(board, TheGameData(), BOOSTER_TYPE::COLUMN_BREAKER));
  Step();
  EXPECT_TRUE(Marker(BOOSTER_TYPE::COLUMN_BREAKER)->activeSelf());
  EXPECT_FALSE(ButtonOf(BOOSTER_TYPE::ROW_BREAKER)->interactable);
  CancelBooster(board);
  Step();
  EXPECT_FALSE(Marker(BOOSTER_TYPE::COLUMN_BREAKER)->activeSelf());
  EXPECT_TRUE(ButtonOf(BOOSTER_TYPE::ROW_BREAKER)->interactable);
  EXPECT_EQ(Amount(BOOSTER_TYPE::COLUMN_BREAKER), "1");
}

// Level 12 unlocks the row booster. Its button has to lie above the tutorial's dimming while the
// single booster, unlocked earlier, stays covered; tapping it moves the tutorial on, and using it
// on a piece ends the tutorial.
TEST_F(BoosterBarTest, OnItsUnlockLevelTheNewBoosterTakesTapsThroughTheTutorialAndMovesItOn) {
  GameHelp::Help* help = nullptr;
  engine::Image* dimming = nullptr;
  // The fixture's own callback is kept and called last in the new one, so that the tutorial
  // already exists when the bar is built. The new callback captures locals by reference and must
  // not run after this test has ended.
  auto buildBar = beforeStart_;
  beforeStart_ = [&](Board& board) {
    engine::GameObject* object = engine::GameObject::Create("Help", &hud_.canvas->transform());
    help = object->AddComponent<GameHelp::Help>();
    // Stands for an overlay's dimming, which takes every tap that reaches it.
    dimming = engine::GameObject::Create("Dimming", &object->transform())->AddComponent<engine::Image>();
    dimming->size = {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight};
    buildBar(board);
  };
  Board& board = StartBar(12, {{BOOSTER_TYPE::SINGLE_BREAKER, 1}, {BOOSTER_TYPE::ROW_BREAKER, 1}});
  ASSERT_EQ(GameHelp::Help::instance, help);
  // Being under the bar lets the dimming be drawn between its buttons, above the covered ones and
  // below the new one.
  EXPECT_TRUE(help->transform().IsChildOf(&bar_->transform()));
  // Positions count from the middle of the canvas, so an image of full width starts half a width
  // to the left. Moving the tutorial to another parent must not shift it.
  EXPECT_EQ(dimming->CanvasRect().x, -engine::Canvas::kReferenceWidth / 2);  // still where it was laid out
  // Gives the topmost element at the middle of a button, the one a finger would reach.
  auto hitAt = [](engine::Button* button) {
    engine::Rect rect = button->CanvasRect();
    return engine::RaycastUI({rect.x + rect.width / 2, rect.y + rect.height / 2});
  };
  EXPECT_EQ(hitAt(ButtonOf(BOOSTER_TYPE::SINGLE_BREAKER)), dimming);
  EXPECT_EQ(hitAt(ButtonOf(BOOSTER_TYPE::ROW_BREAKER))->gameObject(),
            ButtonOf(BOOSTER_TYPE::ROW_BREAKER)->gameObject());

  // Set by hand so that the tap has a step to move on from: accepting the button takes it from 1
  // to 2.
  help->step = 1;  // the first step shows
  Tap(BOOSTER_TYPE::ROW_BREAKER);
  EXPECT_EQ(board.booster, BOOSTER_TYPE::ROW_BREAKER);
  EXPECT_EQ(help->step, 2);
  TapPiece(1, 3);
  EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
  EXPECT_FALSE(help->gameObject()->activeSelf());  // the booster was used: the tutorial is over
}

}  // namespace
}  // namespace game::testing
