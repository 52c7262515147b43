#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/resources.h"
#include "game/board/board_templates.h"
#include "game/configure.h"
#include "game/item_kinds.h"
#include "game/turn/objective_kinds.h"
#include "game/ui/ui_top.h"

// The shipped art covers every picture the board, the objective bar and the top bar ask for:
// a missing or renamed file would only show up as a placeholder square in play.

namespace game::testing {
namespace {

namespace fs = std::filesystem;

class ShippedPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = engine::Resources::root();
    engine::Resources::SetRoot(CRUMBLIX_TEST_RESOURCES);
  }
  void TearDown() override { engine::Resources::SetRoot(previousRoot_); }

  // The picture is an SVG file with a size the renderer can read.
  static void ExpectDrawable(const std::string& picture) {
    SCOPED_TRACE(picture);
    auto path = engine::Resources::PicturePath(picture);
    ASSERT_TRUE(path.has_value());
    auto text = engine::files::ReadFile(*path);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("<svg"), std::string::npos);
    EXPECT_NE(text->find("viewBox=\"0 0 "), std::string::npos);
    EXPECT_NE(text->rfind("</svg>"), std::string::npos);
  }

 private:
  fs::path previousRoot_;
};

TEST_F(ShippedPicturesTest, EveryBoardTemplateHasItsPicture) {
  for (const std::string& name : BoardTemplateNames()) {
    if (name == Configure::NodePrefab() || name == Configure::Mask()) continue;  // they show nothing
    ExpectDrawable(PictureForTemplate(name));
  }
}

TEST_F(ShippedPicturesTest, EveryObjectiveIconHasItsPicture) {
  struct Case {
    TARGET_TYPE type;
    int32_t colours;  // objectives of this type come in colours 1 ... colours (0: colourless)
  };
  const Case cases[] = {
      {TARGET_TYPE::COOKIE, kCookieColorCount},
      {TARGET_TYPE::MARSHMALLOW, 0},
      {TARGET_TYPE::WAFFLE, 0},
      {TARGET_TYPE::COLLECTIBLE, kCollectibleCount},
      {TARGET_TYPE::COLUMN_ROW_BREAKER, 0},
      {TARGET_TYPE::BOMB_BREAKER, 0},
      {TARGET_TYPE::X_BREAKER, 0},
      {TARGET_TYPE::CAGE, 0},
      {TARGET_TYPE::RAINBOW, 0},
      {TARGET_TYPE::GINGERBREAD, 0},
      {TARGET_TYPE::CHOCOLATE, 0},
      {TARGET_TYPE::ROCK_CANDY, 0},
  };
  for (const Case& c : cases) {
    for (int32_t colour = c.colours ? 1 : 0; colour <= c.colours; ++colour) {
      SCOPED_TRACE(static_cast<int>(c.type));
      SCOPED_TRACE(colour);
      auto icon = ObjectiveIcon(c.type, colour, nullptr);
      ASSERT_TRUE(icon.has_value());
      ExpectDrawable(icon->picture);
    }
  }
}

// The "#RRGGBB" colours a picture is drawn with.
std::set<std::string> ColoursOf(const std::string& picture) {
  std::set<std::string> colours;
  auto path = engine::Resources::PicturePath(picture);
  std::optional<std::string> text = path ? engine::files::ReadFile(*path) : std::nullopt;
  if (!text) return colours;
  for (size_t at = text->find("\"#"); at != std::string::npos; at = text->find("\"#", at + 1))
    if (at + 9 <= text->size() && (*text)[at + 8] == '"') colours.insert(text->substr(at + 1, 7));
  colours.erase("#FFFFFF");
  return colours;
}

// An objective for breakers of any colour shows breakers as the board draws them (coloured
// pieces with their stripes or cross), here of at least two colours, not a piece of a colour
// no board piece has.
TEST_F(ShippedPicturesTest, BreakerObjectivesShowTheBreakersTheyAskFor) {
  const struct {
    TARGET_TYPE type;
    std::vector<ITEM_TYPE (*)(int32_t)> kinds;
  } cases[] = {
      {TARGET_TYPE::COLUMN_ROW_BREAKER, {ColumnBreakerOfColor, RowBreakerOfColor}},
      {TARGET_TYPE::X_BREAKER, {XBreakerOfColor}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    std::set<std::string> icon = ColoursOf(ObjectiveIcon(c.type, 0, nullptr)->picture);
    int32_t coloursShown = 0;
    for (int32_t colour = 1; colour <= kCookieColorCount; ++colour) {
      std::set<std::string> piece;
      for (auto kindOf : c.kinds) {
        std::set<std::string> more = ColoursOf(PictureForTemplate(Configure::ItemResource(kindOf(colour))));
        piece.insert(more.begin(), more.end());
      }
      int32_t shared = 0;
      for (const std::string& each : icon) shared += piece.count(each) ? 1 : 0;
      coloursShown += shared >= 3 ? 1 : 0;
    }
    EXPECT_GE(coloursShown, 2);
  }
}

// A piece covers the middle of its cell, so the layers of a waffle show in its corners: one
// cream pip more in each of the four corners per layer.
TEST_F(ShippedPicturesTest, WaffleLayersShowTheirCountInEachCorner) {
  for (int32_t layers = 1; layers <= 3; ++layers) {
    SCOPED_TRACE(layers);
    auto path = engine::Resources::PicturePath(
        PictureForTemplate(Configure::WaffleResource(static_cast<WAFFLE_TYPE>(layers))));
    ASSERT_TRUE(path.has_value());
    std::string text = engine::files::ReadFile(*path).value_or("");
    int32_t pips = 0;
    for (size_t at = text.find("r=\"3.4\" fill=\"#FFF4DC\""); at != std::string::npos;
         at = text.find("r=\"3.4\" fill=\"#FFF4DC\"", at + 1))
      ++pips;
    EXPECT_EQ(pips, 4 * layers);
  }
}

TEST_F(ShippedPicturesTest, EveryCakeOfTheShippedLevelsHasAllFourStages) {
  std::set<int32_t> cakes;
  for (const auto& entry : fs::directory_iterator(fs::path(CRUMBLIX_TEST_RESOURCES) / "Levels")) {
    std::ifstream file(entry.path());
    nlohmann::json level = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(level.is_discarded()) << entry.path();
    const nlohmann::json& cake = level["properties"]["cake"];
    cakes.insert(cake.is_string() ? std::stoi(cake.get<std::string>()) : cake.get<int32_t>());
  }
  ASSERT_FALSE(cakes.empty());
  for (int32_t cake : cakes) {
    for (int32_t stage = 1; stage <= 4; ++stage) ExpectDrawable(UITop::CakePicture(cake, stage));
  }
}

}  // namespace
}  // namespace game::testing
