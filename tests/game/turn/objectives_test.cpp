/*
 * Follows collected pieces from the board to the objective bar. A piece that a slot still needs
 * lowers that slot's counter and sends a flying copy to its icon; the bar counts the arrivals, and
 * the board is not quiet while copies are in the air. The tests make one swap on a board that
 * cannot refill, then either track the copies frame by frame or wait for quiet and read the
 * counters. The last test checks that a score objective loads from a level file.
 */
#include <gtest/gtest.h>

#include "engine/render.h"
#include "engine/time.h"
#include "game/turn/draw_layers.h"
#include "game/turn/turn_fixture.h"
#include "game/turn/world_points.h"

namespace game::testing {
namespace {

// Under missing cells, so nothing refills: swapping (1, 2) to the right lines up the three blues of
// row 1, and the collections are exactly those three.
const std::vector<std::string> kThreeBlues = {"# # # #", "b b r b", "r g g r"};

// One flying copy as seen from outside. goneFrame stays -1 while the copy exists, and lastPosition
// keeps the latest place seen, because a destroyed object can no longer be asked.
struct Flight {
  engine::Ref<engine::GameObject> copy;
  int64_t bornFrame = 0;
  int64_t goneFrame = -1;
  engine::Vector3 lastPosition;
};

class ObjectivesTest : public TurnTest {
 protected:
  // Steps until the board is quiet, following every flying copy.
  std::vector<Flight> FollowFlights() {
    std::vector<Flight> flights;
    // The condition does the recording: each time it runs it adds copies it has not met and
    // updates the others. Copies are told apart by object, since those of one kind share a name.
    StepUntil([&] {
      for (const auto& object : engine::World::Current().objects()) {
        bool known = false;
        for (const Flight& f : flights) known = known || f.copy.get() == object.get();
        // A copy is dated from the frame it is first seen here, so one already in the air when the
        // call begins is timed from the call.
        if (!known && object->name.starts_with("Flying ") && !object->isDestroyed())
          flights.push_back({object.get(), engine::Time::frameCount(), -1, object->transform().position()});
      }
      for (Flight& f : flights) {
        if (f.copy && !f.copy->isDestroyed()) {
          f.lastPosition = f.copy->transform().position();
        } else if (f.goneFrame < 0) {
          // Written once: the check for a negative value keeps the first frame without the copy.
          f.goneFrame = engine::Time::frameCount();
        }
      }
      return board_->IsQuiet();
    });
    return flights;
  }
};

TEST_F(ObjectivesTest, CollectedCookiesFillTheSlotsInOrderAndFlyToTheirIcons) {
  BoardLevel setup{kThreeBlues};
  setup.target1Amount = 2;
  Board& board = StartTurnBoard(setup, true, [](LevelLoader& level) {
    // Asks for the same blue as the first slot, so the piece the first slot cannot use has
    // somewhere to go.
    level.SetTarget(2, {TARGET_TYPE::COOKIE, 5, 1, 2});
    level.SetTarget(3, {TARGET_TYPE::COOKIE, 4, 5, 2});  // red: no red is destroyed
  });
  QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
  DrainInput();
  std::vector<Flight> flights = FollowFlights();

  EXPECT_EQ(board.target1Left, 0);
  EXPECT_EQ(board.target2Left, 4);
  EXPECT_EQ(board.target3Left, 4);
  std::vector<int32_t> slots;
  for (const BoardEvent& event : EventsOf(BoardEvent::Kind::Collect)) slots.push_back(event.slot);
  // Two blues finish the first slot (2 to 0) and the third takes the second slot from 5 to 4.
  EXPECT_EQ(slots, (std::vector<int32_t>{1, 1, 2}));
  ASSERT_EQ(flights.size(), 3u);
  const engine::Vector3 icons[] = {WorldPointOf(*board.target1), WorldPointOf(*board.target1),
                                   WorldPointOf(*board.target2)};
  for (size_t k = 0; k < flights.size(); ++k) {
    SCOPED_TRACE(k);
    // The last position was read before the copy vanished, perhaps just short of the icon, hence a
    // small distance rather than equality.
    EXPECT_LT(engine::Vector3::Distance(flights[k].lastPosition, icons[k]), 0.15f);
    EXPECT_GE(flights[k].goneFrame, 0);
  }
  EXPECT_EQ(board.flyingItems, 0);
  // The bar counted the arrivals: the first slot is ticked, the second shows what is left.
  EXPECT_EQ(hud_.targets->AmountShown(1), 0);
  EXPECT_TRUE(hud_.targets->target1Tick->gameObject()->activeSelf());
  EXPECT_FALSE(hud_.targets->target1Amount->gameObject()->activeSelf());
  EXPECT_EQ(hud_.targets->target2Amount->text, "4");
  EXPECT_EQ(hud_.targets->target3Amount->text, "4");
}

TEST_F(ObjectivesTest, ACopyShowsThePieceOnTheTopLayerAndMoreCopiesInTheAirFlySlower) {
  BoardLevel setup{kThreeBlues};
  Board& board = StartTurnBoard(setup, false);
  QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
  DrainInput();
  // Stops as soon as a copy is in the air, so that FollowFlights below times the flights almost
  // from their start.
  ASSERT_TRUE(StepUntil([&] { return board.flyingItems > 0; }));
  engine::GameObject* copy = engine::GameObject::Find("Flying Cookie");
  ASSERT_NE(copy, nullptr);
  auto* sprite = copy->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(sprite->sprite, "Pictures/Cookies/blue");
  EXPECT_EQ(sprite->sortingLayer, kOnTopUiSortingLayer);
  EXPECT_FALSE(board.IsQuiet());  // the turn waits for its copies

  std::vector<Flight> flights = FollowFlights();
  ASSERT_EQ(flights.size(), 3u);
  // Three copies set off together: 0.4 x (2 + 0.25 n) seconds for the n-th, at 60 frames a second.
  const int64_t frames[] = {54, 60, 66};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // For n = 1 that is 0.4 x 2.25 = 0.9 seconds, or 54 frames. One frame either way is allowed
    // for where the start and the end fall.
    EXPECT_NEAR(static_cast<double>(flights[k].goneFrame - flights[k].bornFrame), frames[k], 1.0);
  }
}

TEST_F(ObjectivesTest, PiecesNoSlotNeedsAreNotCountedAndCountersNeverGoBelowZero) {
  struct Case {
    const char* name;
    int32_t color;
    int32_t amount;
    int32_t left;
    size_t copies;
  } cases[] = {{"surplus pieces", 1, 2, 0, 2}, {"another colour", 5, 9, 9, 0}};
  // With amount 2 and three blues, two copies fly and the third blue neither flies nor takes the
  // counter to -1. With colour 5 nothing matches, so the 9 stays.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    BoardLevel setup{kThreeBlues};
    setup.target1Color = c.color;
    setup.target1Amount = c.amount;
    Board& board = StartTurnBoard(setup, false);
    QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
    DrainInput();
    EXPECT_EQ(FollowFlights().size(), c.copies);
    EXPECT_EQ(board.target1Left, c.left);
  }
}

TEST_F(ObjectivesTest, AScoreObjectiveIsMetWhenTheScoreReachesItsAmount) {
  BoardLevel setup{kThreeBlues};
  setup.moves = 1;
  setup.target1Type = TARGET_TYPE::SCORE;
  // Three cookies at 10 points make exactly 30, so reaching the amount is enough. The single move
  // leaves none for a finishing play that would add to the score.
  setup.target1Amount = 30;
  Board& board = StartTurnBoard(setup, false);
  QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(board.score, 30);
  EXPECT_EQ(board.target1Left, 0);
  EXPECT_EQ(Count(popups_, "winPopup"), 1);
}

TEST(ScoreObjectiveFileTest, ALevelFileWithAScoreObjectiveLoads) {
  std::optional<std::string> text =
      engine::files::ReadFile(std::filesystem::path(CRUMBLIX_TEST_FIXTURES) / "levels" / "good.json");
  ASSERT_TRUE(text);
  std::string withScore = *text;
  size_t at = withScore.find("\"target_2\": \"0,0\"");
  // If the fixture no longer held this text, replace() would throw for a position of npos; this
  // stops the test with a clear failure.
  ASSERT_NE(at, std::string::npos);
  // A target is written as type and amount: type 1 reads back as SCORE, with 5000 as the amount.
  withScore.replace(at, std::string("\"target_2\": \"0,0\"").size(), "\"target_2\": \"1,5000\"");
  LevelLoader loader;
  std::string error;
  ASSERT_TRUE(loader.LoadFromText(withScore, "score.json", &error)) << error;
  EXPECT_EQ(loader.target2Type, TARGET_TYPE::SCORE);
  EXPECT_EQ(loader.target2Amount, 5000);
}

}  // namespace
}  // namespace game::testing
