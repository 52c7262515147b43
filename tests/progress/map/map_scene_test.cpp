/*
 * Checks the level map as the player meets it: button states and stars, tapping, scrolling, the
 * back key, the popup that opens by itself and the place the map starts at. Stored progress, the
 * level last loaded and the requested auto popup are set before OpenMap, which builds the scene
 * from them. After that the tests drive it by pointer, wheel and key events or by setting the
 * scroll offset, and step frames before they look.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween.h"
#include "progress/map/map_fixture.h"
#include "progress/map/map_scroll_view.h"
#include "progress/map/ui_level.h"
#include "progress/map/ui_level_popup.h"

namespace progress {
namespace {

using game::MAP_LEVEL_STATUS;

// The level must have a button on the open map. The reference ends with the world, so fetch it
// again after another OpenMap.
UILevel& Button(int32_t level) {
  return *engine::GameObject::Find("Level" + std::to_string(level))->GetComponent<UILevel>();
}

TEST_F(MapTest, TheButtonsShowTheOpenedLevelsWithTheirStarsTheCurrentOneAndTheLockedOnes) {
  // Levels 1 to 11 are stored with two stars each, so 22 are earned, out of three for each of the
  // 12 opened levels, 36.
  StoreProgress(12, 0, 2);
  OpenMap();
  for (int32_t level : {1, 11}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(Button(level).status, MAP_LEVEL_STATUS::OPENED);
    EXPECT_TRUE(Button(level).star2->gameObject()->activeSelf());
    EXPECT_EQ(Button(level).star2->sprite, "Pictures/UI/StarGold");
    EXPECT_EQ(Button(level).star3->sprite, "Pictures/UI/StarGrey");
  }
  UILevel& current = Button(12);
  EXPECT_EQ(current.status, MAP_LEVEL_STATUS::CURRENT);
  EXPECT_FALSE(current.star1->gameObject()->activeSelf());
  engine::GameObject* marker = Find("Person");
  ASSERT_NE(marker, nullptr);
  // The local positions below can be compared because both objects share one parent.
  EXPECT_EQ(marker->transform().parent(), current.transform().parent());
  EXPECT_NEAR(marker->transform().localPosition.x, current.transform().localPosition.x, 1e-3);
  EXPECT_GT(marker->transform().localPosition.y, current.transform().localPosition.y);
  for (int32_t level : {13, 100}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(Button(level).status, MAP_LEVEL_STATUS::LOCKED);
    EXPECT_FALSE(Button(level).star1->gameObject()->activeSelf());
    EXPECT_FALSE(Button(level).button->enabled()) << "a locked level takes no taps";
  }
  EXPECT_EQ(TextOf("Star Count"), "22/36");
  EXPECT_EQ(current.number->text, "12");
}

TEST_F(MapTest, TheLastLevelStaysCurrentOnceWonAndShowsItsStars) {
  // The last argument adds a result for level 100 itself. There is no level 101 to move on to, so
  // 100 stays current, and 100 times 3 stars make 300.
  StoreProgress(100, 0, 3, true);
  OpenMap();
  EXPECT_EQ(Button(100).status, MAP_LEVEL_STATUS::CURRENT);
  EXPECT_TRUE(Button(100).star3->gameObject()->activeSelf());
  EXPECT_EQ(Button(100).star3->sprite, "Pictures/UI/StarGold");
  EXPECT_EQ(TextOf("Star Count"), "300/300");
}

TEST_F(MapTest, TappingAnOpenedLevelOpensItsPopupAndALockedOneDoesNothing) {
  StoreProgress(12);
  OpenMap();
  // Level 13 is centred first so that the tap really lands on its button; off the screen, a
  // missing popup would prove nothing.
  map().scrollContent->SetOffset(map().scrollContent->OffsetCentring(Button(13).transform().localPosition.y));
  Step();
  Tap("Level13");
  EXPECT_FALSE(IsOpen("LevelPopup"));
  Tap("Level11");
  ASSERT_TRUE(IsOpen("LevelPopup"));
  EXPECT_EQ(game::LevelLoader::instance().level, 11);
  EXPECT_EQ(Get<UILevelPopup>("LevelPopup(Clone)")->levelText->text, "Level 11");
}

TEST_F(MapTest, DraggingScrollsTheMapWithoutTappingALevelAndTheWheelScrollsToo) {
  StoreProgress(12);
  OpenMap();
  MapScrollView& view = *map().scrollContent;
  float before = view.Offset();
  engine::GameObject* level = Find("Level11");
  engine::Rect rect = level->GetComponent<engine::UIElement>()->CanvasRect();
  engine::Vector2 from = engine::CanvasToScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
  engine::Input::Queue({engine::PointerEventType::Down, from});
  // The finger starts on a level button and moves 200 pixels down in steps of 40, so a drag taken
  // for a tap would open that level's popup.
  for (int k = 1; k <= 5; ++k)
    engine::Input::Queue({engine::PointerEventType::Move, {from.x, from.y - 40.0f * static_cast<float>(k)}});
  engine::Input::Queue({engine::PointerEventType::Up, {from.x, from.y - 200}});
  Settle();
  EXPECT_LT(view.Offset(), before - 150) << "the content followed the finger down";
  EXPECT_FALSE(IsOpen("LevelPopup")) << "a drag is no tap";

  float dragged = view.Offset();
  engine::Input::QueueScroll(-2);
  Step();
  EXPECT_NEAR(view.Offset(), dragged + 2 * MapScrollView::kWheelStep, 1);
  view.SetOffset(1e9f);
  EXPECT_EQ(view.Offset(), view.HighestOffset()) << "the content never leaves the screen uncovered";
}

TEST_F(MapTest, BackToMyLevelShowsWhenTheCurrentLevelIsAwayAndScrollsThereInASecond) {
  StoreProgress(40);
  OpenMap();
  engine::GameObject* found = map().foundTarget.get();
  EXPECT_FALSE(found->activeSelf());
  MapScrollView& view = *map().scrollContent;
  float home = view.Offset();
  view.SetOffset(view.HighestOffset());  // back at level 1
  Step();
  EXPECT_TRUE(found->activeSelf());
  // Tap settles the game, so the scroll has ended by the time the offset is compared with the one
  // noted at the start.
  Tap("FoundTargetButton");
  EXPECT_NEAR(view.Offset(), home, 1);
  EXPECT_FALSE(found->activeSelf());
}

TEST_F(MapTest, TheBackKeyClosesTheTopPopupAndOnlyWithoutOneQuits) {
  StoreProgress(5);
  OpenMap();
  Tap("Level3");
  ASSERT_TRUE(IsOpen("LevelPopup"));
  engine::Input::QueueBack();
  Settle();
  EXPECT_FALSE(IsOpen("LevelPopup"));
  EXPECT_FALSE(engine::Application::quitRequested());
  engine::Input::QueueBack();
  Step(2);
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MapTest, ArrivingFromALevelTheMapOpensTheChosenLevelsPopupByItself) {
  StoreProgress(9);
  game::Configure::instance().autoPopup = 8;
  OpenMap();
  // While the popup is due the game does not count as waiting for the player, so Settle would not
  // stop short of it.
  EXPECT_FALSE(popups::IsWaitingForPlayer());
  Seconds(MapScene::kAutoPopupDelay);
  ASSERT_TRUE(IsOpen("LevelPopup"));
  EXPECT_EQ(game::LevelLoader::instance().level, 8);
  // The request is cleared once served, so that returning to the map does not open the popup
  // again.
  EXPECT_EQ(game::Configure::instance().autoPopup, 0);

  // Past the last level nothing opens.
  game::Configure::instance().autoPopup = game::Configure::instance().maxLevel + 1;
  OpenMap();
  Seconds(1);
  EXPECT_FALSE(IsOpen("LevelPopup"));
}

TEST_F(MapTest, TheMapCentresTheLevelJustPlayed) {
  StoreProgress(60);
  // The level last loaded decides the starting place, not the current one, which is 60 here.
  game::LevelLoader::instance().level = 30;
  OpenMap();
  MapScrollView& view = *map().scrollContent;
  EXPECT_NEAR(view.Offset(), view.OffsetCentring(Button(30).transform().localPosition.y), 1e-3);
}

}  // namespace
}  // namespace progress
