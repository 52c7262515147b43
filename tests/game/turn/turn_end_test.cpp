/*
 * Checks how a turn ends a level: won, lost, continued after a loss, or held open. Most tests make
 * one swap that collects three blues, wait for the board to settle, and read the popups, sounds,
 * reports, log and stored progress gathered by the fixture. The outcome depends on target1Left,
 * which some tests raise to 10 to force a loss, and on the moves given, since a win with moves to
 * spare opens completedPopup first. The remaining tests cover the opening popups, praise and the
 * end-of-level service calls.
 */
#include <gtest/gtest.h>

#include "game/turn/level_result.h"
#include "game/turn/turn_fixture.h"

namespace game::testing {
namespace {

// Three blues to collect, scored 30 by the first move of kTwoMoves: two stars at 10 / 30 / 60.
BoardLevel ThreeBlues(int32_t moves) {
  BoardLevel setup{kTwoMoves};
  setup.moves = moves;
  setup.target1Amount = 3;
  return setup;
}

void StarScores(LevelLoader& level) {
  level.score1Star = 10;
  level.score2Star = 30;
  level.score3Star = 60;
}

TEST_F(TurnTest, TheLastMoveMeetingTheObjectivesWinsAndRecordsTheLevel) {
  Board& board = StartTurnBoard(ThreeBlues(1), false, StarScores);
  QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(board.state, GAME_STATE::OPENING_POPUP);
  // No move is left for a finishing play, so the score stays at what the swap earned.
  EXPECT_EQ(board.score, 30);
  EXPECT_EQ(board.star, 2);
  EXPECT_EQ(Count(popups_, "winPopup"), 1);
  EXPECT_EQ(Count(sounds_, "PopupWinAudio"), 1);
  EXPECT_TRUE(log_.Contains("calling NotifyGameOver from DestroyMatches"));
  EXPECT_EQ(submitted_, std::vector<std::string>{"900 won"});  // the level number is the score sent
  // The interstitial may come after the board is already quiet, so it is awaited separately.
  ASSERT_TRUE(StepUntil([&] { return interstitials_ == 1; }));

  progress::PlayerProgress stored = Stored();
  ASSERT_EQ(stored.levelStatistics.size(), 1u);
  EXPECT_EQ(stored.levelStatistics[0], (progress::LevelStatistic{900, 30, 2}));
  EXPECT_EQ(stored.playerCoin, Configure::instance().bonus2Star);
}

TEST_F(TurnTest, TheLastMoveWithObjectivesLeftLosesAndRecordsNothing) {
  Board& board = StartTurnBoard(ThreeBlues(1), false);
  // Set on the board after the level's amount of 3 was loaded; the three blues collected leave 7.
  board.target1Left = 10;
  QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(board.state, GAME_STATE::OPENING_POPUP);
  EXPECT_EQ(popups_.back(), "losePopup");
  EXPECT_EQ(Count(sounds_, "PopupLoseAudio"), 1);
  EXPECT_TRUE(submitted_.empty());  // the game-over report is for wins only
  // A loss must not even create the progress file.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "cookie.dat"));
  ASSERT_TRUE(StepUntil([&] { return interstitials_ == 1; }));
}

// A routine that hands the board back to waiting after the level ended (as a slow clearing list
// restoring the state it remembered) and starts one more cascade: its end of turn must not end
// the level a second time.
TEST_F(TurnTest, ALevelEndsOnceHoweverManyCascadesEndTheTurn) {
  struct Case {
    const char* name;
    int32_t moves;
    int32_t toCollect;
    const char* popup;
  } cases[] = {{"won on the last move", 1, 3, "winPopup"},
               {"lost on the last move", 1, 10, "losePopup"},
               {"won with moves to spare", 3, 3, "completedPopup"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    // The lists and the progress file are emptied by hand, because the checks below count what one
    // case produced.
    popups_.clear();
    submitted_.clear();
    std::filesystem::remove(folder_ / "cookie.dat");
    Board& board = StartTurnBoard(ThreeBlues(c.moves), false, StarScores);
    board.target1Left = c.toCollect;
    QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
    DrainInput();
    // Waits until the turn has left the waiting state and no matching is under way; only then does
    // putting the state back imitate a late routine.
    ASSERT_TRUE(
        StepUntil([&] { return board.state != GAME_STATE::WAITING_USER_SWAP && board.matching == 0; }));
    board.state = GAME_STATE::WAITING_USER_SWAP;
    // Starts another cascade, whose end of turn meets a level that has already been decided.
    board.FindMatches();
    ASSERT_TRUE(StepUntil([&] { return board.IsQuiet() && board.state == GAME_STATE::OPENING_POPUP; }));
    // Two more seconds of frames, so that a late second popup or payment would still be caught.
    Step(120);
    EXPECT_EQ(Count(popups_, c.popup), 1);
    EXPECT_LE(Count(popups_, "winPopup"), 1);
    EXPECT_LE(submitted_.size(), 1u);
    // Needing exactly the three blues means a win; the losing case has no stored result to read
    // back.
    if (c.toCollect == 3) {
      progress::PlayerProgress stored = Stored();
      EXPECT_EQ(stored.levelStatistics.size(), 1u);
      // With bonuses of 10, 20 and 30 coins, a two-star win paid twice would give 40 and break
      // this limit.
      EXPECT_LE(stored.playerCoin, Configure::instance().bonus3Star);  // paid once
    }
  }
}

TEST_F(TurnTest, ContinuingAfterTheLoseGivesFiveMovesAndTheLevelCanEndAgain) {
  Board& board = StartTurnBoard(ThreeBlues(1));
  board.target1Left = 10;
  QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
  ASSERT_TRUE(Quiet());
  ASSERT_EQ(popups_.back(), "losePopup");
  board.ContinueLevel();
  EXPECT_EQ(board.moveLeft, 5);
  EXPECT_EQ(board.state, GAME_STATE::WAITING_USER_SWAP);
  EXPECT_EQ(hud_.top->movesText->text, "5");
  // Makes the next swap the last move again. ContinueLevel must have let the level end once more,
  // or the second popup would not open.
  board.moveLeft = 1;
  QueueSwap(board, 2, 0, SWAP_DIRECTION::RIGHT);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(Count(popups_, "losePopup"), 2);
}

TEST_F(TurnTest, AHeldBoardIsNeitherQuietNorHandedBackToThePlayer) {
  Board& board = StartTurnBoard(ThreeBlues(5), false);
  board.state = GAME_STATE::DESTROYING_ITEMS;
  // The state was set by hand with no work behind it, so without the hold the board would go back
  // to waiting for the player.
  BusyHold hold = board.HoldBusy();
  Step(10);  // every counter is 0 meanwhile
  EXPECT_EQ(board.state, GAME_STATE::DESTROYING_ITEMS);
  EXPECT_FALSE(board.IsQuiet());
  engine::Input::Queue({engine::PointerEventType::Down, WorldToScreen(board.NodeLocalPosition(1, 0))});
  Step();
  // The press reached a held board, so it must not have started a drag.
  EXPECT_FALSE(At(1, 0)->drag);
  // Ends the press, so that the board does not take input again with the pointer still down.
  engine::Input::Queue({engine::PointerEventType::Up, WorldToScreen(board.NodeLocalPosition(1, 0))});
  hold.Release();
  Step(2);
  EXPECT_EQ(board.state, GAME_STATE::WAITING_USER_SWAP);
  EXPECT_TRUE(board.IsSettled());
}

TEST_F(TurnTest, TheObjectivePopupOpensTheLevelAndTheFiveMovesPopupFollowsWhenChosen) {
  Configure::instance().beginFiveMoves = true;
  TheGameData().SaveBeginFiveMoves(1);  // the choice is only applied with stock
  Board& board = StartTurnBoard(ThreeBlues(5), false);
  ASSERT_GE(popups_.size(), 1u);
  EXPECT_EQ(popups_[0], "targetPopup");
  EXPECT_EQ(Count(sounds_, "PopupTargetAudio"), 1);
  std::vector<GAME_STATE> states;
  for (const BoardEvent& event : EventsOf(BoardEvent::Kind::State)) states.push_back(event.state);
  EXPECT_EQ(states, (std::vector<GAME_STATE>{GAME_STATE::PREPARING_LEVEL, GAME_STATE::OPENING_POPUP,
                                             GAME_STATE::WAITING_USER_SWAP}));
  ASSERT_TRUE(StepUntil([&] { return Count(popups_, "plus5MovesPopup") == 1; }));
  // Applying the choice clears it, so it serves one level only.
  EXPECT_FALSE(Configure::instance().beginFiveMoves);
  EXPECT_EQ(board.state, GAME_STATE::WAITING_USER_SWAP);
}

TEST_F(TurnTest, PraiseOpensOneOfThreePopupsWithItsOwnClip) {
  Board& board = StartTurnBoard(ThreeBlues(5), false);
  const std::pair<const char*, const char*> praises[] = {
      {"amazingPopup", "amazing"}, {"excellentPopup", "exellent"}, {"greatPopup", "great"}};
  // The praise varies, so twelve rounds give different ones a chance to come up; none of the three
  // is required to appear.
  for (int k = 0; k < 12; ++k) {
    popups_.clear();
    sounds_.clear();
    board.ShowInspiringPopup();
    EXPECT_TRUE(board.showingInspiringPopup);
    ASSERT_EQ(popups_.size(), 1u);
    ASSERT_EQ(sounds_.size(), 1u);
    int matched = 0;
    // Popup and clip must come from the same row: a mixed pair counts 0. Clip names are compared
    // exactly as spelled above.
    for (auto [popup, clip] : praises) matched += popups_[0] == popup && sounds_[0] == clip;
    EXPECT_EQ(matched, 1) << popups_[0] << " " << sounds_[0];
    // The flag has to fall before the next round, so that one praise does not overlap another.
    ASSERT_TRUE(StepUntil([&] { return !board.showingInspiringPopup; }));
  }
}

TEST_F(TurnTest, TheEndOfLevelServicesLogUntilTheirPartsExist) {
  Board& board = StartTurnBoard(ThreeBlues(5), false);
  // Empties all the service hooks at once; the calls below must then leave log lines instead.
  board.services = {};
  board.CallNotifyGameOver();
  board.ShowAds();
  Step(10);
  EXPECT_TRUE(log_.Contains("TimeTracker: StopTimerAndLogLevel(900)"));
  EXPECT_TRUE(log_.Contains("NetworkStatsSender: SubmitScore(900, true)"));
  EXPECT_TRUE(log_.Contains("Ads: interstitial with the default unit"));
  std::vector<std::string> calls;
  board.services.stopTimerAndLogLevel = [&](int32_t level) {
    calls.push_back("timer " + std::to_string(level));
  };
  board.services.submitScore = [&](int32_t level, bool) {
    calls.push_back("score " + std::to_string(level));
  };
  board.CallNotifyGameOver();
  // The comparison includes the order: the timer is stopped before the score is sent.
  EXPECT_EQ(calls, (std::vector<std::string>{"timer 900", "score 900"}));
}

}  // namespace
}  // namespace game::testing
