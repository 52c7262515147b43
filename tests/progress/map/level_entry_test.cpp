/*
 * Follows the player's way from the map into a level: opening the level popup, choosing or buying
 * start boosters, spending a life, and running out of lives. A test stores progress first and then
 * opens the map, since OpenMap builds a new run from what is stored; lives are set after it for
 * the same reason. Results are read from the popups, the shared configuration and the preference
 * file.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/boosters/booster_stock.h"
#include "kit/date_time_text.h"
#include "popups/transition.h"
#include "progress/lives/lives.h"
#include "progress/map/life_popup.h"
#include "progress/map/map_fixture.h"
#include "progress/map/ui_level_popup.h"

namespace progress {
namespace {

using game::BOOSTER_TYPE;

class LevelEntryTest : public MapTest {
 protected:
  // The name in the scene carries the "(Clone)" suffix that IsOpen adds by itself. EXPECT is used
  // because a fatal assertion cannot stand in a function that returns a value.
  UILevelPopup& OpenLevelPopup(int32_t level) {
    Tap("Level" + std::to_string(level));
    EXPECT_TRUE(IsOpen("LevelPopup"));
    return *Get<UILevelPopup>("LevelPopup(Clone)");
  }
  static bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
  }
  static bool Shown(engine::Component* part) { return part && part->gameObject()->activeInHierarchy(); }
  // Reloading from disk first keeps an unsaved life count from passing as stored. Without the key
  // the result is -1, which no valid life count equals.
  int32_t StoredLives() {
    engine::PlayerPrefs::LoadFrom(folder_.path());
    return engine::PlayerPrefs::GetInt("string_life", -1);
  }
};

TEST_F(LevelEntryTest, BoosterSlotsAreLockedBelowTheirLevelAndOtherwiseShowTheStock) {
  // Thirty opened levels make both 8 and 11 tappable, one on either side of level 10, where the
  // first slot unlocks.
  StoreProgress(30);
  OpenMap();
  game::SaveBoosterStock(game::TheGameData(), BOOSTER_TYPE::BEGIN_FIVE_MOVES, 2);
  UILevelPopup& eight = OpenLevelPopup(8);
  EXPECT_TRUE(Shown(eight.locked1));
  EXPECT_EQ(eight.lockedText1->text, "Level 10");
  EXPECT_FALSE(Shown(eight.booster1.get()));
  Tap("Booster1");
  EXPECT_FALSE(IsOpen("BeginBooster1Popup")) << "a locked slot does nothing";
  EXPECT_FALSE(game::Configure::instance().beginFiveMoves);
  engine::Input::QueueBack();
  Settle();

  UILevelPopup& eleven = OpenLevelPopup(11);
  EXPECT_FALSE(Shown(eleven.locked1));
  EXPECT_EQ(eleven.number1->text, "2");
  EXPECT_FALSE(Shown(eleven.add1));
  EXPECT_FALSE(Shown(eleven.tick1));
  EXPECT_TRUE(Shown(eleven.locked2)) << "the rainbow opens at level 20";
  Tap("Booster1");
  EXPECT_TRUE(Shown(eleven.tick1));
  EXPECT_TRUE(game::Configure::instance().beginFiveMoves);
  // A second tap takes the choice back: the tick gives way to the count, and the flag for the
  // level is cleared.
  Tap("Booster1");
  EXPECT_FALSE(Shown(eleven.tick1));
  EXPECT_TRUE(Shown(eleven.number1.get()));
  EXPECT_FALSE(game::Configure::instance().beginFiveMoves);
}

TEST_F(LevelEntryTest, ABoosterBoughtInItsPopupIsChosenInTheLevelPopup) {
  StoreProgress(25, 1000);
  OpenMap();
  UILevelPopup& popup = OpenLevelPopup(24);
  // With none in stock the slot offers a purchase, so the tap opens the booster's popup instead of
  // choosing it.
  EXPECT_TRUE(Shown(popup.add3));
  Tap("Booster3");
  ASSERT_TRUE(IsOpen("BeginBooster3Popup"));
  Tap("Buy 1");
  EXPECT_EQ(game::TheGameData().GetPlayerCoin(), 1000 - game::Configure::instance().beginBombBreakerCost1);
  EXPECT_FALSE(IsOpen("BeginBooster3Popup"));
  EXPECT_TRUE(game::Configure::instance().beginBombBreaker);
  EXPECT_TRUE(Shown(popup.tick3));
  EXPECT_FALSE(Shown(popup.add3));
  EXPECT_EQ(popup.number3->text, std::to_string(game::Configure::instance().package1Amount));
  EXPECT_EQ(TextOf("Coin Count"), std::to_string(game::TheGameData().GetPlayerCoin()));
}

TEST_F(LevelEntryTest, PlaySpendsOneLifeAndFadesToTheLevelEvenWhenTappedTwice) {
  StoreProgress(3);
  OpenMap();
  OpenLevelPopup(2);
  // Two taps, a frame apart, while the fade begins.
  QueueTap("PlayButton");
  // Tap would settle and so run the fade to its end; queuing and stepping by hand lets the second
  // tap land while the fade is still under way.
  Step(2);
  QueueTap("PlayButton");
  Step(3);
  EXPECT_EQ(game::Configure::instance().life, 4);
  EXPECT_EQ(StoredLives(), 4) << "the spent life is stored at once";
  EXPECT_TRUE(popups::Transition::IsRunning());
  // Nor does a tap that reaches the button by another way while the level is on its way.
  Get<UILevelPopup>("LevelPopup(Clone)")->PlayButtonClick();
  EXPECT_EQ(game::Configure::instance().life, 4);
  Settle();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "PlayScene");
  EXPECT_EQ(game::LevelLoader::instance().level, 2);
}

TEST_F(LevelEntryTest, WithoutLivesPlayOpensTheLifePopupAndWithTheLastOneTheLevelStarts) {
  StoreProgress(3);
  OpenMap();
  game::Configure::instance().life = 0;
  OpenLevelPopup(2);
  Tap("PlayButton");
  EXPECT_TRUE(IsOpen("LifePopup"));
  EXPECT_FALSE(popups::Transition::IsRunning());

  // A new run also clears away the popups left open by the first half.
  OpenMap();
  game::Configure::instance().life = 1;
  OpenLevelPopup(2);
  Tap("PlayButton");
  EXPECT_EQ(game::Configure::instance().life, 0);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "PlayScene");
}

TEST_F(LevelEntryTest, TheLifePopupRefillsEveryMissingLifeForCoins) {
  StoreProgress(3, 250);
  game::Configure::instance().recoveryCostPerLife = 100;
  OpenMap();
  game::Configure::instance().life = 3;
  Tap("LifeButton");
  LifePopup& popup = *Get<LifePopup>("LifePopup(Clone)");
  EXPECT_EQ(popup.lifeRemain->text, "3/5");
  // Two of five lives are missing at 100 coins each, so 200 of the 250 coins go and 50 remain.
  EXPECT_EQ(popup.recoveryCost->text, "200");
  Tap("RecoveryButton");
  EXPECT_EQ(game::TheGameData().GetPlayerCoin(), 50);
  EXPECT_EQ(game::Configure::instance().life, 5);
  EXPECT_EQ(popup.lifeRemain->text, "5/5");
  EXPECT_FALSE(popup.recoveryButton->activeSelf());
  EXPECT_EQ(StoredLives(), 5) << "the refill is stored at once";
  EXPECT_EQ(TextOf("Coin Count"), "50");
}

// Neither the coins nor the lives may change when the price cannot be paid.
TEST_F(LevelEntryTest, WithTooFewCoinsTheRefillChargesNothing) {
  StoreProgress(3, 10);
  OpenMap();
  game::Configure::instance().life = 2;
  Tap("LifeButton");
  Tap("RecoveryButton");
  EXPECT_EQ(game::TheGameData().GetPlayerCoin(), 10);
  EXPECT_EQ(game::Configure::instance().life, 2);
}

// The life bar counts the time away through a pause, and through a quit and a new run.
TEST_F(LevelEntryTest, TheLifeBarCountsTimeAwayAcrossPausesAndRestarts) {
  struct Case {
    const char* what;
    int32_t life;
    float timer;
    double minutesAway;
    bool restart;
    const char* lifeText;
    const char* timerText;
  };
  // The third case needs 120 seconds and two periods of 1800, together 3720, for its three missing
  // lives; 64 minutes are 3840, so the timer gives way to the full count.
  const Case cases[] = {
      {"ten minutes left, 25 away", 2, 600, 25, false, "3", "15:00"},
      {"two minutes left, 40 away", 2, 120, 40, false, "4", "22:00"},
      {"two minutes left, 64 away", 2, 120, 64, true, "5", "5/5"},
      {"none left, three hours away", 0, 1800, 180, true, "5", "5/5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreProgress(3);
    OpenMap();
    game::Configure& configure = game::Configure::instance();
    configure.life = c.life;
    configure.timer = c.timer;
    // The clock runs on from case to case, so the start of the absence is stamped afresh;
    // otherwise time from an earlier case could count again.
    configure.exitDateTime = NimboKit::FormatDateTime(clock_->UtcNow());
    SaveLifeInfo();
    if (c.restart) {
      // Quit goes out while the configuration still holds this case. The reset and reload then
      // leave the stored values as the source for the new run.
      world_->SendApplicationQuit();
      configure.Reset();
      clock_->Advance(c.minutesAway * 60);
      engine::PlayerPrefs::LoadFrom(folder_.path());
      OpenMap();
    } else {
      world_->SendApplicationPause(true);
      clock_->Advance(c.minutesAway * 60);
      world_->SendApplicationPause(false);
      Step();
    }
    EXPECT_EQ(TextOf("Life Count"), c.lifeText);
    EXPECT_EQ(TextOf("Timer"), c.timerText);
  }
}

}  // namespace
}  // namespace progress

namespace progress {
namespace {

TEST_F(LevelEntryTest, OnLevelTenTheMapTutorialPointsAtTheBoostersUntilOneIsTapped) {
  StoreProgress(10);
  OpenMap();
  // One in stock makes the tap choose the booster; with none it would open the purchase popup and
  // leave the flag unset.
  game::SaveBoosterStock(game::TheGameData(), BOOSTER_TYPE::BEGIN_FIVE_MOVES, 1);
  Tap("Level10");
  engine::GameObject* overlay = Find("Level 10 Begin Step 1");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->activeInHierarchy());
  Tap("Booster1");
  EXPECT_FALSE(Find("Help")) << "tapping a start-of-level booster ends the tutorial";
  EXPECT_TRUE(game::Configure::instance().beginFiveMoves);
}

}  // namespace
}  // namespace progress
