/*
 * Checks what the board builds from level data: where cells sit, which child objects each cell
 * gets, how pieces, cages and waffles are linked to it, and which picture each template shows.
 * Most tests hand rows of text to StartBoard, which fills the shared LevelLoader, builds the play
 * scene and steps the world until the board has settled. Tests that need data the text cannot
 * express load the level first, then change the loader, and only then build the scene and step,
 * because the board reads the loader during that step. The template test at the end needs no board
 * and instantiates each registered template directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "game/board/board_fixture.h"
#include "game/board/board_templates.h"

namespace game::testing {
namespace {

// Gives a board of equal rows; the count must not be negative, since it becomes the size of the
// vector.
std::vector<std::string> RowsOf(int32_t rows, const std::string& row) {
  return std::vector<std::string>(rows, row);
}

// Names of the children of a cell's object that are not the cell's own layers.
std::set<std::string> EdgeNames(const Node& cell) {
  // Edges hang from the tile's object, while layers such as Item, Mask and Cage hang from the
  // node's, so nothing has to be filtered out. A set ignores the order of creation, but it would
  // also hide an edge made twice. The cell must have a tile.
  std::set<std::string> names;
  for (engine::Transform* child : cell.tile->transform().children()) names.insert(child->gameObject()->name);
  return names;
}

// Looks under the node's own object, so it finds layers but not the edges, which sit one level
// deeper under the tile.
bool HasChild(const Node& cell, const std::string& name) {
  return cell.transform().Find(name) != nullptr;
}

// Compares with a tolerance because cell positions come from float arithmetic on steps of 0.96 and
// need not be exact.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(BoardTest, NineByNineCellsSitOnTheGridAndNodesFollowBoardOrder) {
  Board& board = StartBoard({RowsOf(9, "* * * * * * * * *")});
  // Cells are 0.96 apart, so nine columns reach 4 * 0.96 = 3.84 to either side of the centre. Rows
  // do the same but are shifted down by 0.5: 3.84 - 0.5 = 3.34 at the top and -3.84 - 0.5 = -4.34
  // at the bottom.
  ExpectNear(board.NodeLocalPosition(0, 0), {-3.84f, 3.34f, 0});
  ExpectNear(board.NodeLocalPosition(8, 8), {3.84f, -4.34f, 0});
  ExpectNear(board.NodeLocalPosition(4, 4), {0, -0.5f, 0});
  // Must hold before the loop and the fixed indices 0 and 80 below.
  ASSERT_EQ(board.nodes.size(), 81u);
  for (size_t k = 0; k < board.nodes.size(); ++k) {
    const Node& cell = *board.nodes[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(cell.gameObject()->name, "Node " + std::to_string(k));
    EXPECT_EQ(cell.OrderOnBoard(), static_cast<int32_t>(k));
    // Ties the three ways of naming a cell together: its index in nodes, its own i and j, and the
    // lookup by row and column.
    EXPECT_EQ(board.GetNode(cell.i, cell.j), &cell);
    ASSERT_TRUE(cell.item);
    EXPECT_EQ(cell.item->gameObject()->name, "Item");
    // Node objects sit at the origin, so a piece's world position is its cell position.
    ExpectNear(cell.item->transform().position(), board.NodeLocalPosition(cell.i, cell.j));
  }
  // Each coordinate needs its own range check. Counted row by row, (0, 9) would come to index 9,
  // which is a real cell in the next row.
  EXPECT_EQ(board.GetNode(-1, 0), nullptr);
  EXPECT_EQ(board.GetNode(9, 0), nullptr);
  EXPECT_EQ(board.GetNode(0, 9), nullptr);
  EXPECT_EQ(board.nodes[0]->TopNeighbor(), nullptr);
  EXPECT_EQ(board.nodes[80]->BottomRightNeighbor(), nullptr);
}

// One cell of a small board with the complete set of edges it should have.
struct EdgeCase {
  const char* name;
  std::vector<std::string> rows;
  int32_t i, j;
  std::set<std::string> edges;
};

TEST_F(BoardTest, PlayableTilesGetEdgesNamedAfterTheirNeighbours) {
  // A side gets an edge only where no playable neighbour adjoins it, and the name tells how each
  // end of the edge finishes. In "inner corner below" the cell (1, 1) has a tile to its left, so
  // no left edge, and none above. The tile at its upper left makes the left end of the top edge a
  // bevel, while the open right end is a corner: top_left_bevel_right_corner.
  const EdgeCase cases[] = {
      {"isolated tile",
       {"# # #", "# * #", "# # #"},
       1,
       1,
       {"top_left_corner_right_corner", "bottom_left_corner_right_corner", "left_top_corner_bottom_corner",
        "right_top_corner_bottom_corner"}},
      {"left of a pair",
       {"* *"},
       0,
       0,
       {"top_left_corner_top", "bottom_left_corner_bottom", "left_top_corner_bottom_corner"}},
      {"right of a pair",
       {"* *"},
       0,
       1,
       {"top_top_right_corner", "bottom_bottom_right_corner", "right_top_corner_bottom_corner"}},
      {"inner corner below",
       {"* #", "* *"},
       1,
       1,
       {"top_left_bevel_right_corner", "bottom_bottom_right_corner", "right_top_corner_bottom_corner"}},
      {"inner corner beside",
       {"* #", "* *"},
       0,
       0,
       {"top_left_corner_right_corner", "left_top_corner_left", "right_top_corner_bottom_bevel"}},
      {"middle of a 3x3", {"* * *", "* * *", "* * *"}, 1, 1, {}},
      {"pass-through cell", {"* - *"}, 0, 1, {}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartBoard({c.rows});
    // Whole sets are compared, so a surplus edge fails just as a missing one does.
    EXPECT_EQ(EdgeNames(*board.GetNode(c.i, c.j)), c.edges);
  }
}

TEST_F(BoardTest, EdgesLieOnTheTileSidesAndShowTheirPicture) {
  Board& board = StartBoard({{"*"}});
  Tile& tile = *board.nodes[0]->tile;
  // Offsets are taken from the tile, so the test does not depend on where a one-cell board is
  // placed. At 0.55 the middle of an edge lies just beyond the cell's own border, which is half of
  // 0.96, or 0.48, from the centre.
  engine::Vector3 centre = tile.transform().position();
  struct Expected {
    const char* name;
    engine::Vector3 offset;
    const char* picture;
  };
  const Expected edges[] = {
      {"top_left_corner_right_corner", {0, 0.55f, 0}, "Pictures/TileLayer/Top/top_left_corner_right_corner"},
      {"bottom_left_corner_right_corner",
       {0, -0.55f, 0},
       "Pictures/TileLayer/Bottom/bottom_left_corner_right_corner"},
      {"left_top_corner_bottom_corner",
       {-0.55f, 0, 0},
       "Pictures/TileLayer/Left/left_top_corner_bottom_corner"},
      {"right_top_corner_bottom_corner",
       {0.55f, 0, 0},
       "Pictures/TileLayer/Right/right_top_corner_bottom_corner"},
  };
  for (const Expected& e : edges) {
    SCOPED_TRACE(e.name);
    engine::Transform* edge = tile.transform().Find(e.name);
    ASSERT_NE(edge, nullptr);
    ExpectNear(edge->position(), centre + e.offset);
    EXPECT_EQ(edge->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite, e.picture);
  }
}

TEST_F(BoardTest, OnlyPlayableCellsGetPiecesAndMasks) {
  // The item layer names a cookie in every cell, also where the floor cannot hold one.
  LoadBoardLevel({{"b g b"}});
  LevelLoader& level = LevelLoader::instance();
  // Replaces the floor that the text row produced (light, dark, light) and leaves the item layer
  // alone, so cells 1 and 2 name a cookie they cannot hold.
  level.tileLayerData = {TILE_TYPE::LIGHT_TILE, TILE_TYPE::PASS_THROUGH, TILE_TYPE::NONE};
  // StartBoard would not do here: it loads the level again and so wipes the changed tile layer.
  board_ = BuildPlayScene().board;
  Step();
  const TILE_TYPE floors[] = {TILE_TYPE::LIGHT_TILE, TILE_TYPE::PASS_THROUGH, TILE_TYPE::NONE};
  for (int32_t j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    Node& cell = *board_->GetNode(0, j);
    bool playable = j == 0;
    ASSERT_TRUE(cell.tile);
    EXPECT_EQ(cell.tile->type, floors[j]);
    EXPECT_EQ(cell.item.get() != nullptr, playable);
    EXPECT_EQ(HasChild(cell, "Item"), playable);
    EXPECT_EQ(HasChild(cell, "Mask"), playable);
    EXPECT_TRUE(HasChild(cell, "Tile"));
  }
  // A pass-through cell looks like no cell but keeps its own type.
  EXPECT_EQ(board_->GetNode(0, 1)->tile->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite,
            "Pictures/TileLayer/NoneTile");
}

TEST_F(BoardTest, CagesAndWafflesAreLinkedToTheirCells) {
  Board& board = StartBoard({{"b^ g~ r"}});
  Node& caged = *board.GetNode(0, 0);
  ASSERT_TRUE(caged.cage);
  EXPECT_EQ(caged.cage->type, CAGE_TYPE::CAGE_1);
  // The link runs both ways: the node holds the cage and the cage points back to its node.
  EXPECT_EQ(caged.cage->node, &caged);
  EXPECT_TRUE(HasChild(caged, "Cage"));
  // A cage pins its piece, whereas the waffle below lies under a piece that can still move.
  EXPECT_FALSE(caged.item->Movable());
  Node& waffled = *board.GetNode(0, 1);
  ASSERT_TRUE(waffled.waffle);
  EXPECT_EQ(waffled.waffle->type, WAFFLE_TYPE::WAFFLE_1);
  EXPECT_TRUE(HasChild(waffled, "Waffle"));
  EXPECT_TRUE(waffled.item->Movable());
  EXPECT_FALSE(board.GetNode(0, 2)->cage);
}

TEST_F(BoardTest, ExitBoxesOnlyForACollectibleObjective) {
  // The markers are set for both objectives, so only the objective can account for the difference
  // in boxes.
  for (TARGET_TYPE objective : {TARGET_TYPE::COLLECTIBLE, TARGET_TYPE::COOKIE}) {
    SCOPED_TRACE(ToName(objective));
    NewWorld();
    BoardLevel setup{{"* * *", "* * #"}};
    setup.target1Type = objective;
    LoadBoardLevel(setup);
    // A column marker puts the box at the bottom cell of that column, here (1, 0), and column 2
    // gets none. It must be set after LoadBoardLevel, which clears the loader.
    LevelLoader::instance().collectibleCollectColumnMarkers = {0, 2};  // column 2's bottom cell is no cell
    // A node marker is a cell's index counted row by row: 1 on this board of three columns is cell
    // (0, 1).
    LevelLoader::instance().collectibleCollectNodeMarkers = {1};
    board_ = BuildPlayScene().board;
    Step();
    bool boxes = objective == TARGET_TYPE::COLLECTIBLE;
    EXPECT_EQ(HasChild(*board_->GetNode(1, 0), "Box"), boxes);
    EXPECT_EQ(HasChild(*board_->GetNode(0, 1), "Box"), boxes);
    EXPECT_FALSE(HasChild(*board_->GetNode(1, 2), "Box"));
    if (boxes) {
      engine::Transform* box = board_->GetNode(1, 0)->transform().Find("Box");
      ExpectNear(box->position(), board_->NodeLocalPosition(1, 0) - engine::Vector3{0, 0.86f, 0});
    }
  }
}

TEST_F(BoardTest, RandomGingerbreadTakesItsColourFromTheCookieWeights) {
  BoardLevel setup{{"G? b G?"}};
  setup.colors = {2, 5};
  // Weight 0 rules colour 2 out, so colour 5 is certain whatever the random numbers are and the
  // test needs no fixed seed.
  setup.weights = {0, 10};
  StartBoard(setup);
  for (int32_t j : {0, 2}) {
    EXPECT_EQ(KindAt(0, j), ITEM_TYPE::GINGERBREAD_5);
    EXPECT_EQ(At(0, j)->color, 5);
  }
}

TEST_F(BoardTest, EveryTemplateShowsThePictureNamedAfterIt) {
  // No board is started in this test, so the templates have to be registered here before they are
  // listed.
  RegisterBoardTemplates();
  std::vector<std::string> names = BoardTemplateNames();
  // The set drops repeats, so equal sizes mean that no name is listed twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine::Resources::HasTemplate(name));
    engine::GameObject* object = engine::Resources::Instantiate(name);
    ASSERT_NE(object, nullptr);
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    // The node and the mask are the two templates without a picture of their own; any other one
    // must have a renderer.
    bool holder = name == Configure::NodePrefab() || name == Configure::Mask();
    EXPECT_EQ(renderer == nullptr, holder);
    if (renderer) {
      EXPECT_EQ(renderer->sprite, PictureForTemplate(name));
    }
    // Pieces are hit by the pointer through their collider.
    bool piece = name.starts_with("Prefabs/Cookies/") ||
                 (name.starts_with("Prefabs/Items/") && name.find("waffle") == std::string::npos &&
                  name.find("cage") == std::string::npos && name.find("box") == std::string::npos);
    // Pieces are told apart by path: everything under Cookies, and under Items whatever is not a
    // waffle, cage or box. A new kind of layer under Items would have to join those exceptions, or
    // it would be expected to carry an Item and a collider.
    EXPECT_EQ(object->GetComponent<Item>() != nullptr, piece);
    EXPECT_EQ(object->GetComponent<engine::BoxCollider2D>() != nullptr, piece);
  }
  // Two fixed examples guard the path rule itself, since the loop compares against the same
  // function. Prefabs becomes Pictures, and a PlayScene folder in between is dropped.
  EXPECT_EQ(PictureForTemplate("Prefabs/Cookies/blue"), "Pictures/Cookies/blue");
  EXPECT_EQ(PictureForTemplate("Prefabs/PlayScene/TileLayer/Top/top_left_corner_top"),
            "Pictures/TileLayer/Top/top_left_corner_top");
}

}  // namespace
}  // namespace game::testing
