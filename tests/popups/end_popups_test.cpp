#include <gtest/gtest.h>

#include "game/turn/turn_fixture.h"
#include "popups/play_scene_popups.h"
#include "popups/ui_win_popup.h"

namespace game::testing {
namespace {

class EndPopupsTest : public TurnTest {
 protected:
  EndPopupsTest() {
    beforeStart_ = [this](Board& board) {
      popups::AttachPlayScenePopups(board,
                                    {.playLevel = [this](int32_t level) { played_.push_back(level); }});
    };
  }

  // The one-move level of kTwoMoves, won (three blues to collect) or lost (ten).
  Board& PlayLastMove(int32_t toCollect, int32_t level = 7) {
    BoardLevel setup{kTwoMoves};
    setup.moves = 1;
    setup.level = level;
    setup.target1Amount = toCollect;
    Board& board = StartTurnBoard(setup, true, [](LevelLoader& loaded) {
      loaded.score1Star = 10;
      loaded.score2Star = 30;
      loaded.score3Star = 60;
      loaded.cake = 2;
    });
    EXPECT_EQ(engine::GameObject::Find("TargetPopup(Clone)"), nullptr);  // it opened and closed
    EXPECT_EQ(popups_.front(), "targetPopup");
    QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
    EXPECT_TRUE(Quiet());
    return board;
  }
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60) + 1); }
  void Click(engine::GameObject* popup, const char* path) {
    engine::Transform* button = popup->transform().Find(path);
    ASSERT_NE(button, nullptr) << path;
    button->gameObject()->GetComponent<engine::Button>()->Click();
  }

  std::vector<int32_t> played_;
};

TEST_F(EndPopupsTest, TheWinPopupShowsTheEarnedStarsOneByOneThenLeadsToTheNextLevel) {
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
  auto shown = [](engine::Component* part) { return part->gameObject()->activeSelf(); };
  EXPECT_FALSE(shown(win->star1));
  EXPECT_FALSE(win->buttonRow->activeSelf());

  Seconds(popups::UIWinPopup::kBeforeStars);
  EXPECT_TRUE(shown(win->star1));
  EXPECT_FALSE(shown(win->star2));
  Seconds(popups::UIWinPopup::kBetweenStars);
  EXPECT_TRUE(shown(win->star2));
  EXPECT_EQ(Count(sounds_, "Star2Audio"), 1);
  int interstitialsBefore = interstitials_;
  Seconds(popups::UIWinPopup::kBeforeInterstitial + popups::UIWinPopup::kBeforeButtons);
  EXPECT_FALSE(shown(win->star3));
  EXPECT_TRUE(win->buttonRow->activeSelf());
  EXPECT_EQ(interstitials_, interstitialsBefore + 1);

  Click(popup, "Buttons/Continue");
  EXPECT_EQ(played_, std::vector<int32_t>{8});
  EXPECT_EQ(Configure::instance().autoPopup, 8);
}

TEST_F(EndPopupsTest, AfterTheLastLevelTheButtonClosesAndPlaysTheSameLevel) {
  PlayLastMove(3, Configure::instance().maxLevel);
  engine::GameObject* popup = engine::GameObject::Find("WinPopup(Clone)");
  ASSERT_NE(popup, nullptr);
  Step();
  EXPECT_EQ(popup->GetComponent<popups::UIWinPopup>()->buttonText->text, "Close");
  Click(popup, "Buttons/Continue");
  EXPECT_TRUE(played_.empty());  // the buttons show only after the stars
  Seconds(4);
  Click(popup, "Buttons/Continue");
  EXPECT_EQ(played_, std::vector<int32_t>{Configure::instance().maxLevel});
}

TEST_F(EndPopupsTest, TheLosePopupOffersToPlayTheLevelAgain) {
  PlayLastMove(10);
  EXPECT_EQ(engine::GameObject::Find("WinPopup(Clone)"), nullptr);
  engine::GameObject* popup = engine::GameObject::Find("LosePopup(Clone)");
  ASSERT_NE(popup, nullptr);
  Step();
  Click(popup, "Retry");
  EXPECT_EQ(played_, std::vector<int32_t>{7});
  EXPECT_EQ(Configure::instance().autoPopup, 7);
}

}  // namespace
}  // namespace game::testing
