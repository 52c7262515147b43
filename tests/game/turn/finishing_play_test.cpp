/*
 * Plays a won level through to its end to check what becomes of the moves left over. The first
 * test swaps once, steps until the win popup and a quiet board, and uses the recorded board events
 * to separate the winning move's score from the finishing play's. The other two call the random
 * pick, the special-item list and the random next type directly on small boards, with no turn
 * played.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/turn/turn_fixture.h"

namespace game::testing {
namespace {

TEST_F(TurnTest, MovesLeftAfterTheObjectivesBecomeBreakersThatGoOffAndScoreTheFinishingRate) {
  BoardLevel setup{kTwoMoves};
  setup.moves = 5;
  setup.target1Amount = 3;
  Board& board = StartTurnBoard(setup, true, [](LevelLoader& level) {
    level.score1Star = 10;
    level.score2Star = 1000;
    level.score3Star = 2000;
  });
  QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
  DrainInput();
  int32_t scoreAtPlay = 0;
  std::vector<int32_t> finishingDeltas;
  ASSERT_TRUE(StepUntil(
      [&] {
        // 0 doubles as "not taken yet", which works because the winning move has already scored
        // when this state begins. Later finishing points therefore do not change the captured
        // value.
        if (board.state == GAME_STATE::PRE_WIN_AUTO_PLAYING && scoreAtPlay == 0) scoreAtPlay = board.score;
        return Count(popups_, "winPopup") == 1 && board.IsQuiet();
      },
      6000));
  for (const BoardEvent& event : EventsOf(BoardEvent::Kind::Score)) {
    // The event's value is the running total, so the winning move's three cookies (up to 30) stay
    // out and the first finishing piece enters at 50.
    if (event.value > 30) finishingDeltas.push_back(event.delta);
  }

  EXPECT_EQ(scoreAtPlay, 30);
  EXPECT_EQ(board.moveLeft, 0);
  EXPECT_EQ(hud_.top->movesText->text, "0");
  // Four cookies became breakers (their own destruction and then the breaker's each score 20).
  int breakers = 0;
  for (const BoardEvent& event : EventsOf(BoardEvent::Kind::Create)) {
    if (event.why != "successor") continue;
    ++breakers;
    EXPECT_TRUE(IsColumnBreaker(event.item) || IsRowBreaker(event.item) || IsBombBreaker(event.item))
        << ToName(event.item);
  }
  // One of the five moves pays for the swap, which leaves 4 to turn into breakers.
  EXPECT_EQ(breakers, 4);
  // Each breaker goes off with its own blast, which takes further pieces at the finishing rate.
  EXPECT_EQ(EventsOf(BoardEvent::Kind::Blast).size(), 4u);
  ASSERT_GT(finishingDeltas.size(), 8u);
  for (int32_t delta : finishingDeltas) EXPECT_EQ(delta, Configure::instance().finishedScoreItem);
  // Holds only if no score event is missed or doubled: 9 finishing pieces, for example, make 30 +
  // 9 x 20 = 210.
  EXPECT_EQ(board.score, 30 + static_cast<int32_t>(finishingDeltas.size()) * 20);
  EXPECT_TRUE(board.GetAllSpecialItems().empty());
  EXPECT_EQ(engine::GameObject::Find("StarGold(Clone)"), nullptr);

  std::vector<std::string> order;
  for (const std::string& popup : popups_)
    if (popup != "targetPopup") order.push_back(popup);
  EXPECT_EQ(order, (std::vector<std::string>{"completedPopup", "winPopup"}));
  EXPECT_TRUE(log_.Contains("calling NotifyGameOver from prewinautoplay"));
  EXPECT_EQ(board.state, GAME_STATE::OPENING_POPUP);
  // Finishing points count toward the stars as well; the second threshold of 1000 is high enough
  // to leave just one.
  EXPECT_EQ(board.star, 1);
  ASSERT_EQ(Stored().levelStatistics.size(), 1u);
  EXPECT_EQ(Stored().levelStatistics[0].levelScore, board.score);
}

TEST_F(TurnTest, RandomItemsAreDistinctPlainCookiesAtMostAsManyAsAsked) {
  Board& board = StartTurnBoard({{"C b| r g", "b@ W y o"}}, false);
  // Only r, g, y and o are plain here, so asking for 9 gives 4, asking for 2 gives 2 and asking
  // for 0 gives an empty list.
  for (int32_t asked : {0, 2, 4, 9}) {
    SCOPED_TRACE(asked);
    std::vector<Item*> drawn = board.GetRandomItems(asked);
    EXPECT_EQ(drawn.size(), static_cast<size_t>(std::min(asked, 4)));
    std::set<Item*> distinct(drawn.begin(), drawn.end());
    EXPECT_EQ(distinct.size(), drawn.size());
    for (Item* piece : drawn) EXPECT_TRUE(IsCookie(piece->type)) << ToName(piece->type);
  }
  std::vector<Item*> specials = board.GetAllSpecialItems();
  ASSERT_EQ(specials.size(), 3u);  // breakers and the rainbow, in board order
  EXPECT_EQ(specials[0], At(0, 1));
  EXPECT_EQ(specials[1], At(1, 0));
  EXPECT_EQ(specials[2], At(1, 1));
}

TEST_F(TurnTest, AFinishingCookieIsToBecomeALineOrBombBreakerOfItsColour) {
  StartTurnBoard({{"C g M"}}, false);
  std::set<ITEM_TYPE> seen;
  // The pick is random, so it is repeated: if the three breakers are equally likely, 60 picks miss
  // one of them about once in ten billion runs.
  for (int k = 0; k < 60; ++k) {
    // Cleared each round, so a call that set nothing would put NONE in the set and fail the
    // comparison.
    At(0, 1)->next = ITEM_TYPE::NONE;
    At(0, 1)->SetRandomNextType();
    seen.insert(At(0, 1)->next);
  }
  EXPECT_EQ(seen, (std::set<ITEM_TYPE>{ITEM_TYPE::COOKIE_2_COLUMN_BREAKER, ITEM_TYPE::COOKIE_2_ROW_BREAKER,
                                       ITEM_TYPE::COOKIE_2_BOMB_BREAKER}));
  At(0, 2)->SetRandomNextType();
  EXPECT_EQ(At(0, 2)->next, ITEM_TYPE::NONE);  // only plain cookies
}

}  // namespace
}  // namespace game::testing
