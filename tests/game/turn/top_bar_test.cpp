/*
 * Checks what the play HUD shows: level name, moves, score, star progress and cake, and the
 * objective slots. Each test builds a scene with its HUD, calls the update methods directly or
 * plays a turn, and then reads texts and pictures. Score and progress move over the bar's
 * duration, so a test has to step enough frames before it expects a final value; read earlier,
 * they are somewhere in between.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>

#include "game/turn/level_result.h"
#include "game/turn/turn_fixture.h"

namespace game::testing {
namespace {

class TopBarTest : public TurnTest {
 protected:
  // Adjust runs after the defaults, so a test can override them or add objectives. The returned
  // bar belongs to the current world and must not be used after NewWorld().
  UITop& StartBar(const std::function<void(LevelLoader&)>& adjust = {}) {
    BoardLevel setup{{"C C C C", "b b r b", "r g g r"}};
    setup.moves = 12;
    StartTurnBoard(setup, true, [&](LevelLoader& level) {
      level.score1Star = 1000;
      level.score2Star = 2000;
      level.score3Star = 3000;
      level.cake = 3;
      if (adjust) adjust(level);
    });
    return *hud_.top;
  }
  // Lets a count-up or bar refresh of the bar run to its end.
  void Finish(const UITop& top) { Step(static_cast<int>(top.duration * 60) + 2); }
};

TEST_F(TopBarTest, TheBarOpensWithTheLevelNoScoreTheMovesAndTheFirstCake) {
  UITop& top = StartBar();
  EXPECT_EQ(top.levelText->text, "Level 900");
  EXPECT_EQ(top.scoreText->text, "0");
  EXPECT_EQ(top.movesText->text, "12");
  // The first number is the level's cake, 3, and the second its stage of growth, which starts at
  // 1.
  EXPECT_EQ(top.cake->sprite, "Pictures/Cakes/cake_3_1");
  EXPECT_EQ(std::make_tuple(top.star1, top.star2, top.star3), std::make_tuple(1000, 2000, 3000));
  // The stars sit on the bar at their anchors.
  float width = top.progressImage->size.x;
  // The same formula as for the fill: progress squeezed between the two margins, less one half
  // because positions count from the bar's centre. The star therefore sits where the fill ends
  // when its score is reached.
  EXPECT_NEAR(top.progressStar2->transform().localPosition.x,
              width * (top._offsetProgress + (1 - 2 * top._offsetProgress) * top.progress2 - 0.5f), 1e-3f);

  NewWorld();
  Configure::instance().beginFiveMoves = true;
  TheGameData().SaveBeginFiveMoves(1);  // the choice is only applied with stock
  LoadBoardLevel({{"C b r g"}});
  Board* board = BuildPlayScene().board;
  // Installed before the HUD is built, so that the level line can find it; {0} is where the level
  // number goes. Other keys have no translation and return nullopt.
  board->services.localizedText = [](std::string_view key) -> std::optional<std::string> {
    return key == "txt_level" ? std::optional<std::string>("Niveau {0}") : std::nullopt;
  };
  hud_ = BuildPlayHud(*board);
  Step();
  EXPECT_EQ(hud_.top->levelText->text, "Niveau 900");
  // The level brings 20 moves and the booster adds plusMoves on top.
  EXPECT_EQ(hud_.top->movesText->text, std::to_string(20 + Configure::instance().plusMoves));
}

TEST_F(TopBarTest, TheScoreCountsUpAndTheLastCountUpLeavesItsTarget) {
  UITop& top = StartBar();
  top.UpdateScoreAmount(1000);
  // Half the duration at 60 frames a second, so the count must be strictly between 0 and 1000.
  Step(static_cast<int>(top.duration * 30));
  int shown = std::stoi(top.scoreText->text);
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 1000);
  // Begins halfway through the first count-up. Both write the same text, and the later target has
  // to win.
  top.UpdateScoreAmount(1600);
  Finish(top);
  Finish(top);
  EXPECT_EQ(top.scoreText->text, "1600");
  // The count's starting value must end on the score shown, not on the 1000 of the interrupted
  // count.
  EXPECT_EQ(top.start, 1600);
}

TEST_F(TopBarTest, StarsTurnGoldAndTheCakeGrowsAsTheScorePassesThem) {
  struct Case {
    int32_t score;
    float progress;
    int gold;
    const char* cake;
  } cases[] = {{500, 0.15f, 0, "Pictures/Cakes/cake_3_1"},
               {1500, 0.45f, 1, "Pictures/Cakes/cake_3_2"},
               {2000, 0.6f, 2, "Pictures/Cakes/cake_3_3"},
               {3500, 0.9f, 3, "Pictures/Cakes/cake_3_4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    // A new world for each score keeps gold stars and cake stages from carrying over. At 1500 the
    // bar is halfway between 0.3 and 0.6, with one star gold and the cake at stage 2.
    NewWorld();
    UITop& top = StartBar();
    top.UpdateProgressBar(c.score);
    Finish(top);
    EXPECT_NEAR(top.progress, c.progress, 1e-4f);
    EXPECT_NEAR(top.progressImage->fillAmount,
                top._offsetProgress + (1 - 2 * top._offsetProgress) * c.progress, 1e-4f);
    EXPECT_EQ(top.cake->sprite, c.cake);
    engine::Image* stars[] = {top.progressStar1, top.progressStar2, top.progressStar3};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(stars[k]->sprite, k < c.gold ? "Pictures/UI/StarGold" : "Pictures/UI/StarGrey") << k;
    }
  }
}

TEST_F(TopBarTest, MovesNeverShowBelowZeroAndTheRingPlaysWhenAsked) {
  UITop& top = StartBar();
  top.moves = 1;
  // The first call goes from 1 to 0 and the second must stay there. Only the first asks for the
  // ring, which is still found afterwards.
  top.DecreaseMoves(true);
  top.DecreaseMoves(false);
  EXPECT_EQ(top.movesText->text, "0");
  engine::Transform* ring = top.movesText->transform().Find("Moves Ring");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->gameObject()->GetComponent<engine::ParticleEffect>()->effect, "Effects/Moves Ring");
  top.Set5Moves();
  EXPECT_EQ(top.movesText->text, "5");
}

// Moves from a file and the score per piece from the settings may sit at the top of the 32-bit
// range: the five-moves start booster, the bar's count and the score hold there instead of
// wrapping negative.
TEST_F(TopBarTest, MovesAndScoreAtTheTopOfTheRangeStayThere) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  Configure::instance().beginFiveMoves = true;
  TheGameData().SaveBeginFiveMoves(1);
  BoardLevel setup{kTwoMoves};
  setup.moves = kMost;
  Board& board = StartTurnBoard(setup);
  // The level already gives the maximum, so there is no room for the booster's extra moves.
  EXPECT_EQ(board.moveLeft, kMost);
  EXPECT_EQ(hud_.top->movesText->text, std::to_string(kMost));

  // One cookie alone now brings the score to the maximum; adding the next would overflow a plain
  // 32-bit sum.
  Configure::instance().scoreItem = kMost;
  QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(board.score, kMost);
  Finish(*hud_.top);
  EXPECT_EQ(hud_.top->scoreText->text, std::to_string(kMost));
}

TEST_F(TopBarTest, TheObjectiveBarHidesEmptySlotsShowsScoresAndTicksCompletedOnes) {
  StartBar([](LevelLoader& level) {
    // Slot 3 stays without an objective, so the bar has a gap between shown slots to close.
    level.SetTarget(2, {TARGET_TYPE::SCORE, 500, 0, 1});
    level.SetTarget(4, {TARGET_TYPE::WAFFLE, 2, 0, 4});
  });
  UITarget& bar = *hud_.targets;
  // activeInHierarchy takes the parents into account, so a part of a hidden slot reads as hidden
  // even if its own flag is on.
  auto shown = [](engine::Component* part) { return part->gameObject()->activeInHierarchy(); };
  EXPECT_TRUE(shown(bar.target1));
  EXPECT_TRUE(shown(bar.target2));
  EXPECT_EQ(bar.target2Amount->text, "500");
  // A score slot is met in one step, not counted down by arriving pieces.
  bar.MeetSlot(2);  // the score is reached
  EXPECT_FALSE(shown(bar.target2Amount));
  EXPECT_TRUE(shown(bar.target2Tick));
  EXPECT_FALSE(shown(bar.target3));
  EXPECT_TRUE(shown(bar.target4));
  EXPECT_EQ(bar.target4->sprite, "Pictures/Items/waffle_1");
  EXPECT_EQ(bar.target4->transform().localScale.x, 0.9f);
  EXPECT_EQ(bar.target4Amount->text, "2");
  EXPECT_FALSE(shown(bar.target4Tick));
  // The shown slots sit evenly around the bar's centre.
  EXPECT_EQ(bar.target1->transform().parent()->localPosition.x,
            -bar.target4->transform().parent()->localPosition.x);
  // Three arrivals for an amount of 2: the last one must leave the number at 0.
  for (int k = 0; k < 3; ++k) bar.UpdateTargetAmount(4);
  EXPECT_EQ(bar.AmountShown(4), 0);
  EXPECT_FALSE(shown(bar.target4Amount));
  EXPECT_TRUE(shown(bar.target4Tick));
}

}  // namespace
}  // namespace game::testing
