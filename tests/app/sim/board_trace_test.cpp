// What the board reports to its observer during a move, in order: the trace the sim prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/board_state_json.h"
#include "game/board/board_fixture.h"

namespace app {
namespace {

class BoardTraceTest : public game::testing::BoardTest {
 protected:
  // Call this after StartBoard and before the swap is queued, so that the list holds the move and
  // nothing from building the board. The frame is removed because these tests fix the order of
  // events, not their timing.
  void Listen(game::Board& board) {
    board.hooks.onEvent = [this](const game::BoardEvent& event) {
      nlohmann::ordered_json entry = BoardEventJson(event, 0);
      entry.erase("frame");
      events_.push_back(entry.dump());
    };
  }
  std::vector<std::string> events_;
};

TEST_F(BoardTraceTest, AStandingSwapReportsTheSwapItsDestructionsScoresAndRefill) {
  // Dragging (0, 0) right makes g g g in row 0; the caged g takes the hit in its cage.
  game::Board& board = StartBoard({{"g b g g^ r", "r o b r o", "o r o b r"}, {2, 3, 4, 5}});
  Listen(board);
  game::QueueSwap(board, 0, 0, game::SWAP_DIRECTION::RIGHT);
  ASSERT_TRUE(Settle());
  // Stops the test before the iterator range and the index 6 below could run past the end of a
  // short list.
  ASSERT_GE(events_.size(), 8u);
  // The line of three gives three destroy events but only two scores of 10, 20 in all: the hit on
  // the third cell breaks the cage, and its cookie stays.
  std::vector<std::string> head(events_.begin(), events_.begin() + 6);
  EXPECT_EQ(head,
            (std::vector<std::string>{
                R"({"event":"swap","from":[0,0],"to":[0,1],"m1":3,"m2":0,"special":false,"stood":true})",
                R"({"event":"destroy","cell":[0,1],"kind":"COOKIE_2","cause":"match"})",
                R"({"event":"destroy","cell":[0,2],"kind":"COOKIE_2","cause":"match"})",
                R"({"event":"destroy","cell":[0,3],"kind":"CAGE_1","cause":"hit"})",
                R"({"event":"score","score":10,"delta":10})",
                R"({"event":"score","score":20,"delta":10})",
            }));
  // Searching backwards from position 0 is a test for a prefix. It fixes the refill's row and
  // leaves its column and kind open.
  EXPECT_EQ(events_[6].rfind(R"({"event":"create","cell":[0,)", 0), 0u) << events_[6];
}

TEST_F(BoardTraceTest, ASwapWithoutALineReportsThatItDidNotStand) {
  game::Board& board = StartBoard({{"g b r", "r g b"}});
  Listen(board);
  game::QueueSwap(board, 0, 0, game::SWAP_DIRECTION::RIGHT);
  ASSERT_TRUE(Settle());
  // The whole list is compared, so a swap that does not stand must report nothing else, not even
  // the pieces going back.
  EXPECT_EQ(events_,
            (std::vector<std::string>{
                R"({"event":"swap","from":[0,0],"to":[0,1],"m1":0,"m2":0,"special":false,"stood":false})"}));
}

}  // namespace
}  // namespace app
