/*
 * Plays a one-move level to a win or a loss and checks the popup that follows, from its first
 * texts to the next scene. PlayLastMove builds the board, queues the deciding swap and waits until
 * the board is quiet; Lose adds the coins and the limiter of video continues around it and returns
 * the started lose popup. The tests then click buttons by name and advance frames, since star
 * reveals, video waits, rewards and scene changes happen in later frames. The scripted video
 * source is shared between the test and the limiter, so a test can change its readiness while a
 * popup is open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/player_prefs.h"
#include "engine/scene_manager.h"
#include "game/turn/level_result.h"
#include "game/turn/turn_fixture.h"
#include "popups/one_more_chance_controller.h"
#include "popups/play_scene_popups.h"
#include "popups/popup.h"
#include "popups/rewarded_video_source.h"
#include "popups/transition.h"
#include "popups/ui_lose_popup.h"
#include "popups/ui_win_popup.h"
#include "popups/waiting_for_player.h"

namespace game::testing {
namespace {

// A video source that the test makes ready, and that rewards (or not) when a video ends.
class EndPopupVideos : public popups::RewardedVideoSource {
 public:
  bool ready = true;
  bool rewards = true;
  // The video ends on a thread of its own, as an ad network's callback does.
  bool endsOnAnotherThread = false;
  int shown = 0;

  bool IsReady() const override { return ready; }
  void Show(std::function<void(bool rewarded)> onDone) override {
    ++shown;
    if (!endsOnAnotherThread) {
      onDone(rewards);
      return;
    }
    // The thread is joined at once, so the callback has run by the time Show returns, yet on a
    // thread other than the game's. That makes the order of events the same in every run.
    std::thread([done = std::move(onDone), rewarded = rewards]() mutable { done(rewarded); }).join();
  }
};

class EndPopupsTest : public TurnTest {
 protected:
  EndPopupsTest() {
    // The preferences are read from the test's own folder, which lets a test load them again later
    // to see what was really stored.
    engine::PlayerPrefs::LoadFrom(folder_.path());
    // The buttons that lead to the map load this scene, so it must be registered before one of
    // them is clicked.
    engine::SceneManager::RegisterScene("MapScene", [] { engine::GameObject::Create("Map Stand-in"); });
    beforeStart_ = [](Board& board) { popups::AttachPlayScenePopups(board); };
  }
  // The default source is not part of the world, so one set during a test would otherwise carry
  // over into the next.
  ~EndPopupsTest() override { popups::SetDefaultRewardedVideoSource(nullptr); }

  // The one-move level of kTwoMoves, won (three blues to collect) or lost (ten).
  Board& PlayLastMove(int32_t toCollect, int32_t level = 7) {
    BoardLevel setup{kTwoMoves};
    // With one move the queued swap decides the level: it collects three blues, which meets a
    // target of 3 and misses a target of 10.
    setup.moves = 1;
    setup.level = level;
    setup.target1Amount = toCollect;
    Board& board = StartTurnBoard(setup, true, [](LevelLoader& loaded) {
      // The winning swap scores 30, which reaches the second limit exactly and stays below the
      // third, so a win here earns two stars.
      loaded.score1Star = 10;
      loaded.score2Star = 30;
      loaded.score3Star = 60;
      loaded.cake = 2;
    });
    QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
    EXPECT_TRUE(Quiet());
    return board;
  }
  // The lose popup of a lost one-move level, started, with `coins` and the chances limiter using
  // `videos` at `perRound` continues a level.
  popups::UILosePopup* Lose(int32_t coins, int32_t perRound = 1) {
    TheGameData().SavePlayerCoin(coins);
    // The limiter gets its videos and its count before the level is lost, so the lose popup
    // already opens under these rules.
    popups::OneMoreChanceController* chances = popups::OneMoreChanceController::instance();
    chances->videos = videos_;
    chances->_SetChancesPerTry(perRound);
    // Level 7 is the highest one opened, so that skipping it has a next level to open.
    TheGameData().SaveOpendedLevel(7);
    PlayLastMove(10);
    // Its ten points are below every star, so that a skip earns no star bonus.
    LevelLoader::instance().score1Star = 1000;
    return OpenLosePopup();
  }
  popups::UILosePopup* OpenLosePopup() {
    engine::GameObject* popup = engine::GameObject::Find("LosePopup(Clone)");
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    // The popup's texts and buttons are ready after its first step. A missing popup has already
    // failed the test above, and callers get null.
    Step();
    return popup->GetComponent<popups::UILosePopup>();
  }
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60) + 1); }
  // A part of the popup by its path, or by its name anywhere in it.
  static engine::Transform* Part(engine::Transform& at, std::string_view name) {
    // The name is tried as a path from this part first, then depth first through the children, so
    // "VideoButton" is found at any depth. When several parts share a name the first in child
    // order wins; a path such as "AskForCoinsPanel/RetryVideoButton" tells them apart.
    if (engine::Transform* found = at.Find(name)) return found;
    for (engine::Transform* child : at.children())
      if (engine::Transform* found = Part(*child, name)) return found;
    return nullptr;
  }
  static void Click(engine::Component& popup, const char* name) {
    engine::Transform* button = Part(popup.transform(), name);
    ASSERT_NE(button, nullptr) << name;
    button->gameObject()->GetComponent<engine::Button>()->Click();
  }
  static bool Shown(const char* name, engine::Component& popup) {
    engine::Transform* found = Part(popup.transform(), name);
    // A part that does not exist counts as not shown. The whole chain of parents is looked at,
    // since a button can be active itself while its panel is hidden.
    return found && found->gameObject()->activeInHierarchy();
  }
  static bool Closing(engine::Component& popup) {
    // True from the moment the popup begins to close, while its object can still be found.
    return popup.gameObject()->GetComponent<popups::Popup>()->isClosing();
  }
  int32_t Coins() { return TheGameData().GetPlayerCoin(); }

  std::shared_ptr<EndPopupVideos> videos_ = std::make_shared<EndPopupVideos>();
};

// Follows the win popup along its timeline: first star, second star, interstitial, buttons. Each
// check sits just after one wait has ended, so a step that comes too early or too late fails at
// its own line.
TEST_F(EndPopupsTest, TheWinPopupShowsTheEarnedStarsOneByOneGivesTheLifeBackAndLeadsToTheMap) {
  Configure::instance().life = 3;
  PlayLastMove(3);
  engine::GameObject* popup = engine::GameObject::Find("WinPopup(Clone)");
  ASSERT_NE(popup, nullptr);
  Step();
  auto* win = popup->GetComponent<popups::UIWinPopup>();
  EXPECT_EQ(win->levelText->text, "Level 7");
  EXPECT_EQ(win->scoreText->text, "30");
  EXPECT_EQ(win->bonusText->text, std::to_string(Configure::instance().bonus2Star));
  EXPECT_EQ(win->cake->sprite, "Pictures/Cakes/cake_2_3");
  EXPECT_EQ(Configure::instance().life, 4);  // the life spent to play comes back
  // Loading again replaces the values in memory, so the 4 below can only come from what was
  // written to the folder.
  engine::PlayerPrefs::LoadFrom(folder_.path());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("string_life"), 4) << "and is stored at once";
  auto shown = [](engine::Component* part) { return part->gameObject()->activeSelf(); };
  EXPECT_FALSE(shown(win->star1));
  EXPECT_FALSE(win->buttonRow->activeSelf());

  Seconds(popups::UIWinPopup::kBeforeStars);
  EXPECT_TRUE(shown(win->star1));
  EXPECT_FALSE(shown(win->star2));
  EXPECT_FALSE(popups::IsWaitingForPlayer()) << "the stars are still coming";
  Seconds(popups::UIWinPopup::kBetweenStars);
  EXPECT_TRUE(shown(win->star2));
  EXPECT_EQ(Count(sounds_, "Star2Audio"), 1);
  // Compared with the count so far, so that interstitials shown earlier do not matter.
  int interstitialsBefore = interstitials_;
  Seconds(popups::UIWinPopup::kBeforeInterstitial);
  EXPECT_EQ(interstitials_, interstitialsBefore + 1);
  EXPECT_FALSE(win->buttonRow->activeSelf()) << "the buttons come a second after the interstitial";
  Seconds(popups::UIWinPopup::kBeforeButtons);
  // 30 points are below the 60 of the third star, so it stays hidden even when the buttons are
  // there.
  EXPECT_FALSE(shown(win->star3));
  EXPECT_TRUE(win->buttonRow->activeSelf());
  EXPECT_TRUE(popups::IsWaitingForPlayer());

  Click(*win, "Buttons/ContinueButton");
  // The level after 7, whose popup the map is to open.
  EXPECT_EQ(Configure::instance().autoPopup, 8);
  EXPECT_TRUE(popups::Transition::IsRunning());
  Seconds(1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "MapScene");
}

TEST_F(EndPopupsTest, AfterTheLastLevelTheButtonClosesAndTheMapOpensNoPopup) {
  PlayLastMove(3, Configure::instance().maxLevel);
  engine::GameObject* popup = engine::GameObject::Find("WinPopup(Clone)");
  ASSERT_NE(popup, nullptr);
  Step();
  auto* win = popup->GetComponent<popups::UIWinPopup>();
  EXPECT_EQ(win->buttonText->text, "Close");
  Seconds(4.7f);
  Click(*win, "Buttons/ContinueButton");
  // No level has a number above maxLevel, so the map finds no popup to open.
  EXPECT_GT(Configure::instance().autoPopup, Configure::instance().maxLevel);
}

TEST_F(EndPopupsTest, TheLosePopupsButtonsPayOrLeadToTheMap) {
  const Configure& c = Configure::instance();
  struct Case {
    const char* button;
    int32_t coins;
    int32_t coinsAfter;
    bool continues;     // five more moves, the popup closes
    bool toMap;         // the map is on its way
    int32_t autoPopup;  // the level whose popup the map opens
    bool shopOpens;
  };
  // The keep and skip buttons appear once with enough coins and once without, where the balance
  // must stay as it was and the shop opens instead. Replay and exit cost nothing and differ in
  // `autoPopup`: 7 opens the same level again, 0 opens none.
  const Case cases[] = {
      {"KeepButton", 100, 100 - c.keepPlayingCost, true, false, 0, false},
      {"KeepButton", c.keepPlayingCost - 1, c.keepPlayingCost - 1, false, false, 0, true},
      {"SkipButton", 400, 400 - c.skipLevelCost, false, true, 8, false},
      {"SkipButton", 10, 10, false, false, 0, true},
      {"ReplayButton", 10, 10, false, true, 7, false},
      {"ExitButton", 10, 10, false, true, 0, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.button) + " with " + std::to_string(each.coins) + " coins");
    NewWorld();
    // The configuration outlives the world: without a reset the 8 left by the skip case would
    // still stand in `autoPopup` when the next case expects 0.
    Configure::instance().Reset();
    Configure::instance().noMoveReshuffle = false;
    popups::UILosePopup* lose = Lose(each.coins);
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->coinText->text, std::to_string(each.coins));
    Click(*lose, each.button);
    EXPECT_EQ(Coins(), each.coinsAfter);
    EXPECT_EQ(board_->moveLeft, each.continues ? 5 : 0);
    // Compares two truths, so the cases that do not continue also prove that the board takes no
    // swaps.
    EXPECT_EQ(board_->state == GAME_STATE::WAITING_USER_SWAP, each.continues);
    EXPECT_EQ(Closing(*lose), each.continues);
    EXPECT_EQ(popups::Transition::IsRunning(), each.toMap);
    EXPECT_EQ(Configure::instance().autoPopup, each.autoPopup);
    // The shop is looked for one frame after the click.
    Step();
    EXPECT_EQ(engine::GameObject::Find("ShopPopupPlay(Clone)") != nullptr, each.shopOpens);
  }
}

TEST_F(EndPopupsTest, SkippingALevelRecordsItsScoreAndOpensTheNextLevel) {
  // Exactly the skip price, the least that can pay for it.
  popups::UILosePopup* lose = Lose(Configure::instance().skipLevelCost);
  Click(*lose, "SkipButton");
  // Read from the stored progress, so this shows that the skip was saved and not just applied in
  // memory.
  progress::PlayerProgress stored = Stored();
  EXPECT_EQ(stored.openedLevel, 8);
  ASSERT_EQ(stored.levelStatistics.size(), 1u);
  EXPECT_EQ(stored.levelStatistics[0].levelNumber, 7);
  EXPECT_EQ(stored.levelStatistics[0].levelStar, 0) << "ten points are below the first star";
}

TEST_F(EndPopupsTest, OneContinueForAVideoPerLevelWhenTheRemoteValueSaysOne) {
  popups::UILosePopup* lose = Lose(500, 1);
  ASSERT_TRUE(Shown("VideoButton", *lose));
  Click(*lose, "VideoButton");
  EXPECT_EQ(videos_->shown, 1);
  Step();  // the reward arrives on the main thread in a later frame
  EXPECT_EQ(board_->moveLeft, 5);
  EXPECT_TRUE(Closing(*lose));

  // The first lose popup must be gone by now, because the next one is found by the same name.
  Seconds(1);
  // The loss is called directly, which saves playing the five moves just granted.
  board_->LoseLevel();  // out of moves again
  popups::UILosePopup* again = OpenLosePopup();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(Shown("VideoButton", *again)) << "the one chance of this level is used";
  Click(*again, "KeepButton");
  EXPECT_EQ(board_->moveLeft, 5) << "continuing for coins is not limited";
}

TEST_F(EndPopupsTest, ASettingOfNinetyNineOrMoreOffersTheVideoEveryTime) {
  // With no coins the video is the one way to continue, and 150 lies above the limit of 99. Three
  // rounds go well past the single continue that a setting of 1 allows.
  popups::UILosePopup* lose = Lose(0, 150);
  for (int round = 0; round < 3; ++round) {
    ASSERT_NE(lose, nullptr);
    ASSERT_TRUE(Shown("VideoButton", *lose)) << "round " << round;
    Click(*lose, "VideoButton");
    Step();
    EXPECT_EQ(board_->moveLeft, 5);
    Seconds(1);
    board_->LoseLevel();
    lose = OpenLosePopup();
  }
  videos_->ready = false;
  // Readiness changed after the popup had opened, so its buttons are set again before the check.
  lose->SetButtons();
  EXPECT_FALSE(Shown("VideoButton", *lose)) << "only while a video is loaded";
}

TEST_F(EndPopupsTest, AVideoThatBecomesReadyWithinThreeSecondsIsShownAndUsesUpTheChance) {
  popups::UILosePopup* lose = Lose(0, 1);
  // Switched off after the popup opened, so the video button is still there to be clicked although
  // no video is ready.
  videos_->ready = false;
  Click(*lose, "VideoButton");
  EXPECT_FALSE(popups::IsWaitingForPlayer()) << "the game waits for the video";
  Seconds(1);
  videos_->ready = true;
  // More than one frame, as the popup first has to notice and show the video and its reward
  // arrives in a later frame.
  Step(2);
  EXPECT_EQ(videos_->shown, 1);
  // The limiter began with one chance, and a video that came late uses it up like one that was
  // ready at once.
  EXPECT_EQ(popups::OneMoreChanceController::instance()->chancesAvailable, 0);
  EXPECT_EQ(board_->moveLeft, 5);
}

TEST_F(EndPopupsTest, WithoutAVideoAfterThreeSecondsTheCoinsContinueIsOfferedAndOneMoreTry) {
  popups::UILosePopup* lose = Lose(500, 1);
  videos_->ready = false;
  EXPECT_FALSE(Shown("AskForCoinsPanel", *lose));
  Click(*lose, "VideoButton");
  // No video comes during the whole wait, which brings up the panel with the paid continue and a
  // retry.
  Seconds(popups::UILosePopup::kVideoWaitSeconds);
  EXPECT_TRUE(Shown("AskForCoinsPanel", *lose));
  EXPECT_TRUE(Shown("AskForCoinsPanel/RetryVideoButton", *lose));
  Click(*lose, "AskForCoinsPanel/RetryVideoButton");
  Seconds(popups::UILosePopup::kVideoWaitSeconds);
  EXPECT_FALSE(Shown("AskForCoinsPanel/RetryVideoButton", *lose)) << "hidden after a failed retry";
  // Neither attempt found a video, so the source was never asked to show one.
  EXPECT_EQ(videos_->shown, 0);
  Click(*lose, "AskForCoinsPanel/AskKeepButton");
  EXPECT_EQ(board_->moveLeft, 5);
  EXPECT_EQ(Coins(), 500 - Configure::instance().keepPlayingCost);
}

TEST_F(EndPopupsTest, ARewardArrivingOnAnotherThreadContinuesOnTheMainThreadInTheNextFrame) {
  videos_->endsOnAnotherThread = true;
  popups::UILosePopup* lose = Lose(0, 1);
  Click(*lose, "VideoButton");
  EXPECT_EQ(videos_->shown, 1);
  // Show has already joined its thread, so the reward is known at this point; the moves are still
  // 0 because it waits for the next frame of the main thread.
  EXPECT_EQ(board_->moveLeft, 0) << "nothing changed on the video's thread";
  Step();
  EXPECT_EQ(board_->moveLeft, 5);
}

TEST_F(EndPopupsTest, AVideoWithoutARewardGrantsNothing) {
  videos_->rewards = false;
  popups::UILosePopup* lose = Lose(0, 1);
  Click(*lose, "VideoButton");
  // Two frames, so a continue that was wrongly handed to the main thread would have shown up by
  // now.
  Step(2);
  EXPECT_EQ(board_->moveLeft, 0);
  EXPECT_FALSE(Closing(*lose));
}

}  // namespace
}  // namespace game::testing
