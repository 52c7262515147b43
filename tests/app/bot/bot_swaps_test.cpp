// The bot's swap search on hand-built boards: which pairs stand and what greedy reads of them,
// and the lines it reads off its copy of the pieces matching the board's own line search.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/bot/bot_swap_grid.h"
#include "app/bot/bot_swaps.h"
#include "game/board/board_fixture.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/turn/objective_kinds.h"

namespace app {
namespace {

using game::SWAP_DIRECTION;

class BotSwapsTest : public game::testing::BoardTest {};

// The lines the board's search finds through both cells of a pair, with the pieces exchanged
// for real (links only) and put back.
std::pair<std::vector<game::Item*>, std::vector<game::Item*>> BoardsLines(game::Node& from, game::Node& to) {
  auto exchange = [&] {
    std::swap(from.item, to.item);
    from.item->node = &from;
    to.item->node = &to;
  };
  exchange();
  std::pair lines{to.FindMatches(game::FIND_DIRECTION::NONE, 3),
                  from.FindMatches(game::FIND_DIRECTION::NONE, 3)};
  exchange();
  return lines;
}

TEST_F(BotSwapsTest, TheGridFindsTheLinesOfTheBoardsOwnSearchForEveryPair) {
  const std::vector<std::vector<std::string>> boards = {
      {"g b g g r", "b r o r o", "o p r p g", "g g p o g"},
      // Breakers, a rainbow, a cage, a waffle, obstacles and holes in the lines.
      {"b| g b b W", "g b= g o b", "o g^ M b~ g", "r g g # o", "b r g C p"},
      {"g - g g", "b g b r", "g o g g", "r b r b"},
      // Lines of four and five, in a row and in a column.
      {"g g b g g", "b o g o b", "o b g b o", "r g o g r", "b o g o b"},
      // Dragging (1, 0) right lines up the row and the column through (1, 1): the row wins.
      {"b g b o", "g r g g", "p g o p"},
      // Gingerbread lines up with the cookies of its colour.
      {"Gg g b r", "o p g o", "b Gb b p"},
  };
  int pairs = 0, withLine = 0;
  for (const auto& rows : boards) {
    SCOPED_TRACE(rows.front());
    NewWorld();
    game::Board& board = StartBoard({rows});
    SwapGrid grid(board);
    for (game::Node* from : board.nodes) {
      if (!from || !from->item) continue;
      for (game::Node* to : {from->RightNeighbor(), from->BottomNeighbor()}) {
        if (!to || !to->item) continue;
        SCOPED_TRACE(std::to_string(from->i) + "," + std::to_string(from->j) + " with " +
                     std::to_string(to->i) + "," + std::to_string(to->j));
        auto [atTo, atFrom] = BoardsLines(*from, *to);
        std::vector<game::Item*> line;
        EXPECT_EQ(grid.LineAfterExchange(*from, *to, *to, &line), !atTo.empty());
        EXPECT_EQ(line, atTo);
        EXPECT_EQ(grid.LineAfterExchange(*from, *to, *from, &line), !atFrom.empty());
        EXPECT_EQ(line, atFrom);
        EXPECT_EQ(grid.LineAfterExchange(*from, *to, *from), !atFrom.empty());
        ++pairs;
        withLine += atTo.empty() && atFrom.empty() ? 0 : 1;
      }
    }
  }
  // The boards hold both answers.
  EXPECT_GT(withLine, 3);
  EXPECT_GT(pairs - withLine, 10);
}

TEST_F(BotSwapsTest, OnlySwapsThatMakeALineStandAndGreedyTakesTheOneTheObjectiveWants) {
  // Dragging (0, 0) right makes g g g in row 0; dragging (1, 2) down makes r r r in row 1.
  // Nothing else lines up. The objective wants green cookies.
  game::testing::BoardLevel level({"g b g g", "b r o r", "o p r p"});
  level.target1Color = 2;
  game::Board& board = StartBoard(level);
  std::vector<BotSwap> swaps = StandingSwaps(board);
  ASSERT_EQ(swaps.size(), 2u);
  EXPECT_EQ((std::vector<int32_t>{swaps[0].i, swaps[0].j, swaps[1].i, swaps[1].j}),
            (std::vector<int32_t>{0, 0, 1, 2}));
  EXPECT_EQ(swaps[0].direction, SWAP_DIRECTION::RIGHT);
  EXPECT_EQ(swaps[1].direction, SWAP_DIRECTION::BOTTOM);
  for (const BotSwap& swap : swaps) {
    EXPECT_FALSE(swap.special);
    EXPECT_EQ(swap.scoreGain, 30);  // a line of three
  }
  EXPECT_EQ(swaps[0].objectiveGain, 3);
  EXPECT_EQ(swaps[1].objectiveGain, 0);
  engine::Random random(1);
  const BotSwap& chosen = ChooseSwap(BotPolicy::Greedy, swaps, random);
  EXPECT_EQ(&chosen, &swaps[0]);
}

TEST_F(BotSwapsTest, GreedyMakesTheBreakerTheObjectiveAsksFor) {
  // Dragging (0, 0) right lines up row 0 and column 1 through (0, 1): a bomb. Dragging (3, 2)
  // right makes a plain row of reds.
  game::testing::BoardLevel level({"g b g g", "b g o p", "o g p b", "r r o r"});
  level.target1Type = game::TARGET_TYPE::BOMB_BREAKER;
  level.target1Amount = 1;
  game::Board& board = StartBoard(level);
  std::vector<BotSwap> swaps = StandingSwaps(board);
  auto find = [&](int32_t i, int32_t j) -> const BotSwap* {
    for (const BotSwap& swap : swaps)
      if (swap.i == i && swap.j == j && swap.direction == SWAP_DIRECTION::RIGHT) return &swap;
    return nullptr;
  };
  const BotSwap* bomb = find(0, 0);
  const BotSwap* plain = find(3, 2);
  ASSERT_TRUE(bomb && plain);
  EXPECT_EQ(bomb->objectiveGain, 1);
  EXPECT_EQ(plain->objectiveGain, 0);
  EXPECT_GT(bomb->scoreGain, plain->scoreGain);
  engine::Random random(1);
  EXPECT_EQ(&ChooseSwap(BotPolicy::Greedy, swaps, random), bomb);
}

TEST_F(BotSwapsTest, TwoBreakersStandAsACombinationWithoutALine) {
  game::Board& board = StartBoard({{"b| g= o", "g o b", "o b g"}});
  std::vector<BotSwap> swaps = StandingSwaps(board);
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_EQ(swaps[0].i, 0);
  EXPECT_EQ(swaps[0].j, 0);
  EXPECT_EQ(swaps[0].direction, SWAP_DIRECTION::RIGHT);
  EXPECT_TRUE(swaps[0].special);
  EXPECT_EQ(swaps[0].scoreGain, 300);
}

TEST(CollectedPieceTarget, GivesTheObjectiveAndColourOfCollectedPieceForEveryKind) {
  for (int32_t kind = 0; kind <= static_cast<int32_t>(game::ITEM_TYPE::COLLECTIBLE_20); ++kind) {
    for (int32_t color = 0; color <= 6; ++color) {
      SCOPED_TRACE(std::to_string(kind) + " colour " + std::to_string(color));
      auto full = game::CollectedPiece(static_cast<game::ITEM_TYPE>(kind), color);
      auto light = game::CollectedPieceTarget(static_cast<game::ITEM_TYPE>(kind), color);
      ASSERT_EQ(light.has_value(), full.has_value());
      if (!full) continue;
      EXPECT_EQ(light->target, full->target);
      EXPECT_EQ(light->color, full->color);
    }
  }
}

}  // namespace
}  // namespace app
