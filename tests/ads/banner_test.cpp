// The dark strip behind banners and the companion that shows the banner after start.
#include <gtest/gtest.h>

#include <string>

#include "ads/ad_networks_manager_conts.h"
#include "ads/banner_overlay.h"
#include "ads_test.h"
#include "engine/camera.h"
#include "engine/render.h"
#include "kit/screen/banner_overlay.h"

namespace {

using AdNetworks::BannerAdUnit;
using AdNetworks::BannerOverlay;

// The banner height is global, so it is zeroed before and after a test to keep one test's strip
// from affecting the next.
class BannerTest : public ads_test::AdsTest {
 protected:
  BannerTest() { NimboKit::BannerOverlay::SetBannerHeight(0); }
  ~BannerTest() override { NimboKit::BannerOverlay::SetBannerHeight(0); }

  // A canvas that was never built reads the same as a hidden one, so the cases without an overlay
  // need no special handling.
  static bool OverlayVisible() {
    engine::GameObject* canvas = engine::GameObject::Find(BannerOverlay::kCanvasName);
    return canvas && canvas->activeInHierarchy();
  }
  // Null until the overlay has been built, which the strip test uses to check when that happens.
  static engine::Image* OverlayImage() {
    engine::GameObject* image = engine::GameObject::Find(BannerOverlay::kImageName);
    return image ? image->GetComponent<engine::Image>() : nullptr;
  }
  // The times the manager was asked for a banner (its log, which the test turns on).
  int BannerRequests() const {
    // Stays 0 unless IsLog is set in the manager's settings. It counts requests and not banners,
    // so asking again while one is on screen adds to it.
    int count = 0;
    for (const auto& line : log_.lines())
      if (line.text.find("Show Banner (s)") != std::string::npos) ++count;
    return count;
  }
};

TEST_F(BannerTest, TheOverlayShowsWithTheBannerOrAlwaysAsTheSettingsSay) {
  struct Case {
    const char* name;
    bool overlay, always;
    bool beforeBanner, withBanner, afterHide;
  };
  // The always flag matters only together with the overlay flag: the last row sets it without an
  // overlay, and nothing is visible in any phase.
  const Case cases[] = {
      {"always", true, true, true, true, true},
      {"with the banner only", true, false, false, true, false},
      {"no overlay", false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NimboKit::BannerOverlay::SetBannerHeight(0);
    AdsCollaborators collaborators;
    collaborators.settings.isShowBannerOverlay = c.overlay;
    collaborators.settings.isShowBannerOverlayAlways = c.always;
    AdNetworksManager& manager = StartLoaded({}, collaborators);
    ASSERT_NE(manager.GetBanner("")->loadStatus(), AdNetworks::LoadStatus::showing);
    EXPECT_EQ(OverlayVisible(), c.beforeBanner) << "no banner on screen yet";
    manager.ShowBanner();
    // Two periods give the overlay time to follow the banner before its state is read.
    StepSeconds(2 * BannerOverlay::TIME_CHECK);
    ASSERT_TRUE(manager.IsBannerShowing());
    EXPECT_EQ(OverlayVisible(), c.withBanner);
    manager.HideBanner();
    StepSeconds(2 * BannerOverlay::TIME_CHECK);
    EXPECT_EQ(OverlayVisible(), c.afterHide);
    // Read after the banner was hidden: the height does not fall back to 0 with it, and stays 0
    // only where no overlay was built.
    EXPECT_EQ(NimboKit::BannerOverlay::BannerHeight(), c.overlay ? 50 : 0)
        << "the service's banner height for width 320, once the overlay is built";
    StopManager();
  }
}

TEST_F(BannerTest, TheOverlayIsAScreenWideDarkStripAtTheBannersEdge) {
  for (BannerAdUnit::Position position : {BannerAdUnit::Position::Bottom, BannerAdUnit::Position::Top}) {
    const bool top = position == BannerAdUnit::Position::Top;
    SCOPED_TRACE(top ? "top" : "bottom");
    AdsCollaborators collaborators;
    // Set before Start, since the overlay takes its edge from the settings of the default banner
    // unit.
    collaborators.settings.settingsDefault._bannerUnits._adUnit->adPosition = position;
    AdNetworksManager& manager = Start({}, collaborators);
    StepSeconds(1);
    EXPECT_EQ(OverlayImage(), nullptr) << "built only once the manager is initialised";
    manager.Initialize(true);
    StepSeconds(2);
    engine::Image* image = OverlayImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->canvas()->gameObject()->name, BannerOverlay::kCanvasName);
    EXPECT_EQ(image->canvas()->sortingOrder, BannerOverlay::kSortingOrder);
    EXPECT_EQ(image->color, engine::Color::FromHex(0x000000, 0.7f));
    EXPECT_FALSE(image->raycastTarget) << "taps reach what lies under the shade";
    const engine::Vector2 screen = engine::Screen::CanvasSize();
    const engine::Rect rect = image->CanvasRect();
    EXPECT_FLOAT_EQ(rect.width, screen.x);
    // Screen pixels are divided by the canvas scale to get canvas units; at a scale of 2 the strip
    // would be 25 units high.
    EXPECT_FLOAT_EQ(rect.height, 50 / engine::Screen::CanvasScale()) << "50 screen pixels high";
    if (top) {
      // The canvas has its origin in the middle and y grows upwards, so the top edge lies at half
      // the height and the bottom edge at minus half.
      EXPECT_FLOAT_EQ(rect.y + rect.height, screen.y / 2);
    } else {
      EXPECT_FLOAT_EQ(rect.y, -screen.y / 2);
    }
    StopManager();
  }
}

// The companion shows the default banner 10 s after it starts unless the remote update showed
// it first; the remote update shows it whenever it comes.
struct CompanionCase {
  const char* name;
  const char* remote;  // the services script, or none: no remote configuration
  // Running totals of banner requests: just before the 10 s timer, just after it, and after the
  // remote update.
  int beforeTimer, afterTimer, afterUpdate;
};

class CompanionTest : public BannerTest, public ::testing::WithParamInterface<CompanionCase> {};

TEST_P(CompanionTest, ShowsTheBannerAfterTenSecondsOrAtTheRemoteUpdate) {
  const CompanionCase& c = GetParam();
  if (c.remote) BeginRemote(c.remote);
  AdsCollaborators collaborators;
  collaborators.settings.IsLog = true;
  const double start = Now();
  // Made before the manager is initialised and right after start is taken, so the ten seconds are
  // measured from here and not from the end of loading.
  AdNetworksManagerConts::instance();
  StartLoaded({}, collaborators);
  // Derived from the expected count: a remote script with a request before the timer means that
  // the update came first. A new case must keep its delay and its counts in step.
  const bool updateFirst = c.remote && c.beforeTimer == 1;
  // StartLoaded has already stepped 4 s, so the update may have arrived; then this only confirms
  // it.
  if (updateFirst) StepUntilRemoteUpdated();
  // The checks lie 0.2 s on either side of the timer, which leaves room for frame steps.
  StepTo(start + AdNetworksManagerConts::kBannerDelaySeconds - 0.2);
  EXPECT_EQ(BannerRequests(), c.beforeTimer);
  StepTo(start + AdNetworksManagerConts::kBannerDelaySeconds + 0.2);
  EXPECT_EQ(BannerRequests(), c.afterTimer);
  if (c.remote && !updateFirst) {
    ASSERT_FALSE(FirebaseRemoteConfigController::IsUpdated()) << "the update comes after the timer";
    StepUntilRemoteUpdated();
  }
  StepSeconds(1);
  EXPECT_EQ(BannerRequests(), c.afterUpdate);
  EXPECT_TRUE(manager_->IsBannerShowing());
}

// An early update uses up the timer, so the total stays at 1, while a late one asks again after
// the timer and makes it 2. The names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompanionTest,
    ::testing::Values(
        CompanionCase{"NoRemoteUpdate", nullptr, 0, 1, 1},
        CompanionCase{"UpdateFirst", R"({"remoteConfig": {"values": {}, "delaySeconds": 0.3}})", 1, 1, 1},
        CompanionCase{"UpdateAfterTheTimer", R"({"remoteConfig": {"values": {}, "delaySeconds": 4}})", 0, 1, 2}),
    [](const ::testing::TestParamInfo<CompanionCase>& param) { return std::string(param.param.name); });

}  // namespace
