/*
 * Checks the offer of one more chance from both sides: how the remote setting becomes a number of
 * chances, and what the panel does until the player takes the offer or lets it run out. The
 * controller is a shared instance, so the fixture gives it a video source that answers at once and
 * removes setting overrides afterwards. The panel tests build a canvas and a panel, hand the panel
 * to the controller, call Activate() with counting callbacks and then step frames. The callbacks
 * capture local counters by reference, so the frames have to be stepped inside the test.
 */
#include "popups/one_more_chance_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/world.h"
#include "popups/one_more_chance_panel.h"
#include "remote/firebase_remote_config_controller.h"

namespace popups {
namespace {

// Calls back with a reward inside Show() itself, so a test needs no wait for a video.
class ReadyVideos : public RewardedVideoSource {
 public:
  bool IsReady() const override { return true; }
  void Show(std::function<void(bool rewarded)> onDone) override { onDone(true); }
};

class OneMoreChanceTest : public ::testing::Test {
 protected:
  // Overrides are static and outlive a test, so a leftover one would change the chances of the
  // next.
  ~OneMoreChanceTest() override { FirebaseRemoteConfigController::ClearLocalOverrides(); }
  // Sets the video source at each call, because a new world may bring a new controller instance.
  OneMoreChanceController& Controller() {
    OneMoreChanceController* controller = OneMoreChanceController::instance();
    controller->videos = std::make_shared<ReadyVideos>();
    return *controller;
  }
  // Turns seconds into frames at 60 a second; the extra frame makes up for the fraction the cast
  // drops, so 0.1 gives 7 frames.
  void Seconds(double seconds) { world_.StepFrames(static_cast<int64_t>(seconds * 60) + 1); }
  engine::World world_;
};

TEST_F(OneMoreChanceTest, TheRemoteSettingGivesTheChancesOfALevelAndNinetyNineMeansNoLimit) {
  struct Case {
    const char* setting;
    int32_t chances;
    bool infinite;
  };
  for (const Case& c :
       {Case{"0", 0, false}, Case{"2", 2, false}, Case{"99", 999, true}, Case{"150", 999, true}}) {
    SCOPED_TRACE(c.setting);
    // The override must be in place before the controller's first frame, which reads it.
    ASSERT_EQ(FirebaseRemoteConfigController::SetLocalOverride("continue_per_round", c.setting),
              std::nullopt);
    engine::World world;
    OneMoreChanceController& controller = Controller();
    world.Step();  // it starts and reads the setting
    EXPECT_EQ(controller.chancesAvailable, c.chances);
    EXPECT_EQ(controller._isInfiniteChances, c.infinite);
    EXPECT_EQ(controller.isCanUseChance(), c.chances > 0);
    // One chance is spent first so that the reset has something to restore: with "2" the count
    // must come back to 2.
    controller.DecreaseChancesConter();
    controller.ResetState();
    EXPECT_EQ(controller.chancesAvailable, c.chances) << "a new level starts with all of them";
  }
}

TEST_F(OneMoreChanceTest, ThePanelCountsDownAndCountsAsGameOverWhenTimeRunsOut) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  OneMoreChancePanel* panel = BuildOneMoreChancePanel(canvas->transform());
  OneMoreChanceController& controller = Controller();
  controller._panel = panel;
  int chances = 0, fails = 0;
  controller.Activate([&chances] { ++chances; }, [&fails] { ++fails; });
  EXPECT_TRUE(panel->isShown());
  Seconds(panel->_transition1 + panel->_transition2 + 1);
  // 7 / 0.75 is 9.33, which gives 9 and then 10.
  EXPECT_EQ(panel->_textCounter->text, "10") << "(8 - 1) / 0.75, rounded down, plus one";
  EXPECT_NEAR(panel->_imageCounter->fillAmount, 1 - 1.0 / 8, 0.02);
  // The second already counted down comes on top of this wait, so the countdown surely passes its
  // end.
  Seconds(panel->timeWait);
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(chances, 0);
  EXPECT_FALSE(panel->isShown());
}

TEST_F(OneMoreChanceTest, UsingTheChanceShowsAVideoAndItsRewardContinues) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  OneMoreChancePanel* panel = BuildOneMoreChancePanel(canvas->transform());
  OneMoreChanceController& controller = Controller();
  controller._panel = panel;
  int chances = 0;
  controller.Activate([&chances] { ++chances; }, [] {});
  Seconds(1);
  panel->transform()
      .Find("Panel/Content/OneMoreChanceButton")
      ->gameObject()
      ->GetComponent<engine::Button>()
      ->Click();
  Seconds(0.1);
  EXPECT_EQ(chances, 1);
  // No override is set in this test, so the count started from the default setting.
  EXPECT_EQ(controller.chancesAvailable, 0);
  EXPECT_FALSE(panel->isShown());
  controller.Activate();
  EXPECT_FALSE(panel->isShown()) << "no chance left: it fails at once";
}

}  // namespace
}  // namespace popups
