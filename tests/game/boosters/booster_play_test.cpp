/*
 * Plays boosters on small boards written as text rows and checks what each one destroys, spends
 * and leaves active. A test saves the stock first, then activates the booster, applies it to a
 * cell and runs the board until it settles, because activation reads the stock and application
 * needs an active booster. Destroyed cells reach the tests through the board's event hook, which
 * has to be installed again on each new board. Breaker boosters act on one cell, while the oven
 * needs two picks and finishes only after the pieces have slid.
 */
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/time.h"
#include "game/boosters/booster_fixture.h"
#include "game/boosters/oven_highlight.h"

namespace game::testing {
namespace {

// Written out for a board five cells wide, so Row(1) is (1,0) to (1,4); a board of another size
// would need other sets.
CellSet Row(int32_t i) {
  return {{i, 0}, {i, 1}, {i, 2}, {i, 3}, {i, 4}};
}
CellSet Column(int32_t j) {
  return {{0, j}, {1, j}, {2, j}, {3, j}, {4, j}};
}

TEST_F(BoosterTest, EachBreakerBoosterClearsItsCellsSpendsOneAndNoMove) {
  struct Case {
    const char* name;
    BOOSTER_TYPE type;
    std::pair<int32_t, int32_t> at;
    // Cells that must be among the destroyed ones. The rainbow case aims at the b in (0,0), and
    // its set is the b of each row: columns 0, 4, 3, 2 and 1 going down.
    CellSet cleared;
  } cases[] = {
      {"single: the piece", BOOSTER_TYPE::SINGLE_BREAKER, {2, 3}, {{2, 3}}},
      {"row: its row", BOOSTER_TYPE::ROW_BREAKER, {1, 2}, Row(1)},
      {"column: its column", BOOSTER_TYPE::COLUMN_BREAKER, {1, 2}, Column(2)},
      {"rainbow: its colour",
       BOOSTER_TYPE::RAINBOW_BREAKER,
       {0, 0},
       {{0, 0}, {1, 4}, {2, 3}, {3, 2}, {4, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    // The set belongs to the fixture and outlives the board, so cells from the previous case would
    // otherwise satisfy this one.
    destroyed_.clear();
    // A stock of two tells one spent booster, which leaves 1, from a stock that was emptied.
    SaveBoosterStock(Data(), c.type, 2);
    Board& board = StartBoosterBoard();
    int32_t moves = board.moveLeft;
    ASSERT_TRUE(ActivateBooster(board, Data(), c.type));
    ASSERT_TRUE(ApplyBooster(board, Data(), At(c.at.first, c.at.second)));
    ASSERT_TRUE(Settle());
    // A subset check, since pieces that fall in afterwards may line up and destroy further cells.
    // std::includes needs both ranges sorted.
    EXPECT_TRUE(std::includes(destroyed_.begin(), destroyed_.end(), c.cleared.begin(), c.cleared.end()));
    EXPECT_EQ(BoosterStock(Data(), c.type), 1);
    EXPECT_EQ(board.moveLeft, moves);
    EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
  }
}

// A refusal can come at two points: activation turns down a missing stock or a booster of the
// wrong kind, while a rainbow booster activates and is turned down only when its target is known.
TEST_F(BoosterTest, ARefusedBoosterLogsSpendsNothingAndDestroysNothing) {
  struct Case {
    const char* name;
    BOOSTER_TYPE type;
    int32_t stock;
    const char* put;  // a piece placed at (2, 2) first, or none
    bool activates;
  } cases[] = {
      {"no stock", BOOSTER_TYPE::SINGLE_BREAKER, 0, nullptr, false},
      {"not an in-play booster", BOOSTER_TYPE::BEGIN_FIVE_MOVES, 3, nullptr, false},
      {"rainbow on a breaker", BOOSTER_TYPE::RAINBOW_BREAKER, 3, "b|", true},
      {"rainbow on a rainbow", BOOSTER_TYPE::RAINBOW_BREAKER, 3, "W", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    // Cleared for each case, so that the "refused" found below was logged by this case and not by
    // an earlier one.
    log_.Clear();
    SaveBoosterStock(Data(), c.type, c.stock);
    std::vector<std::string> rows = {"b g o p r", "g o p r b", "o p r b g", "p r b g o", "r b g o p"};
    // Puts the piece in column 2: "b|" gives "o p b| b g". It then touches a b at (2,3) and
    // another at (3,2), which makes only pairs, so no line destroys anything by itself.
    if (c.put) rows[2] = std::string("o p ") + c.put + " b g";
    Board& board = StartBoard(BoardLevel(rows));
    board.hooks.onEvent = [this](const BoardEvent& event) {
      if (event.kind == BoardEvent::Kind::Destroy) destroyed_.insert({event.i, event.j});
    };
    destroyed_.clear();
    EXPECT_EQ(ActivateBooster(board, Data(), c.type), c.activates);
    EXPECT_FALSE(ApplyBooster(board, Data(), At(2, 2)));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(log_.Contains("refused"));
    EXPECT_TRUE(destroyed_.empty());
    // A booster refused at its target stays active, so another cell can still be chosen; one
    // refused at activation never becomes active.
    EXPECT_EQ(board.booster, c.activates ? c.type : BOOSTER_TYPE::NONE);
    if (IsInPlayBooster(c.type)) {
      EXPECT_EQ(BoosterStock(Data(), c.type), c.stock);
    }
  }
}

// The null item stands for a cell without a piece. The refusal must keep both the stock and the
// active booster.
TEST_F(BoosterTest, ABoosterOnAnEmptyCellIsRefused) {
  SaveBoosterStock(Data(), BOOSTER_TYPE::SINGLE_BREAKER, 1);
  Board& board = StartBoosterBoard();
  ASSERT_TRUE(ActivateBooster(board, Data(), BOOSTER_TYPE::SINGLE_BREAKER));
  EXPECT_FALSE(ApplyBooster(board, Data(), nullptr));
  EXPECT_EQ(BoosterStock(Data(), BOOSTER_TYPE::SINGLE_BREAKER), 1);
  EXPECT_EQ(board.booster, BOOSTER_TYPE::SINGLE_BREAKER);
}

TEST_F(BoosterTest, ABoosterWaitsForTheBoardToRest) {
  SaveBoosterStock(Data(), BOOSTER_TYPE::SINGLE_BREAKER, 1);
  Board& board = StartBoosterBoard();
  ASSERT_TRUE(ActivateBooster(board, Data(), BOOSTER_TYPE::SINGLE_BREAKER));
  // Set by hand to imitate a running cascade without having to time one. The same booster and cell
  // are tried again after the release, so the lock alone explains the first refusal.
  board._lockSwap = true;  // a cascade runs
  EXPECT_FALSE(ApplyBooster(board, Data(), At(2, 2)));
  board._lockSwap = false;
  EXPECT_EQ(BoosterStock(Data(), BOOSTER_TYPE::SINGLE_BREAKER), 1);
  EXPECT_TRUE(ApplyBooster(board, Data(), At(2, 2)));
  // Checked without settling first: a breaker booster is paid for within ApplyBooster, unlike the
  // oven, which is paid for after its exchange.
  EXPECT_EQ(BoosterStock(Data(), BOOSTER_TYPE::SINGLE_BREAKER), 0);
}

TEST_F(BoosterTest, ATapOnAPieceGoesToTheActiveBoosterInsteadOfADrag) {
  SaveBoosterStock(Data(), BOOSTER_TYPE::COLUMN_BREAKER, 1);
  Board& board = StartBoosterBoard();
  int32_t moves = board.moveLeft;
  ASSERT_TRUE(ActivateBooster(board, Data(), BOOSTER_TYPE::COLUMN_BREAKER));
  engine::Vector3 cell = board.NodeLocalPosition(3, 1);
  // A drag that starts and ends at the same point is a tap. This goes through the input path
  // instead of calling ApplyBooster directly.
  QueueDrag(cell, cell);
  ASSERT_TRUE(Settle());
  CellSet column = Column(1);
  EXPECT_TRUE(std::includes(destroyed_.begin(), destroyed_.end(), column.begin(), column.end()));
  EXPECT_EQ(BoosterStock(Data(), BOOSTER_TYPE::COLUMN_BREAKER), 0);
  EXPECT_EQ(board.moveLeft, moves);
  EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
}

TEST_F(BoosterTest, TheOvenSwapsTwoPiecesWithoutAMatchOrAMove) {
  SaveBoosterStock(Data(), BOOSTER_TYPE::OVEN_BREAKER, 1);
  Board& board = StartBoosterBoard();
  int32_t moves = board.moveLeft;
  ASSERT_TRUE(ActivateBooster(board, Data(), BOOSTER_TYPE::OVEN_BREAKER));
  ASSERT_TRUE(ApplyBooster(board, Data(), At(0, 0)));
  EXPECT_TRUE(HasOvenHighlight(*board.GetNode(0, 0)));
  EXPECT_EQ(BoosterStock(Data(), BOOSTER_TYPE::OVEN_BREAKER), 1);  // one pick spends nothing
  // Exchanging these corners turns row 0 and column 0 into p g o p r, and row 4 and column 4 into
  // r b g o b. No line of three forms, so both pieces are still in place for the checks below.
  ASSERT_TRUE(ApplyBooster(board, Data(), At(4, 4)));
  EXPECT_TRUE(HasOvenHighlight(*board.GetNode(0, 0)));  // both stay lit while they slide
  EXPECT_TRUE(HasOvenHighlight(*board.GetNode(4, 4)));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(KindAt(0, 0), CookieOfColor(4));  // the purple from (4, 4)
  EXPECT_EQ(KindAt(4, 4), CookieOfColor(1));
  EXPECT_EQ(board.moveLeft, moves);
  EXPECT_EQ(BoosterStock(Data(), BOOSTER_TYPE::OVEN_BREAKER), 0);
  EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
  EXPECT_FALSE(HasOvenHighlight(*board.GetNode(0, 0)));
  EXPECT_FALSE(HasOvenHighlight(*board.GetNode(4, 4)));
  EXPECT_FALSE(board.ovenTouchItem);
}

// The oven's exchange is no move: the cascade after it decides what the lines leave, two
// breakers it puts anywhere do not combine, and its first pass scores nothing (the tap set the
// cascade counter to 0). The stock goes once the pieces have changed cells.
TEST_F(BoosterTest, TheOvensExchangeIsNoMoveAndItsCascadeDecidesAndScoresAlone) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::pair<int32_t, int32_t> first, second;
    // Only the first entry is compared, as later passes may create more. In the first case the b
    // from (1,4) lands on (0,2) and completes b b b b; a player's swap would leave the breaker on
    // the moved piece, but here it belongs on (0,0).
    std::vector<std::pair<std::pair<int32_t, int32_t>, ITEM_TYPE>> createdFirst;  // none: nothing made
    std::pair<ITEM_TYPE, ITEM_TYPE> kindsAfter;  // at `first` and `second`; NONE: not checked
    bool blasts;
  } cases[] = {
      {"a line of four: column breaker on its leftmost piece",
       {"b b g b o", "g o p r b", "o p r b g", "p r b g o", "r b g o p"},
       {0, 2},
       {1, 4},
       {{{0, 0}, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER}},
       {ITEM_TYPE::NONE, ITEM_TYPE::NONE},
       false},
      {"two breakers far apart: exchanged, nothing goes off",
       {"b| g o p r", "g o p r b", "o p r b g", "p r b g o", "r b g o p="},
       {0, 0},
       {4, 4},
       {},
       {ITEM_TYPE::COOKIE_4_ROW_BREAKER, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    SaveBoosterStock(Data(), BOOSTER_TYPE::OVEN_BREAKER, 1);
    Board& board = StartBoard(BoardLevel(c.rows));
    std::vector<std::pair<std::pair<int32_t, int32_t>, ITEM_TYPE>> created;
    std::vector<int32_t> scored;
    bool blasted = false;
    board.hooks.onEvent = [&](const BoardEvent& event) {
      // Other Create events are left out, so only pieces that a line leaves behind are counted.
      if (event.kind == BoardEvent::Kind::Create && event.why == "successor")
        created.push_back({{event.i, event.j}, event.item});
      if (event.kind == BoardEvent::Kind::Score) scored.push_back(event.delta);
      if (event.kind == BoardEvent::Kind::Blast) blasted = true;
    };
    int32_t moves = board.moveLeft;
    ASSERT_TRUE(ActivateBooster(board, Data(), BOOSTER_TYPE::OVEN_BREAKER));
    ASSERT_TRUE(ApplyBooster(board, Data(), At(c.first.first, c.first.second)));
    ASSERT_TRUE(ApplyBooster(board, Data(), At(c.second.first, c.second.second)));
    EXPECT_EQ(BoosterStock(Data(), BOOSTER_TYPE::OVEN_BREAKER), 1);  // not before the exchange
    EXPECT_EQ(board.booster, BOOSTER_TYPE::OVEN_BREAKER);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BoosterStock(Data(), BOOSTER_TYPE::OVEN_BREAKER), 0);
    EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
    EXPECT_EQ(board.moveLeft, moves);
    EXPECT_EQ(blasted, c.blasts);
    if (c.createdFirst.empty()) {
      EXPECT_TRUE(created.empty());
      // Neither breaker completes a line in its new corner, so no pass runs that could score.
      EXPECT_TRUE(scored.empty());
    } else {
      ASSERT_FALSE(created.empty());
      EXPECT_EQ(created.front(), c.createdFirst.front());
      // The four pieces of the first pass score x 0.
      ASSERT_GE(scored.size(), 4u);
      // Only the first four scores are compared, because later passes of the cascade may score
      // normally.
      EXPECT_EQ(std::vector<int32_t>(scored.begin(), scored.begin() + 4), std::vector<int32_t>(4, 0));
    }
    // The line case skips this check: its first cell is cleared with the line and filled again, so
    // its final kind is not fixed.
    if (c.kindsAfter.first != ITEM_TYPE::NONE) {
      EXPECT_EQ(KindAt(c.first.first, c.first.second), c.kindsAfter.first);
      EXPECT_EQ(KindAt(c.second.first, c.second.second), c.kindsAfter.second);
    }
  }
}

// There are two ways out of a first pick. Tapping the same piece again is accepted but only drops
// the pick, so the oven stays active; cancelling also turns the booster off. Neither spends stock
// or moves the piece.
TEST_F(BoosterTest, AnOvenPickTakenBackOrCancelledLeavesNothingBehind) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "picked twice");
    NewWorld();
    SaveBoosterStock(Data(), BOOSTER_TYPE::OVEN_BREAKER, 1);
    Board& board = StartBoosterBoard();
    ASSERT_TRUE(ActivateBooster(board, Data(), BOOSTER_TYPE::OVEN_BREAKER));
    ASSERT_TRUE(ApplyBooster(board, Data(), At(1, 1)));
    if (cancel) {
      CancelBooster(board);
    } else {
      ASSERT_TRUE(ApplyBooster(board, Data(), At(1, 1)));
    }
    // The highlight is checked only after the board has been stepped once.
    Step();
    EXPECT_FALSE(HasOvenHighlight(*board.GetNode(1, 1)));
    EXPECT_FALSE(board.ovenTouchItem);
    EXPECT_EQ(board.booster, cancel ? BOOSTER_TYPE::NONE : BOOSTER_TYPE::OVEN_BREAKER);
    EXPECT_EQ(BoosterStock(Data(), BOOSTER_TYPE::OVEN_BREAKER), 1);
    EXPECT_EQ(KindAt(1, 1), CookieOfColor(3));
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The row booster on a row holding a rainbow: the row goes one piece every 0.1 s (6 frames at
// 60 Hz), and the rainbow also clears a colour of the level.
TEST_F(BoosterTest, TheRowBoosterClearsItsRowOnePieceEveryTenthOfASecondAndARainbowAColour) {
  SaveBoosterStock(Data(), BOOSTER_TYPE::ROW_BREAKER, 1);
  Board& board = StartBoard(BoardLevel({"b g o p r", "g o p r b", "o p W b g", "p r b g o", "r b g o p"}));
  // Keeps the first frame for each cell: emplace ignores a key that is already there, so a new
  // piece destroyed later in the same cell does not change the time.
  std::map<std::pair<int32_t, int32_t>, int64_t> firstHit;
  CellSet outsideTheRow;
  board.hooks.onEvent = [&](const BoardEvent& event) {
    if (event.kind != BoardEvent::Kind::Destroy) return;
    if (event.i == 2)
      firstHit.emplace(std::make_pair(event.i, event.j), engine::Time::frameCount());
    else
      outsideTheRow.insert({event.i, event.j});
  };
  ASSERT_TRUE(ActivateBooster(board, Data(), BOOSTER_TYPE::ROW_BREAKER));
  // Starting from the left end, (2,0) goes first, (2,1) 6 frames later and the rainbow at (2,2) 12
  // frames later.
  ASSERT_TRUE(ApplyBooster(board, Data(), At(2, 0)));
  ASSERT_TRUE(Settle());
  // Must hold before the lookups below, since operator[] would add a missing cell with frame 0 and
  // the differences would mean nothing.
  ASSERT_EQ(firstHit.size(), 5u);
  // The cells up to the rainbow follow the pace exactly; the rainbow's colour may reach the
  // later ones first.
  EXPECT_EQ((firstHit[{2, 1}] - firstHit[{2, 0}]), 6);
  EXPECT_EQ((firstHit[{2, 2}] - firstHit[{2, 1}]), 6);
  // Each colour has four cells outside row 2, one in each other row, so three is a lower bound
  // with one to spare.
  EXPECT_GE(outsideTheRow.size(), 3u);  // a whole colour beside the row
  EXPECT_EQ(BoosterStock(Data(), BOOSTER_TYPE::ROW_BREAKER), 0);
}

}  // namespace
}  // namespace game::testing
