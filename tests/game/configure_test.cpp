/*
 * Checks the game's settings, kept in one shared Configure object, and the static functions that
 * turn piece kinds and numbers into resource paths. The first tests pin default values and path
 * strings; the later ones write fields through SetByName or directly, and read them back as text
 * through GetByName or from the typed members. Since the tests work on the same object, the
 * fixture resets it after each one.
 */
#include "game/configure.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class ConfigureTest : public ::testing::Test {
 protected:
  // Without this reset a value written by one test, such as a maxLevel of 120, would still be
  // there for the next, and the check that it is 100 would depend on the order of the run.
  void TearDown() override { Configure::instance().Reset(); }
  Configure& configure = Configure::instance();
};

TEST_F(ConfigureTest, ValuesTheGameFixes) {
  EXPECT_EQ(configure.plusMoves, 5);
  EXPECT_EQ(configure.maxLevel, 100);
  EXPECT_EQ(configure.SubRewardCoin, 180);
  EXPECT_FLOAT_EQ(configure.HintDelay(), 5.0f);
  EXPECT_EQ(Configure::maxCookies, 6);
  EXPECT_EQ(Configure::game_data, "cookie.dat");
  EXPECT_EQ(Configure::exit_date_time, "string_exit_date_time");
  // Two calls must give the same object, or the reset in TearDown would act on another one than
  // the tests changed.
  EXPECT_EQ(&Configure::instance(), &configure);
}

TEST_F(ConfigureTest, ResourceNames) {
  struct Case {
    std::string actual;
    std::string_view expected;
  };
  // Cookie numbers stand for colours: 1 blue, 2 green, 3 orange, 4 purple, 5 red, 6 yellow. A
  // number outside the range, such as collectible 21 or colour 0, gives an empty string rather
  // than a made-up path.
  const Case cases[] = {
      {Configure::Cookie1(), "Prefabs/Cookies/blue"},
      {Configure::Cookie4(), "Prefabs/Cookies/purple"},
      {Configure::Cookie3ColumnBreaker(), "Prefabs/Cookies/orange_column_breaker"},
      {Configure::Cookie5RowBreaker(), "Prefabs/Cookies/red_row_breaker"},
      {Configure::Cookie2BombBreaker(), "Prefabs/Cookies/green_bomb_breaker"},
      {Configure::Cookie6XBreaker(), "Prefabs/Cookies/yellow_x_breaker"},
      {Configure::CookieRainbow(), "Prefabs/Cookies/rainbow"},
      {Configure::Marshmallow(), "Prefabs/Items/marshmallow"},
      {Configure::GingerbreadGeneric(), "Prefabs/Items/gingerbread_generic"},
      {Configure::RockCandyGeneric(), "Prefabs/Items/rock_candy_generic"},
      {Configure::CollectibleBox(), "Prefabs/Items/collectible_box"},
      {Configure::Cage1(), "Prefabs/Items/cage_1"},
      {Configure::Gingerbread1(), "Prefabs/Items/gingerbread_1"},
      {Configure::Chocolate6(), "Prefabs/Items/chocolate_6"},
      {Configure::RockCandy3(), "Prefabs/Items/rock_candy_3"},
      {Configure::Collectible20(), "Prefabs/Items/collectible_20"},
      {Configure::Waffle3(), "Prefabs/Items/waffle_3"},
      {Configure::ColumnRowBreaker(), "Prefabs/Items/column_row_breaker"},
      {Configure::GenericBombBreaker(), "Prefabs/Items/generic_bomb_breaker"},
      {Configure::GenericXBreaker(), "Prefabs/Items/generic_x_breaker"},
      {Configure::NodePrefab(), "Prefabs/PlayScene/Node"},
      {Configure::Mask(), "Prefabs/PlayScene/Mask"},
      {Configure::LightTilePrefab(), "Prefabs/PlayScene/TileLayer/LightTile"},
      {Configure::DarkTilePrefab(), "Prefabs/PlayScene/TileLayer/DarkTile"},
      {Configure::NoneTilePrefab(), "Prefabs/PlayScene/TileLayer/NoneTile"},
      {Configure::TileBorderTop(), "Prefabs/PlayScene/TileLayer/Top/"},
      {Configure::TileBorderRight(), "Prefabs/PlayScene/TileLayer/Right/"},
      {Configure::StarGold(), "Prefabs/PlayScene/UI/StarGold"},
      {Configure::ProgressGoldStar(), "Prefabs/PlayScene/UI/StarGold"},
      {Configure::RingExplosion(), "Effects/Moves Ring"},
      {Configure::Cake("cake_3_1"), "Cakes/cake_3_1"},
      {Configure::YellowCookieExplosion(), "Effects/Cookie Explosion (Yellow)"},
      {Configure::StripedEffect(1), "Effects/Striped (Blue)"},
      {Configure::BombExplosionEffect(5), "Effects/Explosion (Red)"},
      {Configure::StripeAnim(2), "StripeAnim/StripeAnim2"},
      {Configure::BigStripeAnim(6), "StripeAnim/BigStripeAnim6"},
      {Configure::RainbowEffect(), "Effects/Rainbow"},
      {Configure::Level3Step5(), "Prefabs/PlayScene/Help/Level3Step5"},
      {Configure::Level10BeginStep1(), "Prefabs/PlayScene/Help/Level10BeginStep1"},
      {Configure::Collectible(21), ""},
      {Configure::StripedEffect(0), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST_F(ConfigureTest, ItemResourceNamesEveryPieceKind) {
  struct Case {
    ITEM_TYPE kind;
    std::string expected;
  };
  // The expected paths come from the named functions, so this table checks which kind leads to
  // which path, not how the path is spelled. NONE and the random kinds listed here name no
  // definite piece and give an empty string.
  const Case cases[] = {
      {ITEM_TYPE::COOKIE_2, Configure::Cookie2()},
      {ITEM_TYPE::COOKIE_2_ROW_BREAKER, Configure::Cookie2RowBreaker()},
      {ITEM_TYPE::COOKIE_6_COLUMN_BREAKER, Configure::Cookie6ColumnBreaker()},
      {ITEM_TYPE::COOKIE_1_BOMB_BREAKER, Configure::Cookie1BombBreaker()},
      {ITEM_TYPE::COOKIE_4_X_BREAKER, Configure::Cookie4XBreaker()},
      {ITEM_TYPE::COOKIE_RAINBOW, Configure::CookieRainbow()},
      {ITEM_TYPE::MARSHMALLOW, Configure::Marshmallow()},
      {ITEM_TYPE::GINGERBREAD_5, Configure::Gingerbread5()},
      {ITEM_TYPE::CHOCOLATE_4_LAYER, Configure::Chocolate4()},
      {ITEM_TYPE::ROCK_CANDY_3, Configure::RockCandy3()},
      {ITEM_TYPE::COLLECTIBLE_7, Configure::Collectible7()},
      {ITEM_TYPE::NONE, ""},
      {ITEM_TYPE::COOKIE_RAMDOM, ""},
      {ITEM_TYPE::GINGERBREAD_RANDOM, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind);
    EXPECT_EQ(Configure::ItemResource(c.kind), c.expected);
  }
  EXPECT_EQ(Configure::WaffleResource(WAFFLE_TYPE::WAFFLE_2), Configure::Waffle2());
  EXPECT_EQ(Configure::WaffleResource(WAFFLE_TYPE::NONE), "");
  EXPECT_EQ(Configure::CageResource(CAGE_TYPE::CAGE_1), Configure::Cage1());
}

TEST_F(ConfigureTest, SetByNameAcceptsEachFieldKind) {
  struct Case {
    std::string_view field, value, readBack;
  };
  // Some text is normalised on the way in: TRUE reads back as true and the spaces around 120 are
  // dropped, while the date string comes back exactly as given.
  const Case cases[] = {
      {"checkSwap", "false", "false"}, {"showHint", "TRUE", "true"},
      {"dropTime", "0.05", "0.05"},    {"scoreItem", "20", "20"},
      {"_hintDelay", "2.5", "2.5"},    {"exitDateTime", "01/02/2024 10:00:00", "01/02/2024 10:00:00"},
      {"maxLevel", " 120 ", "120"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    std::string error;
    EXPECT_TRUE(configure.SetByName(c.field, c.value, &error)) << error;
    EXPECT_EQ(configure.GetByName(c.field), std::string(c.readBack));
  }
  EXPECT_FALSE(configure.checkSwap);
  EXPECT_FLOAT_EQ(configure.dropTime, 0.05f);
  EXPECT_EQ(configure.scoreItem, 20);
}

TEST_F(ConfigureTest, SetByNameRejectsUnknownFieldsAndBadValues) {
  struct Case {
    std::string_view field, value, message;
  };
  // Messages are matched as substrings, so some rows give only the telling part. Field names are
  // case-sensitive, unlike true and false. 99999999999 has digits only but exceeds the 32-bit
  // limit of 2147483647, and nan is refused although number parsers commonly accept it; -1 is a
  // number and fails on its sign.
  const Case cases[] = {
      {"nope", "1", "unknown configuration field \"nope\""},
      {"ScoreItem", "1", "unknown configuration field \"ScoreItem\""},
      {"scoreItem", "2.5", "\"scoreItem\" needs a whole number, got \"2.5\""},
      {"scoreItem", "99999999999", "needs a whole number"},
      {"dropTime", "fast", "\"dropTime\" needs a number, got \"fast\""},
      {"dropTime", "nan", "needs a number"},
      {"checkSwap", "maybe", "\"checkSwap\" needs true or false"},
      {"swapTime", "-1", "\"swapTime\" must not be negative"},
      {"life", "", "needs a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // An unknown field has no value and counts as empty both times; for a known one this shows
    // that a refused value leaves the old one in place.
    std::string before = configure.GetByName(c.field).value_or("");
    std::string error;
    EXPECT_FALSE(configure.SetByName(c.field, c.value, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(configure.GetByName(c.field).value_or(""), before);
  }
  // The error pointer is optional: a refusal without one must still just return false.
  EXPECT_FALSE(configure.SetByName("nope", "1", nullptr));
}

TEST_F(ConfigureTest, EveryFieldReadsBackWhatItWasSetTo) {
  // Runs over the object's own list, so a field added there is covered without touching the test.
  // Each current value must be accepted as input, which ties the writing of values to their
  // parsing.
  for (std::string_view field : Configure::FieldNames()) {
    SCOPED_TRACE(field);
    std::optional<std::string> value = configure.GetByName(field);
    ASSERT_TRUE(value.has_value());
    std::string error;
    EXPECT_TRUE(configure.SetByName(field, *value, &error)) << error;
    EXPECT_EQ(configure.GetByName(field), value);
  }
}

TEST_F(ConfigureTest, ResetRestoresDefaults) {
  configure.swapTime = 1.0f;
  configure.life = 0;
  configure.exitDateTime = "yesterday";
  configure.Reset();
  EXPECT_FLOAT_EQ(configure.swapTime, 0.2f);
  // Compared with maxLife, so the test holds whatever the full number of lives is.
  EXPECT_EQ(configure.life, configure.maxLife);
  EXPECT_EQ(configure.exitDateTime, "");
}

}  // namespace
}  // namespace game
