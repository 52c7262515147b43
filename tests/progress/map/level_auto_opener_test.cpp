#include "progress/map/level_auto_opener.h"

#include <gtest/gtest.h>

#include "popups/call_outs.h"
#include "popups/transition.h"
#include "progress/map/map_fixture.h"
#include "remote/firebase_remote_config_controller.h"

namespace progress {
namespace {

class LevelAutoOpenerTest : public MapTest {
 protected:
  LevelAutoOpenerTest() {
    engine::SceneManager::RegisterScene("splash", [] { engine::GameObject::Create("Splash Stand-in"); });
  }
  ~LevelAutoOpenerTest() override {
    // The overrides and the call-out outlive the world, so they are undone here to keep one test
    // from steering the next.
    FirebaseRemoteConfigController::ClearLocalOverrides();
    popups::CallOuts::instance().isInternetAvailable = nullptr;
  }
  // A run of the game from its splash, with the opener made before the first frame.
  void Launch(bool withRemote = false) {
    world_.reset();
    world_.emplace();
    game::TheGameData();
    LifeInfoKeeper::Create();
    // The remote configuration is there, but without a service its values never come.
    if (withRemote) FirebaseRemoteConfigController::instance();
    engine::SceneManager::LoadSceneImmediately("splash");
    LevelAutoOpener::instance();
    Step();
  }
  void Remote(const char* autostart) {
    ASSERT_EQ(FirebaseRemoteConfigController::SetLocalOverride("level_1_autostart", autostart), std::nullopt);
  }
};

TEST_F(LevelAutoOpenerTest, OnTheFirstLaunchTheSwitchStartsLevelOneWithoutSpendingALife) {
  Remote("true");
  Launch();
  EXPECT_TRUE(popups::Transition::IsRunning()) << "the first launch is covered";
  Settle();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "PlayScene");
  EXPECT_EQ(game::LevelLoader::instance().level, 1);
  EXPECT_EQ(game::Configure::instance().life, game::Configure::instance().maxLife);
  EXPECT_EQ(LevelAutoOpener::Live(), nullptr);
  EXPECT_FALSE(popups::Transition::IsRunning());
}

TEST_F(LevelAutoOpenerTest, WithTheSwitchOffOrOnALaterLaunchTheOpenerLeavesAtOnce) {
  struct Case {
    const char* what;
    const char* autostart;
    bool storedProgress;
  };
  for (const Case& c :
       {Case{"first launch, switch off", "false", false}, Case{"later launch, switch on", "true", true}}) {
    SCOPED_TRACE(c.what);
    // Even a save with just level one opened counts as a later launch. This case runs second
    // because its file stays in the scratch folder.
    if (c.storedProgress) StoreProgress(1);
    Remote(c.autostart);
    Launch();
    Step();
    EXPECT_EQ(LevelAutoOpener::Live(), nullptr);
    Seconds(1);
    EXPECT_FALSE(popups::Transition::IsRunning());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "splash");
  }
}

TEST_F(LevelAutoOpenerTest, AFetchThatNeverSucceedsCannotKeepTheCoverUp) {
  popups::CallOuts::instance().isInternetAvailable = [] { return true; };
  Remote("true");
  Launch(true);
  // Seconds steps one frame more than asked, which still falls inside the half second left before
  // the limit.
  Seconds(LevelAutoOpener::kLongestWaitSeconds - 0.5);
  ASSERT_NE(LevelAutoOpener::Live(), nullptr);
  EXPECT_FALSE(LevelAutoOpener::Live()->decided());
  EXPECT_TRUE(popups::Transition::IsRunning());
  Seconds(1);
  // Once decided, the opener may already be gone, so either state shows that the wait has ended.
  EXPECT_TRUE(LevelAutoOpener::Live() == nullptr || LevelAutoOpener::Live()->decided());
  Settle();
  EXPECT_FALSE(popups::Transition::IsRunning());
}

}  // namespace
}  // namespace progress
