// A board on which no swap makes a line: the popup, the board off screen, the recolouring (or a
// painted move when the passes run out, or the pieces dealt anew) and the way back.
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

// The last resorts: when no piece may be recoloured (gingerbread keeps its colour) the movable
// pieces are dealt to new cells until a move stands there; when nothing can move (all
// caged) the level is lost and the lose popup offers its ways on. The player never waits for a
// move that does not exist.
TEST_F(ReshuffleTest, ABoardThatRecolouringCannotHelpIsDealtAnewOrElseLost) {
  // Each cell's colour as in NoMoveRows, as a gingerbread or as a caged cookie.
  auto everyCell = [](const char* prefix, const char* suffix) {
    std::vector<std::string> rows = NoMoveRows(6, 6);
    for (int32_t i = 0; i < 6; ++i)
      for (int32_t j = 0; j < 6; ++j)
        SetToken(rows, i, j, prefix + std::string(1, "bgop"[(i % 2) * 2 + j % 2]) + suffix);
    return rows;
  };
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const char* how;
    bool lost;
  } cases[] = {
      {"gingerbread only, which keeps its colour: dealt", everyCell("G", ""), "deal", false},
      {"every piece caged: lost", everyCell("", "^"), "none", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    popups_.clear();
    events_.clear();
    // Started by hand: a lost level never settles into waiting for a swap.
    LoadBoardLevel({c.rows, {1, 2, 3, 4}});
    board_ = BuildPlayScene().board;
    Record(*board_);
    beforeStart_(*board_);
    ASSERT_TRUE(StepUntil([&] { return !Reshuffles().empty() && board_->IsQuiet(); }));
    Board& board = *board_;
    std::vector<BoardEvent> reshuffles = Reshuffles();
    ASSERT_EQ(reshuffles.size(), 1u);
    EXPECT_EQ(reshuffles[0].why, c.how);
    EXPECT_NEAR(board.transform().position().x, 0.0f, 1e-4f);
    EXPECT_EQ(board.moveLeft, 20);
    EXPECT_EQ(Count(popups_, "losePopup"), c.lost ? 1 : 0);
    if (c.lost) {
      EXPECT_EQ(board.state, GAME_STATE::OPENING_POPUP);
    } else {
      ASSERT_TRUE(StepUntil([&] { return board.IsSettled() && !board.hintItems.empty(); }));
      EXPECT_EQ(board.checkHintCall, 0);
    }
  }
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
