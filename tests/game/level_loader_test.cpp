/*
 * Tests the level loader on level texts built in memory, from reading fields and layers to
 * weighted draws, objectives, failed loads, turned boards and the bonus moves of level 1. Tests
 * that need no level number go through LoadJson; the others set the number and the remote switches
 * on the loader before they load, because turning is decided during the load. The draws come from
 * the engine's shared generator, so those tests seed it first where the result matters. The last
 * two tests read real files and swap the static resources root for their duration.
 */
#include "game/level_loader.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/debug.h"
#include "engine/random.h"
#include "game/level_json.h"

namespace game {
namespace {

using game::testing::LevelJson;

// Leaves the loader without remote switches, so the board is never turned here. A failed load is
// recorded but doesn't stop the caller, since the fatal checks of the test library can't be used
// in a function that returns a value.
LevelLoader LoadJson(const LevelJson& level) {
  LevelLoader loader;
  std::string error;
  EXPECT_TRUE(loader.LoadFromText(level.Text(), "test.json", &error)) << error;
  return loader;
}

TEST(LevelLoaderTest, ReadsSizeLayersAndPropertiesInBoardOrder) {
  LevelJson level(4, 3);
  // The board is four wide, so cell 5 is row 1, column 1. An empty name writes 0, a cell without a
  // tile.
  level.Floor(0, "").Floor(1, "pass_through_tile").Piece(5, ITEM_TYPE::COOKIE_3).Piece(6, ITEM_TYPE::NONE);
  level.Piece(7, ITEM_TYPE::CHOCOLATE_2_LAYER).Waffle(9, 3).Caged(10);
  // "moves" is given as a number here, while the other properties are texts; both forms must be
  // read.
  level.Property("moves", 25).Property("target_2", "4,3").Property("score_1_star", "1200");
  level.Property("score_2_star", "2400").Property("score_3_star", "3600").Property("cake", "3");
  LevelLoader loader = LoadJson(level);

  EXPECT_EQ(loader.column, 4);
  EXPECT_EQ(loader.row, 3);
  EXPECT_EQ(loader.moves, 25);
  ASSERT_EQ(loader.tileLayerData.size(), 12u);
  EXPECT_EQ(loader.tileLayerData[0], TILE_TYPE::NONE);
  EXPECT_EQ(loader.tileLayerData[1], TILE_TYPE::PASS_THROUGH);
  // Untouched cells keep the checkerboard: 0 + 2 is even and light, 0 + 3 is odd and dark.
  EXPECT_EQ(loader.tileLayerData[2], TILE_TYPE::LIGHT_TILE);
  EXPECT_EQ(loader.tileLayerData[3], TILE_TYPE::DARD_TILE);
  // Loading leaves a random cell as a placeholder and draws no colour for it.
  EXPECT_EQ(loader.itemLayerData[4], ITEM_TYPE::COOKIE_RAMDOM);
  EXPECT_EQ(loader.itemLayerData[5], ITEM_TYPE::COOKIE_3);
  EXPECT_EQ(loader.itemLayerData[6], ITEM_TYPE::NONE);
  EXPECT_EQ(loader.itemLayerData[7], ITEM_TYPE::CHOCOLATE_2_LAYER);
  EXPECT_EQ(loader.waffleLayerData[9], WAFFLE_TYPE::WAFFLE_3);
  EXPECT_EQ(loader.waffleLayerData[8], WAFFLE_TYPE::NONE);
  EXPECT_EQ(loader.cageLayerData[10], CAGE_TYPE::CAGE_1);
  EXPECT_EQ(loader.target1Type, TARGET_TYPE::COOKIE);
  EXPECT_EQ(loader.target1Amount, 10);
  EXPECT_EQ(loader.target1Color, 1);
  EXPECT_EQ(loader.target2Type, TARGET_TYPE::WAFFLE);
  EXPECT_EQ(loader.target2Amount, 3);
  EXPECT_EQ(loader.target3Type, TARGET_TYPE::NONE);
  EXPECT_EQ(loader.score1Star, 1200);
  EXPECT_EQ(loader.score3Star, 3600);
  EXPECT_EQ(loader.cake, 3);
  EXPECT_EQ(loader.targetText, "Collect 10 blue cookies");
  // The names are keyed by id, one below the grid value: random_item is 9 in a layer and "8" here.
  EXPECT_EQ(loader.names.at("8"), "random_item");
  EXPECT_EQ(loader.DataToItemType(LevelJson::Value("red_bomb_breaker")), ITEM_TYPE::COOKIE_5_BOMB_BREAKER);
  EXPECT_EQ(loader.DataToTileType(LevelJson::Value("red")), TILE_TYPE::NONE);  // not a floor tile
  EXPECT_EQ(loader.DataToWaffleType(LevelJson::Value("waffle_2")), WAFFLE_TYPE::WAFFLE_2);
  EXPECT_EQ(loader.DataToCageType(0), CAGE_TYPE::NONE);
  // Grid value 500 means id 499, far past the tile set. Asked directly, the loader answers NONE.
  EXPECT_EQ(loader.DataToItemType(500), ITEM_TYPE::NONE);
}

TEST(LevelLoaderTest, NumbersMayBeWrittenAsText) {
  LevelJson level(3, 3);
  // The members of LevelJson keep the size as a number; only the document gets the text.
  level.map()["width"] = "3";
  // A single text among the numbers of a layer, to show that each value is read by itself.
  level.Layer("item_layer")["data"][4] = std::to_string(LevelJson::Value(ITEM_TYPE::COOKIE_2));
  // The empty entry between the commas is skipped and not read as column 0, so the list is 2, 0.
  level.Property("collectible_generate_marker", "2,,0").Property("marshmallow_more_than_target", 2);
  // An empty text counts as 0, and spaces around a number are ignored.
  level.Property("gingerbread_max_on_board", "").Property("collectible_max_on_board", " 3 ");
  LevelLoader loader = LoadJson(level);
  EXPECT_EQ(loader.column, 3);
  EXPECT_EQ(loader.itemLayerData[4], ITEM_TYPE::COOKIE_2);
  EXPECT_EQ(loader.collectibleGenerateMarkers, (std::vector<int32_t>{2, 0}));
  EXPECT_EQ(loader.marshmallowMoreThanTarget, 2);
  EXPECT_EQ(loader.maxGingerbread, 0);
  EXPECT_EQ(loader.collectibleMaxOnBoard, 3);
}

TEST(LevelLoaderTest, ColoursAndTheirWeights) {
  LevelJson level(3, 3);
  // Flags and weights match by position. Colours 1, 3 and 6 are on, so 5, 2 and 1 are kept and the
  // three 9s are dropped with their colours.
  level.Property("cookies", "1,0,1,0,0,1").Property("cookies_weight", "5,9,2,9,9,1");
  LevelLoader loader = LoadJson(level);
  EXPECT_EQ(loader.usingCookies,
            (std::vector{ITEM_TYPE::COOKIE_1, ITEM_TYPE::COOKIE_3, ITEM_TYPE::COOKIE_6}));
  EXPECT_EQ(loader.usingColors, (std::vector<int32_t>{1, 3, 6}));
  EXPECT_EQ(loader.cookieWeight, (std::vector<int32_t>{5, 2, 1}));
  // Takes a colour from 1 to 6, not an index into usingColors; 0 stands for no colour.
  EXPECT_TRUE(loader.isColorSpawnable(3));
  EXPECT_FALSE(loader.isColorSpawnable(2));
  EXPECT_FALSE(loader.isColorSpawnable(0));
}

// The draw must be the one a bag holding each kind weight-many times would give for the same
// random index.
TEST(LevelLoaderTest, WeightedDrawPicksFromTheBagByTheEngineGenerator) {
  LevelJson level(3, 3);
  level.Property("cookies", "1,0,1,0,0,1").Property("cookies_weight", "5,9,2,9,9,1");
  LevelLoader loader = LoadJson(level);
  // With weights 5, 2 and 1 the bag has 8 entries: 0 to 4 are COOKIE_1, 5 and 6 are COOKIE_3, and
  // 7 is COOKIE_6.
  std::vector<ITEM_TYPE> bag;
  for (size_t k = 0; k < loader.usingCookies.size(); ++k) {
    bag.insert(bag.end(), static_cast<size_t>(loader.cookieWeight[k]), loader.usingCookies[k]);
  }
  // The shared generator and the probe start from the same seed, so the probe repeats each number
  // the loader gets. A draw must therefore use exactly one number from the range 0 to 8; one more
  // would put the two out of step.
  engine::Random::Shared().Seed(2024);
  engine::Random probe(2024);
  std::map<ITEM_TYPE, int> counts;
  for (int n = 0; n < 4000; ++n) {
    ITEM_TYPE drawn = loader.RandomCookie();
    // The upper end of the range is exclusive, so the index stays within the bag.
    ASSERT_EQ(drawn, bag[static_cast<size_t>(probe.Range(0, static_cast<int>(bag.size())))]);
    ++counts[drawn];
  }
  // 5 of 8 are blue: a loose band, the run is deterministic for the seed.
  EXPECT_GT(counts[ITEM_TYPE::COOKIE_1], 2300);
  // The expected count is 4000 * 5 / 8 = 2500, so the band reaches 200 to each side.
  EXPECT_LT(counts[ITEM_TYPE::COOKIE_1], 2700);
}

TEST(LevelLoaderTest, DrawsRepeatForASeedAndSkipZeroWeights) {
  LevelJson level(3, 3);
  // Colours 1, 4 and 5 can be drawn. Colour 2 has weight 0 and colour 3 a negative one, which
  // counts as none; colour 6 is off.
  level.Property("cookies", "1,1,1,1,1,0").Property("cookies_weight", "3,0,-4,2,5,0");
  // Kinds 2 and 5 are on, but only 2 has a weight, so each gingerbread draw must give it.
  level.Property("gingerbread", "0,1,0,0,1,0").Property("gingerbread_weight", "0,2,0,0,0,0");
  LevelLoader loader = LoadJson(level);
  EXPECT_TRUE(loader.isColorSpawnable(2));  // enabled, though never drawn

  // Seeds again on each run and makes the same calls in the same order. The two kinds of draw are
  // mixed, so the colours also depend on how many numbers a gingerbread draw takes.
  auto run = [&] {
    engine::Random::Shared().Seed(77);
    std::vector<int32_t> draws;
    for (int n = 0; n < 200; ++n) {
      draws.push_back(loader.RandomColor());
      EXPECT_EQ(loader.RandomGingerbread(), ITEM_TYPE::GINGERBREAD_2);
    }
    return draws;
  };
  std::vector<int32_t> first = run();
  EXPECT_EQ(run(), first);
  for (int32_t color : first) EXPECT_TRUE(color == 1 || color == 4 || color == 5) << color;
  EXPECT_EQ(loader.usingGingerbreads, (std::vector{ITEM_TYPE::GINGERBREAD_2, ITEM_TYPE::GINGERBREAD_5}));
  // A kind with weight 0 stays in both lists. They tell what is enabled, not what can be drawn.
  EXPECT_EQ(loader.gingerbreadWeight, (std::vector<int32_t>{2, 0}));
}

// A loader that has read nothing has no weights to draw from. Each draw must then return its empty
// value and log the reason.
TEST(LevelLoaderTest, DrawsFromAnEmptyLevelGiveNothingAndSayWhy) {
  engine::LogCapture log;
  LevelLoader empty;
  EXPECT_EQ(empty.RandomCookie(), ITEM_TYPE::NONE);
  EXPECT_EQ(empty.RandomColor(), 0);
  EXPECT_EQ(empty.RandomGingerbread(), ITEM_TYPE::NONE);
  EXPECT_TRUE(log.Contains("no colour with a positive weight"));
}

TEST(LevelLoaderTest, ObjectiveTexts) {
  struct Case {
    // Views of string literals, which live as long as the program.
    std::string_view text;
    TARGET_TYPE type;
    int32_t amount, color;
  };
  // An unknown type keeps its amount, as in "14,3", but a lone "7" gives no objective although 7
  // is a valid type. The third part isn't limited to the six colours here: "5,4,17" keeps 17. In
  // "2,1,3,x" neither the 3 nor the x is read, so the x is no error.
  const Case cases[] = {{"2,30,4", TARGET_TYPE::COOKIE, 30, 4},   {"1,5000", TARGET_TYPE::SCORE, 5000, 0},
                        {"14,3", TARGET_TYPE::NONE, 3, 0},        {"7", TARGET_TYPE::NONE, 0, 0},
                        {"0,0", TARGET_TYPE::NONE, 0, 0},         {"", TARGET_TYPE::NONE, 0, 0},
                        {"13, 2", TARGET_TYPE::ROCK_CANDY, 2, 0}, {"5,4,17", TARGET_TYPE::COLLECTIBLE, 4, 17},
                        {"2,1,3,x", TARGET_TYPE::COOKIE, 1, 0}};  // four parts: the first two count
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<LevelTarget> target = LevelLoader::ParseTarget(c.text, nullptr);
    // Must stop the test, as the lines below read through the optional.
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->type, c.type);
    EXPECT_EQ(target->amount, c.amount);
    EXPECT_EQ(target->color, c.color);
  }
  std::string error;
  // A part that isn't a number is an error, unlike an unknown type, which just gives NONE. The
  // message doesn't name the property, because this function sees only the text.
  EXPECT_FALSE(LevelLoader::ParseTarget("2,x,1", &error));
  EXPECT_EQ(error, "the objective amount is not a whole number");
  // Both edges of the valid range 1 to 13, and the first number outside on each side.
  EXPECT_EQ(LevelLoader::DataToTargetType(0), TARGET_TYPE::NONE);
  EXPECT_EQ(LevelLoader::DataToTargetType(1), TARGET_TYPE::SCORE);
  EXPECT_EQ(LevelLoader::DataToTargetType(13), TARGET_TYPE::ROCK_CANDY);
  EXPECT_EQ(LevelLoader::DataToTargetType(14), TARGET_TYPE::NONE);
  EXPECT_EQ(LevelLoader::DataToTargetType(-1), TARGET_TYPE::NONE);
}

TEST(LevelLoaderTest, CookieColourOfAKind) {
  EXPECT_EQ(LevelLoader::CookieTypeToInt(ITEM_TYPE::COOKIE_4), 4);
  // Only plain cookies have a colour here: a breaker made from colour 3 gives 0, and so does a
  // gingerbread.
  EXPECT_EQ(LevelLoader::CookieTypeToInt(ITEM_TYPE::COOKIE_3_BOMB_BREAKER), 0);
  EXPECT_EQ(LevelLoader::CookieTypeToInt(ITEM_TYPE::GINGERBREAD_2), 0);
}

// Each file names its own tiles: a later file may give an id another image.
TEST(LevelLoaderTest, TileNamesComeFromTheFileBeingLoaded) {
  LevelJson first(3, 3);
  first.Piece(4, ITEM_TYPE::COOKIE_5);
  LevelLoader loader = LoadJson(first);
  EXPECT_EQ(loader.itemLayerData[4], ITEM_TYPE::COOKIE_5);

  LevelJson second(3, 3);
  // TileImage takes an id, hence the - 1. The piece in cell 4 keeps its grid value of 20, but that
  // number now stands for a blue image. The other folder in the path must make no difference.
  second.Piece(4, ITEM_TYPE::COOKIE_5).TileImage(LevelJson::Value(ITEM_TYPE::COOKIE_5) - 1, "../x/blue.png");
  std::string error;
  // Loads into the same loader, so names kept from the first file would give COOKIE_5 again.
  ASSERT_TRUE(loader.LoadFromText(second.Text(), "second.json", &error)) << error;
  EXPECT_EQ(loader.itemLayerData[4], ITEM_TYPE::COOKIE_1);
  EXPECT_EQ(loader.names.at(std::to_string(LevelJson::Value(ITEM_TYPE::COOKIE_5) - 1)), "blue");
}

// A load must take over its values only once the whole file has proved valid. Otherwise a refused
// file would leave a mix of two levels.
TEST(LevelLoaderTest, AFailedLoadKeepsTheLevelBefore) {
  LevelJson good(3, 3);
  good.Property("moves", "17");
  LevelLoader loader = LoadJson(good);
  loader.level = 4;

  // Another size than the good level, so a width or layer taken over too early would show as 4
  // columns or 16 cells.
  LevelJson bad(4, 4);
  // With no positive weight no cookie could ever be drawn, which is reason enough to refuse the
  // file.
  bad.Property("cookies_weight", "0,0,0,0,0,0");
  std::string error;
  EXPECT_FALSE(loader.LoadFromText(bad.Text(), "Levels/4.json", &error));
  EXPECT_EQ(error.rfind("Levels/4.json: ", 0), 0u) << error;
  EXPECT_EQ(loader.moves, 17);
  EXPECT_EQ(loader.column, 3);
  EXPECT_EQ(loader.tileLayerData.size(), 9u);
  // The level number is set by the caller and not by the file, so a refused file must leave it
  // too.
  EXPECT_EQ(loader.level, 4);
}

TEST(LevelLoaderTest, HostileFilesAreRefusedWithAShortReason) {
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  // The brackets are balanced, so the text is well-formed JSON and its depth is the one reason to
  // refuse it.
  std::string deep = std::string(50000, '[') + std::string(50000, ']');
  // The third text is five mebibytes of spaces and no JSON at all. That its error speaks of the
  // size shows that the length is checked before the parsing.
  const Case cases[] = {
      {"nested 50,000 deep", R"({"width":)" + deep + "}", "nested deeper than 64 levels"},
      {"a huge text where a number belongs", R"({"width":")" + std::string(100000, 'x') + "\"}",
       "\"width\" is not a whole number"},
      {"larger than any level", std::string(5 * 1024 * 1024, ' '), "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelLoader loader;
    std::string error;
    EXPECT_FALSE(loader.LoadFromText(c.text, "Levels/1.json", &error));
    // Prints at most 200 characters, so a failure here doesn't flood the output if the error did
    // contain the whole text.
    EXPECT_NE(error.find(c.says), std::string::npos) << error.substr(0, 200);
    EXPECT_LT(error.size(), 300u) << "the bad value is never printed whole";
  }
}

TEST(LevelLoaderTest, ClearKeepsTileNames) {
  LevelJson level(3, 3);
  // Gives the fields that are checked below a value other than their empty one first, as clearing
  // would otherwise prove nothing.
  level.Property("gingerbread", "1,0,0,0,0,0").Property("gingerbread_weight", "1,0,0,0,0,0");
  level.Property("gingerbread_max_on_board", "2").Property("collectible_collect_marker", "1");
  level.Property("collectible_max_on_board", "4").Property("marshmallow_more_than_target", "1");
  LevelLoader loader = LoadJson(level);
  loader.Clear();
  EXPECT_TRUE(loader.tileLayerData.empty() && loader.itemLayerData.empty() && loader.usingCookies.empty());
  EXPECT_TRUE(loader.usingGingerbreads.empty() && loader.collectibleCollectColumnMarkers.empty());
  EXPECT_EQ(loader.maxGingerbread, 0);
  EXPECT_EQ(loader.collectibleMaxOnBoard, 0);
  EXPECT_EQ(loader.marshmallowMoreThanTarget, 0);
  EXPECT_EQ(loader.target1Type, TARGET_TYPE::NONE);
  EXPECT_EQ(loader.target1Amount, 0);
  EXPECT_EQ(loader.target1Color, 0);
  // The names outlive the clear; the next load replaces them with those of its own file.
  EXPECT_FALSE(loader.names.empty());
}

// Works on raw grid values, where 15 and 47 are the two collectibles. These stay in their cells
// while the rest is reversed around them.
TEST(LevelLoaderTest, InvertTurnsALayerAndKeepsAnchoredEntries) {
  struct Case {
    std::vector<int32_t> data, turned;
  };
  const int32_t a = 3, b = 4, c = 9;
  // A cell whose mirror is anchored has no value to take over, so it takes a neighbour of the
  // anchored one. In {15, 2, 3} the last cell mirrors the 15 at the start, which has nothing
  // before it, so it gets the 2 after it. In {15, 1, 2, 47} the anchored ends mirror each other,
  // so just the middle pair changes places.
  const Case cases[] = {
      {{a, b, 15, c}, {c, b, 15, a}},  // the 15 stays at 2; its mirror cell takes the value before it
      {{1, 2, 3}, {3, 2, 1}},
      {{15, 2, 3}, {15, 2, 2}},  // at the first cell the neighbour after it is taken
      {{15, 1, 2, 47}, {15, 2, 1, 47}},
      {{47}, {47}},
      {{}, {}},
  };
  engine::LogCapture log;
  for (const auto& cs : cases) {
    SCOPED_TRACE(::testing::PrintToString(cs.data));
    EXPECT_EQ(LevelLoader::Invert(cs.data), cs.turned);
  }
  // The calls in the loop have logged too. Their lines must go, so that the count below is that of
  // a single call.
  log.Clear();
  LevelLoader::Invert({a, b, 15, c});
  // Must stop the test, as the next lines index into the log.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "Invert");
  EXPECT_EQ(log.lines()[1].text, "4  2");
}

TEST(LevelLoaderTest, RotationFollowsTheRemoteSwitchBelowLevel11) {
  // Captured by reference below, so changing it changes the remote answer without another
  // SetRemote. The loader has to ask again on each call for this to work.
  bool rotate = false;
  LevelLoader loader;
  loader.level = 10;
  EXPECT_FALSE(loader.IsRotateLevels());  // no remote value: off
  // The first function answers for turning, the second for the bonus moves of level 1; either may
  // be null.
  loader.SetRemote({[&] { return rotate; }, nullptr});
  EXPECT_FALSE(loader.IsRotateLevels());
  rotate = true;
  EXPECT_TRUE(loader.IsRotateLevels());
  // Level 10 is the last one that turns; from 11 on the switch is ignored even when it is on.
  loader.level = 11;
  EXPECT_FALSE(loader.IsRotateLevels());
}

TEST(LevelLoaderTest, RotatedLevelsTurnLayersAndMarkers) {
  LevelJson level(4, 3);
  // Each layer gets a mark at a cell of its own, so a layer that was not turned, or turned twice,
  // is noticed.
  level.Floor(0, "").Piece(1, ITEM_TYPE::COOKIE_2).Waffle(2, 1).Caged(5).Piece(11, ITEM_TYPE::COOKIE_4);
  level.Property("gingerbread", "1,0,0,0,0,0").Property("gingerbread_weight", "1,0,0,0,0,0");
  level.Property("gingerbread_generate_marker", "0,1").Property("collectible_collect_node_marker", "2");
  const std::string text = level.Text();

  LevelLoader loader;
  loader.SetRemote({[] { return true; }, nullptr});
  engine::LogCapture quiet;
  // The same text, loader and switch serve both rounds, so the level number alone decides whether
  // the board turns.
  for (int32_t number : {10, 11}) {
    SCOPED_TRACE(number);
    loader.level = number;
    std::string error;
    ASSERT_TRUE(loader.LoadFromText(text, "turn.json", &error)) << error;
    bool turned = number == 10;
    // A turned board of 12 cells puts cell k at 11 - k, which mirrors rows and columns at once:
    // the cage at 5 moves to 6.
    auto at = [&](int32_t order) { return static_cast<size_t>(turned ? 11 - order : order); };
    EXPECT_EQ(loader.tileLayerData[at(0)], TILE_TYPE::NONE);
    EXPECT_EQ(loader.itemLayerData[at(1)], ITEM_TYPE::COOKIE_2);
    EXPECT_EQ(loader.itemLayerData[at(11)], ITEM_TYPE::COOKIE_4);
    // The waffle at cell 2 moves to 9 when turned, while the cell marker 2 checked below becomes
    // 1.
    EXPECT_EQ(loader.waffleLayerData[at(2)], WAFFLE_TYPE::WAFFLE_1);
    EXPECT_EQ(loader.cageLayerData[at(5)], CAGE_TYPE::CAGE_1);
    // Column c becomes 3 - c on a board four wide. The entries keep their places in the list, so
    // 0, 1 turns into 3, 2 and not 2, 3.
    const std::vector<int32_t> markers = turned ? std::vector<int32_t>{3, 2} : std::vector<int32_t>{0, 1};
    EXPECT_EQ(loader.gingerbreadMarkers, markers);
    // A cell marker keeps its row and mirrors its column, like the column markers.
    EXPECT_EQ(loader.collectibleCollectNodeMarkers, (std::vector<int32_t>{turned ? 1 : 2}));
  }
}

// The bonus is added when the play scene opens, not during the load. The loader must remember that
// it was given, or each new attempt would add another ten moves.
TEST(LevelLoaderTest, FirstLevelBonusIsGivenOncePerLoad) {
  bool moreMoves = true;
  LevelJson level(3, 3);
  level.Property("moves", "15");
  LevelLoader loader;
  loader.level = 1;
  loader.SetRemote({nullptr, [&] { return moreMoves; }});
  ASSERT_TRUE(loader.LoadFromText(level.Text(), "Levels/1.json", nullptr));

  // Starts after the load, so that the log holds nothing but what the scene calls write.
  engine::LogCapture log;
  // A scene other than the play scene must do nothing, not even log.
  loader.OnSceneLoaded("map");
  EXPECT_TRUE(log.lines().empty());
  // Both "PlayScene" and "play" count as the play scene. The level has 15 moves, and the bonus
  // makes them 25.
  loader.OnSceneLoaded("PlayScene");
  EXPECT_EQ(loader.moves, 25);
  EXPECT_TRUE(log.Contains("### It's level 1. Add 10 moves"));
  loader.OnSceneLoaded("play");  // the play scene reloads for another attempt
  EXPECT_EQ(loader.moves, 25);

  // A new load sets the moves back to 15 and allows the bonus again, which gives 25 once more and
  // not 35.
  ASSERT_TRUE(loader.LoadFromText(level.Text(), "Levels/1.json", nullptr));
  loader.OnSceneLoaded("play");
  EXPECT_EQ(loader.moves, 25);

  // The switch is asked when the scene opens, so the level keeps its own 15 moves, and the log
  // says why.
  moreMoves = false;
  ASSERT_TRUE(loader.LoadFromText(level.Text(), "Levels/1.json", nullptr));
  log.Clear();
  loader.OnSceneLoaded("play");
  EXPECT_EQ(loader.moves, 15);
  EXPECT_TRUE(log.Contains("### It's level 1 but no additional moves!"));

  // Only the number changes and nothing is loaded. Any bonus given here would show against the 15
  // moves left from before.
  loader.level = 5;
  log.Clear();
  loader.OnSceneLoaded("play");
  EXPECT_TRUE(log.Contains("### Level 5"));
  EXPECT_EQ(loader.moves, 15);
}

// LoadLevel finds its files under a root that is static, and so shared by every loader in the
// process. The old root is put back after each test, or later tests would read from this folder.
class LevelLoaderFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be saved before the next line overwrites it.
    _previousRoot = LevelLoader::ResourcesRoot();
    LevelLoader::SetResourcesRoot(CRUMBLIX_TEST_RESOURCES);
  }
  void TearDown() override { LevelLoader::SetResourcesRoot(_previousRoot); }

 private:
  std::filesystem::path _previousRoot;
};

TEST_F(LevelLoaderFilesTest, DebugLoadChoosesLevel7) {
  LevelLoader loader;
  loader.level = 0;
  // With true the loader chooses the level itself: it replaces the 0 set above with 7 and reads
  // that file.
  EXPECT_TRUE(loader.LoadLevel(true));
  EXPECT_EQ(loader.level, 7);
  EXPECT_GT(loader.moves, 0);
}

TEST_F(LevelLoaderFilesTest, MissingLevelFileIsLoggedAndChangesNothing) {
  LevelLoader loader;
  loader.level = 2;
  // A real level must be in place first, so that there is something for the failed load to leave
  // alone.
  ASSERT_TRUE(loader.LoadLevel());
  int32_t moves = loader.moves;

  // Starts after the good load, so the messages found below can come only from the missing file.
  engine::LogCapture log;
  loader.level = 999;
  EXPECT_FALSE(loader.LoadLevel());
  EXPECT_TRUE(log.Contains("Can not load level data"));
  // The log also has to name the file that was tried, or the number at fault would be hard to
  // find.
  EXPECT_TRUE(log.Contains("Levels/999.json"));
  EXPECT_EQ(loader.moves, moves);
}

}  // namespace
}  // namespace game
