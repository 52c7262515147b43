// The sim's state and trace objects: exact member names, order and enumeration names.
#include "app/sim/board_state_json.h"

#include <gtest/gtest.h>

#include "game/board/board_fixture.h"

namespace app {
namespace {

using nlohmann::ordered_json;

class BoardStateJsonTest : public game::testing::BoardTest {};

TEST_F(BoardStateJsonTest, WritesTheCountersTheObjectivesAndEveryCellInBoardOrder) {
  // The expected cells below spell out this notation: the tilde puts a waffle under the g, the
  // caret a cage around the r, the hash is a cell with no tile, and the underscore a tile with no
  // piece.
  game::Board& board = StartBoard({{"b g~ #", "r^ _ o"}});
  // The score and the amount left are set by hand to values that a board just started would not
  // have. An amount of 500 with 7 left shows that the two members are written separately.
  board.score = 120;
  board.target1Left = 7;
  // The level, seed and status come from the caller: the status reads lost although the board
  // still waits for a swap.
  ordered_json state = BoardStateJson(board, game::LevelLoader::instance(),
                                      {.level = 3, .seed = 42, .status = PlayStatus::Lost});

  // The order counts cells row by row on this board of three columns, so cell (1, 2) has 1 * 3 + 2
  // = 5. The item is null both for a hole and for an empty tile.
  auto cell = [](int i, int j, const char* tile, const char* waffle, const char* cage, ordered_json item) {
    return ordered_json{{"i", i},           {"j", j},       {"order", i * 3 + j},     {"tile", tile},
                        {"waffle", waffle}, {"cage", cage}, {"item", std::move(item)}};
  };
  auto piece = [](const char* type, int color) {
    return ordered_json{{"type", type}, {"color", color}, {"next", "NONE"}, {"effect", "NORMAL"}};
  };
  // This type keeps members in the order they are added, so the order written here is part of what
  // is tested. The extra braces around the target make a list of one object.
  ordered_json expected = {
      {"level", 3},
      {"seed", 42},
      {"state", "WAITING_USER_SWAP"},
      {"status", "lost"},
      {"row", 2},
      {"column", 3},
      {"moveLeft", 20},
      {"score", 120},
      {"star", 0},
      {"dropTime", 0},
      {"targets", {{{"slot", 1}, {"type", "COOKIE"}, {"color", 1}, {"amount", 500}, {"left", 7}}}},
      {"tutorial", nullptr},                 // no tutorial runs on this board
      {"hintItems", ordered_json::array()},  // this board holds no move
      {"cells",
       {cell(0, 0, "LIGHT_TILE", "NONE", "NONE", piece("COOKIE_1", 1)),
        cell(0, 1, "DARD_TILE", "WAFFLE_1", "NONE", piece("COOKIE_2", 2)),
        cell(0, 2, "NONE", "NONE", "NONE", nullptr),
        cell(1, 0, "DARD_TILE", "NONE", "CAGE_1", piece("COOKIE_5", 5)),
        cell(1, 1, "LIGHT_TILE", "NONE", "NONE", nullptr),
        cell(1, 2, "DARD_TILE", "NONE", "NONE", piece("COOKIE_3", 3))}},
  };
  // Comparing the text is stricter than comparing values: 0 and 0.0 are equal as JSON numbers but
  // are written differently.
  EXPECT_EQ(state.dump(), expected.dump());
}

// Each row sets only the fields its kind uses and leaves the rest at their defaults, so the exact
// text also shows that no unused field leaks into the output.
TEST(BoardEventJson, WritesEachKindOfEventWithItsOwnMembers) {
  using Kind = game::BoardEvent::Kind;
  // Some fields change name with the kind: value is written as left, score or passes, and why as
  // cause, why or how. A destroy that sets only a cage names the cage as its kind, and a collect
  // without a cell writes null for it.
  const struct {
    game::BoardEvent event;
    const char* json;
  } cases[] = {
      {{.kind = Kind::Swap,
        .i = 1,
        .j = 2,
        .toI = 1,
        .toJ = 3,
        .m1 = 3,
        .m2 = 0,
        .special = false,
        .stood = true},
       R"({"event":"swap","frame":9,"from":[1,2],"to":[1,3],"m1":3,"m2":0,"special":false,"stood":true})"},
      {{.kind = Kind::Destroy, .i = 4, .j = 0, .item = game::ITEM_TYPE::COOKIE_2_ROW_BREAKER, .why = "match"},
       R"({"event":"destroy","frame":9,"cell":[4,0],"kind":"COOKIE_2_ROW_BREAKER","cause":"match"})"},
      {{.kind = Kind::Destroy, .i = 4, .j = 0, .cage = game::CAGE_TYPE::CAGE_1, .why = "hit"},
       R"({"event":"destroy","frame":9,"cell":[4,0],"kind":"CAGE_1","cause":"hit"})"},
      {{.kind = Kind::Create, .i = 0, .j = 5, .item = game::ITEM_TYPE::COOKIE_6, .why = "refill"},
       R"({"event":"create","frame":9,"cell":[0,5],"kind":"COOKIE_6","why":"refill"})"},
      {{.kind = Kind::Collect, .i = 2, .j = 2, .slot = 2, .target = game::TARGET_TYPE::WAFFLE, .value = 11},
       R"({"event":"collect","frame":9,"cell":[2,2],"slot":2,"type":"WAFFLE","left":11})"},
      {{.kind = Kind::Collect, .slot = 1, .target = game::TARGET_TYPE::SCORE, .value = 0},
       R"({"event":"collect","frame":9,"cell":null,"slot":1,"type":"SCORE","left":0})"},
      {{.kind = Kind::Score, .value = 90, .delta = 20},
       R"({"event":"score","frame":9,"score":90,"delta":20})"},
      {{.kind = Kind::State, .state = game::GAME_STATE::OPENING_POPUP},
       R"({"event":"state","frame":9,"state":"OPENING_POPUP"})"},
      {{.kind = Kind::Reshuffle, .why = "pattern", .value = 60},
       R"({"event":"reshuffle","frame":9,"passes":60,"how":"pattern"})"},
  };
  // The 9 is the frame number, which the caller passes in because the event does not carry it.
  for (const auto& c : cases) EXPECT_EQ(BoardEventJson(c.event, 9).dump(), c.json);
}

}  // namespace
}  // namespace app
