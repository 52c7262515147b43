/*
 * Opens each shipped level file as a playable board and checks that it starts without a generation
 * error or a ready line, with the level's move count and no piece in a cell that cannot store one.
 * The level number is read from the file name, so names in the Levels folder have to start with a
 * number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/board/board_fixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// Every level file we ship opens as a board: its generation meets no problem and leaves no line.
TEST_F(BoardTest, EveryShippedLevelBuildsWithoutAnOpeningLine) {
  // The root is shared state, so it is put back at the end for the tests that follow.
  fs::path previousRoot = LevelLoader::ResourcesRoot();
  LevelLoader::SetResourcesRoot(CRUMBLIX_TEST_RESOURCES);
  int built = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(CRUMBLIX_TEST_RESOURCES) / "Levels")) {
    std::string stem = entry.path().stem().string();
    SCOPED_TRACE(stem);
    NewWorld();
    LevelLoader& level = LevelLoader::instance();
    level.level = std::stoi(stem);
    ASSERT_TRUE(level.LoadLevel());
    board_ = BuildPlayScene().board;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board_->generationError(), "");
    EXPECT_TRUE(board_->GetMatches(FIND_DIRECTION::NONE, 3).empty());
    EXPECT_EQ(board_->moveLeft, level.moves);
    for (const Node* cell : board_->nodes)
      EXPECT_TRUE(!cell->item || cell->CanStoreItem()) << cell->OrderOnBoard();
    ++built;
  }
  // An empty folder would otherwise pass without a single check.
  EXPECT_GT(built, 0);
  LevelLoader::SetResourcesRoot(previousRoot);
}

}  // namespace
}  // namespace game::testing
