#include "ads/ad_stand_ins.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ads_test.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "kit/screen/banner_overlay.h"

namespace {

using AdNetworks::AdFormat;
using AdNetworks::FullScreenAdStandIn;

class AdStandInsTest : public ads_test::AdsTest {
 protected:
  static engine::GameObject* CloseButton() { return engine::GameObject::Find("CloseAdButton"); }
  // A missing button counts as not shown, and activeInHierarchy also catches one hidden by its
  // parent.
  static bool CloseShown() {
    engine::GameObject* button = CloseButton();
    return button && button->activeInHierarchy();
  }
  static void TapClose() {
    auto* button = CloseButton()->GetComponent<engine::Button>();
    ASSERT_TRUE(button);
    // Calls the listeners directly, so no touch input is simulated.
    for (auto& listener : button->onClick) listener();
  }
};

TEST_F(AdStandInsTest, ARewardedStandInRewardsOnlyWhenWatchedToTheEnd) {
  struct Case {
    const char* name;
    double closeAfter;
    bool watched;
  };
  // The video lasts 5 seconds: closing after about 2 must answer false, after about 6 true.
  for (const Case& c : {Case{"closed early", 2, false}, Case{"watched to the end", 6, true}}) {
    SCOPED_TRACE(c.name);
    // A list rather than a single flag, so a missing or repeated answer fails the comparison too.
    std::vector<bool> answers;
    FullScreenAdStandIn::Show(AdFormat::Rewarded, 5,
                              [&answers](bool watched) { answers.push_back(watched); });
    world_.Step();
    EXPECT_TRUE(CloseShown()) << "a video may always be closed";
    StepSeconds(c.closeAfter);
    TapClose();
    world_.Step();
    EXPECT_EQ(answers, std::vector<bool>{c.watched});
    EXPECT_EQ(engine::GameObject::Find(FullScreenAdStandIn::kName), nullptr);
  }
}

TEST_F(AdStandInsTest, AnInterstitialStandInCanBeClosedOnceItsCountdownRanOut) {
  int closed = 0;
  FullScreenAdStandIn::Show(AdFormat::Interstitial, 3, [&closed](bool) { ++closed; });
  StepSeconds(1);
  EXPECT_FALSE(CloseShown());
  // 1 + 2.5 = 3.5 seconds, past the countdown of 3.
  StepSeconds(2.5);
  EXPECT_TRUE(CloseShown());
  TapClose();
  EXPECT_EQ(closed, 1);
}

TEST_F(AdStandInsTest, TheBannerStripTellsTheScreenFittingItsHeight) {
  AdNetworks::ShowBannerStrip(true, false, 50);
  EXPECT_EQ(NimboKit::BannerOverlay::BannerHeight(), 50);
  EXPECT_NE(engine::GameObject::Find("[_] BannerStandIn"), nullptr);
  AdNetworks::ShowBannerStrip(false, false, 0);
  world_.Step();
  EXPECT_EQ(NimboKit::BannerOverlay::BannerHeight(), 0);
  EXPECT_EQ(engine::GameObject::Find("[_] BannerStandIn"), nullptr);
}

}  // namespace
