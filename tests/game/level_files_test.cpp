/*
 * Runs the level loader over files on disk: a folder of small fixtures and the shipped levels. Two
 * tables pair a fixture with the text expected in its error or its warning, and a loop passes each
 * one through ReadText and LoadFromText into a fresh loader. Another test scans the fixture
 * folder, so a file added there without a table row fails. The shipped levels are loaded both
 * plain and turned, and the first six boards are played through on a grid of colours to see that
 * their scripted swaps form lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/debug.h"
#include "engine/files.h"
#include "game/item_kinds.h"
#include "game/level_json.h"
#include "game/level_loader.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Holds loadable files as well: the warned fixtures and good.json lie beside the ones that must be
// refused.
const fs::path kBadLevels = fs::path(CRUMBLIX_TEST_FIXTURES) / "levels";
const fs::path kShippedLevels = fs::path(CRUMBLIX_TEST_RESOURCES) / "Levels";

// An unreadable file is recorded as a failure, but the helper goes on and returns "". The loader
// then sees an empty text, so a second failure may follow; the one that prints the path is the
// cause.
std::string ReadText(const fs::path& path) {
  std::optional<std::string> text = engine::files::ReadFile(path);
  EXPECT_TRUE(text.has_value()) << path;
  return text.value_or("");
}

// Shared by both tables. The problem is looked for as a part of the message, so a row may stop in
// the middle of a sentence, as the one for seven_colours.json does.
struct BadFile {
  const char* file;
  const char* problem;
};

// Each broken file, and what its error must say after the file name.
const BadFile kBadFiles[] = {
    {"empty.json", "the text is not valid JSON"},
    {"not_json.json", "the text is not valid JSON"},
    {"not_an_object.json", "the file does not hold a JSON object"},
    {"missing_width.json", "the map has no \"width\""},
    {"width_not_a_number.json", "\"width\" is not a whole number: \"four\""},
    {"board_too_wide.json", "\"width\" must be 1 ... 100, got 400"},
    {"no_tilesets.json", "the map has no \"tilesets\" list"},
    {"tile_without_image.json", "tile 3 has no \"image\" text"},
    {"layer_too_short.json", "layer \"item_layer\" has 15 values, the board has 16 cells"},
    {"layer_value_not_a_number.json", "layer \"tile_layer\" value 5 is not a whole number: \"five\""},
    {"layer_value_negative.json",
     "layer \"item_layer\", cell 2 (row 0, column 2): grid value -3 is negative"},
    {"unknown_tile_id.json",
     "layer \"item_layer\", cell 6 (row 1, column 2): grid value 200 names tile id 199, which the tile set "
     "does "
     "not define"},
    {"missing_cage_layer.json", "the map has no \"cage_layer\" layer"},
    {"layer_without_data.json", "layer \"waffle_layer\" has no \"data\" list"},
    {"no_properties.json", "the map has no \"properties\" object"},
    {"missing_moves.json", "property \"moves\" is missing"},
    {"moves_not_a_number.json", "property \"moves\" is not a whole number: \"many\""},
    {"no_moves.json", "property \"moves\" must be at least 1, got 0"},
    {"no_colour_with_weight.json", "no colour of \"cookies\" has a positive weight"},
    {"too_few_weights.json", "property \"cookies_weight\" has 3 entries, fewer than the 6 of \"cookies\""},
    {"colour_flag_not_a_number.json", "property \"cookies\" entry 2 (\"yes\") is not a whole number"},
    {"target_amount_not_a_number.json",
     "property \"target_1\" (\"2,ten,1\"): the objective amount is not a whole number"},
    {"unknown_target_type.json",
     "property \"target_2\" (\"14,3\"): objective type 14 is not one of 1 ... 13"},
    {"cookie_target_without_colour.json", "a COOKIE objective needs a colour 1 ... 6, got 0"},
    {"star_scores_not_rising.json", "the star scores must rise: score_1_star 500, score_2_star 500"},
    {"objective_needs_more_waffles.json",
     "objective 2 needs 5 waffle layers, but the board can only ever yield 2"},
    {"collectibles_without_exit.json", "objective 2 asks for collectibles, but the level sets no exit"},
    {"fixed_opening_line.json", "column 0 has a fixed line of three red pieces ending at cell 12"},
};

// Files the game plays although a designer would not mean them: each loads, and the warning
// (logged, and kept for crumblix-sim check-levels) says what was read leniently or left out.
const BadFile kWarnedFiles[] = {
    {"two_colours_with_weight.json", "only 2 colours of \"cookies\" have a positive weight"},
    {"seven_colours.json",
     "property \"cookies\" has 7 entries, but there are only 6 colours; the entries past the sixth"},
    {"objective_of_four_parts.json",
     "property \"target_1\" (\"1,300,0,9\") has 4 parts; only the type and the amount are read"},
    {"gingerbread_without_weight.json",
     "property \"gingerbread\" is set without \"gingerbread_weight\"; neither is read"},
    {"piece_in_tile_layer.json",
     "layer \"tile_layer\", cell 6 (row 1, column 2): tile \"red\" is not a floor tile; the cell is read "
     "as empty"},
    {"marker_outside_board.json",
     "property \"collectible_collect_marker\" names column 4, the board has columns 0 ... 3; the marker is "
     "ignored"},
    {"layer_twice.json", "layer \"waffle_layer\" appears twice; the first one is read"},
    {"layer_too_long.json", "layer \"waffle_layer\" has 18 values, the board has 16 cells; the values past"},
    {"no_objective.json", "the level has no objective"},
    {"waffle_on_missing_cell.json",
     "cell 3 (row 0, column 3) has a waffle but no light or dark tile for a piece; it is never hit"},
    {"no_room_for_a_move.json",
     "no three cells in a line with a fourth to swap in from are free of cages, chocolate and rock candy"},
};

// A warned file must still load, and the same problem must reach both the warnings list and the
// log.
TEST(LevelFilesTest, FilesTheGameCanPlayLoadWithAWarningOfWhatWasIgnored) {
  for (const BadFile& warned : kWarnedFiles) {
    SCOPED_TRACE(warned.file);
    LevelLoader loader;
    std::string error;
    // Made anew for each row, so a line logged for an earlier file can't satisfy the check below.
    engine::LogCapture log;
    EXPECT_TRUE(loader.LoadFromText(ReadText(kBadLevels / warned.file), warned.file, &error)) << error;
    // Exactly one warning: a fixture with a second oddity fails here. The check must stop the
    // test, because front() on an empty vector is undefined; the rows after it are then not run.
    ASSERT_EQ(loader.warnings.size(), 1u);
    EXPECT_NE(loader.warnings.front().find(warned.problem), std::string::npos) << loader.warnings.front();
    // The log line puts the file name before the problem.
    EXPECT_TRUE(log.Contains(std::string(warned.file) + ": " + warned.problem));
  }
}

// What the lenient reads give the board.
TEST(LevelFilesTest, LenientReadsKeepWhatThePartsOfTheFileMean) {
  // One loader takes all five files in turn, so the checks also rely on each load replacing what
  // the one before it left.
  LevelLoader loader;
  engine::LogCapture quiet;
  auto load = [&](const char* file) {
    return loader.LoadFromText(ReadText(kBadLevels / file), file, nullptr);
  };
  ASSERT_TRUE(load("objective_of_four_parts.json"));
  // The text is "1,300,0,9": 1 is SCORE and 300 the amount. The other two parts are not read,
  // which leaves the colour 0.
  EXPECT_EQ(loader.Target(1).type, TARGET_TYPE::SCORE);
  EXPECT_EQ(loader.Target(1).amount, 300);
  EXPECT_EQ(loader.Target(1).color, 0);
  ASSERT_TRUE(load("seven_colours.json"));
  // Colours and weights are parallel lists: the weight at an index belongs to the colour at the
  // same index, so both must have four entries.
  EXPECT_EQ(loader.usingColors, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(loader.cookieWeight, (std::vector<int32_t>{10, 10, 10, 10}));
  ASSERT_TRUE(load("marker_outside_board.json"));
  // The marker for column 4 is dropped on its own; the valid one in the same property stays.
  EXPECT_EQ(loader.collectibleCollectColumnMarkers, (std::vector<int32_t>{1}));
  ASSERT_TRUE(load("piece_in_tile_layer.json"));
  // Cell 6 is row 1, column 2 on a board four wide: 1 * 4 + 2.
  EXPECT_EQ(loader.tileLayerData[6], TILE_TYPE::NONE);
  ASSERT_TRUE(load("gingerbread_without_weight.json"));
  EXPECT_TRUE(loader.usingGingerbreads.empty());
}

TEST(LevelFilesTest, EveryBrokenFileIsRejectedWithItsNameAndProblem) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.file);
    // The loader gets the text and the name separately, so the name is just a label. The added
    // folder shows that the error repeats what the caller passed.
    std::string name = std::string("fixtures/") + bad.file;
    LevelLoader loader;
    std::string error;
    EXPECT_FALSE(loader.LoadFromText(ReadText(kBadLevels / bad.file), name, &error));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // error begins with the name.
    EXPECT_EQ(error.rfind(name + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(bad.problem), std::string::npos) << error;
  }
}

// The good file must load, which shows that the errors of the others come from what is wrong in
// them and not from the format they share.
TEST(LevelFilesTest, TheBrokenFilesDifferFromAGoodOne) {
  LevelLoader loader;
  std::string error;
  EXPECT_TRUE(loader.LoadFromText(ReadText(kBadLevels / "good.json"), "good.json", &error)) << error;
  // Every fixture but the good one is listed above, so none goes untested.
  std::set<std::string> listed = {"good.json"};
  for (const BadFile& bad : kBadFiles) listed.insert(bad.file);
  for (const BadFile& warned : kWarnedFiles) listed.insert(warned.file);
  // Checks from the folder to the tables; a row whose file is gone is caught by ReadText in the
  // loops above. The iterator doesn't descend, so a subfolder would count as an unlisted entry and
  // fail.
  for (const auto& entry : fs::directory_iterator(kBadLevels)) {
    EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path();
  }
}

// Counts up from 1 and stops at the first number without a file: with 1, 2 and 4 present it
// returns just 1 and 2. Counting also gives number order, where sorting by name would put 10
// before 2.
std::vector<fs::path> ShippedLevelFiles() {
  std::vector<fs::path> files;
  for (int32_t level = 1;; ++level) {
    fs::path file = kShippedLevels / (std::to_string(level) + ".json");
    if (!fs::exists(file)) break;
    files.push_back(file);
  }
  return files;
}

TEST(LevelFilesTest, EveryShippedLevelLoadsPlainAndTurned) {
  std::vector<fs::path> files = ShippedLevelFiles();
  // Without a lower bound, a wrong folder would give no files and the loop below would pass
  // without checking anything.
  ASSERT_GE(files.size(), 8u);
  engine::LogCapture quiet;  // turning logs every layer
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename());
    std::string text = ReadText(file);
    for (bool turned : {false, true}) {
      LevelLoader loader;
      // Turning applies only below level 11, so every file is loaded as level 1, whatever its own
      // number. The level and the remote switch must be set before the load, which is when the
      // turning happens.
      loader.level = 1;
      loader.SetRemote({[turned] { return turned; }, nullptr});
      std::string error;
      EXPECT_TRUE(loader.LoadFromText(text, file.filename().string(), &error)) << error;
      EXPECT_EQ(loader.tileLayerData.size(), static_cast<size_t>(loader.row * loader.column));
      EXPECT_FALSE(loader.targetText.empty());
      // Every shipped file uses the one tile set, so any file's grid values mean the same.
      std::map<std::string, std::string> expected;
      // The keys are tile ids counted from 0, one less than the grid value: "0" is none_tile.
      for (size_t id = 0; id < testing::LevelJson::TileSet().size(); ++id) {
        expected[std::to_string(id)] = testing::LevelJson::TileSet()[id];
      }
      // Compares the whole map, so an extra, missing or renamed tile fails. A change to the
      // shipped tile set has to be made in LevelJson::TileSet as well.
      EXPECT_EQ(loader.names, expected);
    }
  }
}

// The first tutorials allow only one swap per step (cell orders below); the shipped boards must
// make a line with it. Later steps are checked on what is certainly left after the earlier
// swaps: the cleared cells and everything above them become unknown.
TEST(LevelFilesTest, TutorialSwapsOfTheFirstLevelsMakeALine) {
  struct Tutorial {
    int32_t level;
    // Pairs of cell orders, row * columns + column, applied one after the other to the same board.
    std::vector<std::pair<int32_t, int32_t>> swaps;
  };
  const Tutorial tutorials[] = {
      {1, {{5, 14}}},
      {2, {{10, 17}, {19, 26}}},
      {3, {{14, 22}, {38, 46}, {18, 26}, {26, 34}}},
      {4, {{36, 37}, {52, 53}}},
      {5, {{42, 43}}},
      {6, {{45, 46}}},
  };
  for (const Tutorial& tutorial : tutorials) {
    SCOPED_TRACE(tutorial.level);
    LevelLoader loader;
    std::string file = std::to_string(tutorial.level) + ".json";
    ASSERT_TRUE(loader.LoadFromText(ReadText(kShippedLevels / file), file, nullptr));
    // Known colours of fixed matchable pieces; 0 for random, empty or unknown cells.
    std::vector<int32_t> colors(loader.itemLayerData.size());
    for (size_t k = 0; k < colors.size(); ++k) {
      ITEM_TYPE kind = loader.itemLayerData[k];
      // Placeholders have no colour until one is drawn, so no scripted swap may count on them.
      // They get the 0 that lineThrough never matches.
      bool fixed = kind != ITEM_TYPE::NONE && !IsPlaceholder(kind) && Matchable(kind);
      colors[k] = fixed ? ColorOfKind(kind) : 0;
    }
    // Cells off the board count as 0, so the scans below end at the edges without a bounds test of
    // their own.
    auto colorAt = [&](int32_t i, int32_t j) {
      if (i < 0 || j < 0 || i >= loader.row || j >= loader.column) return 0;
      return colors[static_cast<size_t>(i * loader.column + j)];
    };
    // The cells of the row or column line of three or more through a cell.
    auto lineThrough = [&](int32_t order) {
      std::vector<int32_t> cells;
      int32_t i = order / loader.column, j = order % loader.column,
              color = colors[static_cast<size_t>(order)];
      // This exit is needed for the scans to end: a colour of 0 would match the zeros off the
      // board for ever.
      if (color == 0) return cells;
      // The steps are one column to the right for the row line and one row down for the column
      // line.
      for (auto [di, dj] : {std::pair{0, 1}, std::pair{1, 0}}) {
        int32_t low = 0, high = 0;
        while (colorAt(i - (low + 1) * di, j - (low + 1) * dj) == color) ++low;
        while (colorAt(i + (high + 1) * di, j + (high + 1) * dj) == color) ++high;
        // The cell itself is the + 1: two equal neighbours on one side and none on the other make
        // 3, while one neighbour makes 2 and is skipped.
        if (low + high + 1 < 3) continue;
        // On a board nine wide, cell 14 with one equal neighbour on each side gives 13, 14 and 15.
        // A cell in both a row and a column line is listed twice, which only clears it twice.
        for (int32_t s = -low; s <= high; ++s) cells.push_back((i + s * di) * loader.column + j + s * dj);
      }
      return cells;
    };
    for (auto [first, second] : tutorial.swaps) {
      SCOPED_TRACE(::testing::Message() << first << " <-> " << second);
      std::swap(colors[static_cast<size_t>(first)], colors[static_cast<size_t>(second)]);
      // The line may form at either end of the swap. Both ends are looked at before anything is
      // cleared, or the first line could erase part of the second.
      std::vector<int32_t> cleared = lineThrough(first);
      std::vector<int32_t> more = lineThrough(second);
      cleared.insert(cleared.end(), more.begin(), more.end());
      ASSERT_FALSE(cleared.empty());
      for (int32_t order : cleared) {
        // Goes from the cleared cell up to row 0: on a board eight wide, cell 22 clears 22, 14 and
        // 6.
        for (int32_t i = order / loader.column; i >= 0; --i) {
          colors[static_cast<size_t>(i * loader.column + order % loader.column)] = 0;
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
