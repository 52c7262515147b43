#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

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
