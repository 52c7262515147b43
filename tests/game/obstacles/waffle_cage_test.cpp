/*
 * Checks two things that share a cell with a piece: a waffle, which loses a layer when a cookie in
 * its cell is destroyed, and a cage, which breaks in place of its piece. The tests destroy a piece
 * or queue a swap on a small board, wait for Quiet, then read the cell and the objective counts.
 */
#include <gtest/gtest.h>

#include "engine/render.h"
#include "game/configure.h"
#include "game/obstacles/obstacle_fixture.h"

namespace game::testing {
namespace {

TEST_F(ObstacleTest, AThreeLayerWaffleLosesOneLayerPerDestructionInItsCell) {
  Board& board = StartObstacleBoard({.rows = {"b o"},
                                     .targets = {Slot(TARGET_TYPE::WAFFLE, 5)},
                                     .waffles = {{0, 0, WAFFLE_TYPE::WAFFLE_3}}});
  struct Step {
    WAFFLE_TYPE left;
    std::string picture;
    int32_t targetLeft;
  } steps[] = {{WAFFLE_TYPE::WAFFLE_2, Configure::Waffle2(), 4},
               {WAFFLE_TYPE::WAFFLE_1, Configure::Waffle1(), 3},
               {WAFFLE_TYPE::NONE, "", 2},
               {WAFFLE_TYPE::NONE, "", 2}};  // no waffle left, nothing more counts
  Node* cell = board.GetNode(0, 0);
  for (const Step& step : steps) {
    if (!At(0, 0)) cell->GenerateItem(ITEM_TYPE::COOKIE_1);  // a lone hit brings no refill
    At(0, 0)->Destroy(false);
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(board.target1Left, step.targetLeft);
    // Stops the test on a mismatch, since the lines below read through the waffle.
    ASSERT_EQ(static_cast<bool>(cell->waffle), step.left != WAFFLE_TYPE::NONE);
    if (!cell->waffle) continue;
    EXPECT_EQ(cell->waffle->type, step.left);
    EXPECT_EQ(cell->waffle->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite, step.picture);
  }
}

TEST_F(ObstacleTest, AWaffleUnderAMarshmallowIsNotHitWhenTheMarshmallowGoes) {
  Board& board =
      StartObstacleBoard({.rows = {"M o"},
                          .targets = {Slot(TARGET_TYPE::WAFFLE, 5), Slot(TARGET_TYPE::MARSHMALLOW, 5)},
                          .waffles = {{0, 0, WAFFLE_TYPE::WAFFLE_1}}});
  At(0, 0)->Destroy(false);
  ASSERT_TRUE(Quiet());
  // A cookie here would have cost the waffle its single layer; only the marshmallow's own
  // objective moves, from 5 to 4.
  EXPECT_TRUE(board.GetNode(0, 0)->waffle);
  EXPECT_EQ(board.target1Left, 5);
  EXPECT_EQ(board.target2Left, 4);
}

// The cage takes the hit, by a match or a blast: it breaks and counts, its piece stays.
TEST_F(ObstacleTest, ACageBreaksInsteadOfItsPieceAndCountsOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    // The swap lifts the green from row 1 into row 0 and completes g g g^; the blast runs along
    // row 0 from column 0 to the cage in column 2.
    std::function<void(Board&)> hit;
  } cases[] = {
      {"match", {"b g g^", "g o o"}, [](Board& board) { QueueSwap(board, 1, 0, SWAP_DIRECTION::TOP); }},
      {"row blast",
       {"b o g^", "g b o"},
       [this](Board&) {
         At(0, 0)->ChangeKindInPlace(ITEM_TYPE::COOKIE_1_ROW_BREAKER);
         At(0, 0)->Destroy(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartObstacleBoard({.rows = c.rows, .targets = {Slot(TARGET_TYPE::CAGE, 5)}});
    // Taken before the hit, so the checks can tell the same piece from a new one of the same kind.
    engine::Ref<Item> caged = At(0, 2);
    c.hit(board);
    ASSERT_TRUE(Quiet());
    EXPECT_FALSE(board.GetNode(0, 2)->cage);
    EXPECT_EQ(board.target1Left, 4);
    ASSERT_TRUE(caged);
    EXPECT_EQ(At(0, 2), caged.get());
    EXPECT_TRUE(caged->Movable());
    EXPECT_FALSE(caged->destroying);
  }
}

}  // namespace
}  // namespace game::testing
