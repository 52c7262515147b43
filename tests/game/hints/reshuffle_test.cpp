// A board on which no swap makes a line: the popup, the board off screen, the recolouring (or a
// painted move when the passes run out) and the way back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "game/hints/hint_fixture.h"

namespace game::testing {
namespace {

constexpr int32_t kRecolourPasses = 60;

// What the board looked like when the recolouring ended, while it was still off screen.
struct AtReshuffle {
  float boardX = 0;
  bool locked = false;
  GAME_STATE state = GAME_STATE::WAITING_USER_SWAP;
  CellList hint;
  std::vector<int32_t> hintColors;
  std::map<std::pair<int32_t, int32_t>, ITEM_TYPE> kinds;
};

class ReshuffleTest : public HintTest {
 protected:
  ReshuffleTest() {
    beforeStart_ = [this](Board& board) {
      auto recorded = board.hooks.onEvent;
      board.hooks.onEvent = [this, &board, recorded](const BoardEvent& event) {
        if (event.kind == BoardEvent::Kind::Reshuffle) Remember(board);
        recorded(event);
      };
    };
  }

  void Remember(const Board& board) {
    seen_.boardX = board.transform().position().x;
    seen_.locked = board._lockSwap;
    seen_.state = board.state;
    seen_.hint = Hinted();
    for (const engine::Ref<Item>& piece : board.hintItems) seen_.hintColors.push_back(piece->color);
    for (const Node* cell : board.nodes)
      if (cell->item) seen_.kinds[{cell->i, cell->j}] = cell->item->type;
  }

  AtReshuffle seen_;
};

TEST_F(ReshuffleTest, ABoardWithoutMovesIsRecolouredOffScreenAndComesBackWithAMove) {
  std::vector<std::string> rows = NoMoveRows(6, 6);
  SetToken(rows, 0, 0, "y|");  // a breaker, a caged cookie and a gingerbread keep their kinds
  SetToken(rows, 5, 5, "b^");
  SetToken(rows, 5, 0, "Gg");
  Board& board = StartTurnBoard({rows, {1, 2, 3, 4}}, false);

  std::vector<BoardEvent> reshuffles = Reshuffles();
  ASSERT_EQ(reshuffles.size(), 1u);
  EXPECT_EQ(reshuffles[0].why, "recolour");
  EXPECT_GE(reshuffles[0].value, 1);
  EXPECT_LT(reshuffles[0].value, kRecolourPasses);
  EXPECT_EQ(Count(popups_, "noMatchesPopup"), 1);
  EXPECT_EQ(Count(sounds_, "PopupNoMatchesAudio"), 1);
  EXPECT_EQ(seen_.state, GAME_STATE::NO_MATCHES_REGENERATING);
  EXPECT_TRUE(seen_.locked);
  EXPECT_LT(seen_.boardX, -1.0f);  // a screen width to the left
  // It comes back only with a colour move: three pieces of one colour.
  ASSERT_EQ(seen_.hintColors.size(), 3u);
  EXPECT_EQ(seen_.hintColors[0], seen_.hintColors[1]);
  EXPECT_EQ(seen_.hintColors[1], seen_.hintColors[2]);
  EXPECT_EQ((seen_.kinds[{0, 0}]), ITEM_TYPE::COOKIE_6_COLUMN_BREAKER);
  EXPECT_EQ((seen_.kinds[{5, 5}]), ITEM_TYPE::COOKIE_1);
  EXPECT_EQ((seen_.kinds[{5, 0}]), GingerbreadOfColor(2));

  EXPECT_NEAR(board.transform().position().x, 0.0f, 1e-4f);
  EXPECT_EQ(board.moveLeft, 20);  // the reshuffle costs no move
  ASSERT_TRUE(StepUntil([&] { return board.IsSettled() && !board.hintItems.empty(); }));
  EXPECT_EQ(board.checkHintCall, 0);
}

// Only red has weight: recolouring keeps the two free reds red, and red can make no line. Blue
// is one of the level's colours (of weight 0) and a caged blue stands in the line, so painting
// the two reds blue makes the only move there can be.
TEST_F(ReshuffleTest, WhenTheRecolouringPassesRunOutAMoveIsPaintedIn) {
  std::vector<std::string> rows = NoMoveRows(6, 6, "gopy");
  SetToken(rows, 1, 0, "b^");
  SetToken(rows, 1, 1, "r");
  SetToken(rows, 2, 2, "r");
  BoardLevel level(rows, {5, 1});
  level.weights = {10, 0};
  StartTurnBoard(level, false);

  std::vector<BoardEvent> reshuffles = Reshuffles();
  ASSERT_EQ(reshuffles.size(), 1u);
  EXPECT_EQ(reshuffles[0].why, "pattern");
  EXPECT_EQ(reshuffles[0].value, kRecolourPasses);
  EXPECT_EQ(seen_.hint, (CellList{{2, 2}, {1, 1}, {1, 0}}));
  EXPECT_EQ(seen_.hintColors, (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(ReshuffleTest, ABoardWithNoCookieToRecolourIsHandedBackWithAnError) {
  StartTurnBoard({NoMoveRows(6, 6, "gopy"), {5}}, false);

  std::vector<BoardEvent> reshuffles = Reshuffles();
  ASSERT_EQ(reshuffles.size(), 1u);
  EXPECT_EQ(reshuffles[0].why, "none");
  EXPECT_TRUE(log_.Contains("no plain cookies that recolouring could turn into a move"));
  EXPECT_TRUE(board_->IsSettled());
  EXPECT_NEAR(board_->transform().position().x, 0.0f, 1e-4f);
  EXPECT_EQ(board_->checkHintCall, 0);
  Step(600);  // no new attempt until the next turn
  EXPECT_EQ(Reshuffles().size(), 1u);
}

TEST_F(ReshuffleTest, AnOpenNoMatchesPopupSkipsTheReshuffle) {
  auto recordReshuffles = beforeStart_;
  beforeStart_ = [recordReshuffles](Board& board) {
    recordReshuffles(board);
    engine::GameObject::Create("NoMatchesdPopup(Clone)");
  };
  StartTurnBoard({NoMoveRows(6, 6), {1, 2, 3, 4}}, false);
  EXPECT_TRUE(Reshuffles().empty());
  EXPECT_EQ(board_->checkHintCall, 0);
  EXPECT_EQ(board_->state, GAME_STATE::WAITING_USER_SWAP);
}

}  // namespace
}  // namespace game::testing
