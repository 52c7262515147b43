// The arithmetic of fitting the interface to phone and tablet screens.
#include "kit/screen/screen_fitting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace NimboKit::screen_fitting;
using engine::ScreenOrientation;

// A screen of that size whose safe area leaves the given margins.
ScreenFacts Screen(float width, float height, engine::ScreenInsets margins = {}, std::string_view model = "",
                   ScreenOrientation orientation = ScreenOrientation::Portrait) {
  ScreenFacts facts;
  facts.width = width;
  facts.height = height;
  // The rectangle starts at its lower left corner, so the bottom margin is its y and the top
  // margin only shortens its height. For 1080 x 2340 with 132 above and 48 below, y is 48 and the
  // height 2160.
  facts.safeArea = {margins.left, margins.bottom, width - margins.left - margins.right,
                    height - margins.bottom - margins.top};
  facts.orientation = orientation;
  facts.deviceModel = model;
  return facts;
}

// Both tests must pass: the longer side over the shorter stays below the limit, and the density is
// low. The 16:9 rows show each half, as 300 dots per inch gives a tablet and 330 does not.
TEST(ScreenFitting, TabletsAreTabletShapedScreensOfLowDensity) {
  const struct {
    float width, height, dpi;
    bool tabletShaped, tablet;
  } cases[] = {
      {1920, 1080, 300, true, true},    // 16:9 sits just below the limit of 1.778
      {1920, 1080, 330, true, false},   // dense enough for a phone
      {1080, 1920, 420, true, false},   // the same shape upright
      {1536, 2048, 264, true, true},    // 3:4
      {1080, 2340, 200, false, false},  // tall phones are never tablets
      {2400, 1080, 100, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " + std::to_string(c.dpi));
    ScreenFacts screen = Screen(c.width, c.height);
    // Set separately, since the helper takes no density.
    screen.dpi = c.dpi;
    EXPECT_EQ(IsTabletShaped(c.width, c.height), c.tabletShaped);
    EXPECT_EQ(IsTablet(screen), c.tablet);
  }
}

TEST(ScreenFitting, CutOutEstimatesForScreensThatReportNone) {
  const struct {
    float width, height, panelEstimate, zoneEstimate;
  } cases[] = {
      {2400, 1080, 96, 84.48f},                          // 4% and 3.52% of the longer side
      {1080, 2400, 96, 84.48f},                          // upright alike
      {2340, 1080, 93.6f, 82.368f}, {1920, 1080, 0, 0},  // tablet-shaped; the quotient 1920 / 1080 is 1
      {2048, 1536, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    // The panel and the zone use different shares of the longer side: for 2400 they are 2400 *
    // 0.04 = 96 and 2400 * 0.0352 = 84.48.
    EXPECT_FLOAT_EQ(SafeAreaEstimate(c.width, c.height), c.panelEstimate);
    EXPECT_FLOAT_EQ(SafeZoneEstimate(c.width, c.height), c.zoneEstimate);
  }
}

TEST(ScreenFitting, NewerPhonesGetALargerTopMargin) {
  // The number must follow "iPhone" directly and run up to the comma or the end. From 15 on the
  // factor is 1.25; a space, a trailing letter or a missing number falls back to 1, as does
  // another maker's model.
  const struct {
    const char* model;
    float factor;
  } cases[] = {
      {"iPhone15,2", 1.25f}, {"iPhone16,1", 1.25f}, {"iPhone15", 1.25f}, {"iPhone14,7", 1},
      {"iPhone10,3", 1},     {"Pixel 7", 1},        {"SM-G991B", 1},     {"", 1},
      {"iPhone", 1},         {"iPhone15a,2", 1},    {"iPhone 15,2", 1},  {"Desktop", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    EXPECT_FLOAT_EQ(ModelTopFactor(c.model), c.factor);
  }
}

// The margin at the top edge (the notch) feeds the panel's top offset and the one at the
// bottom edge (the gesture bar) its bottom offset, never the other way round.
TEST(ScreenFitting, SafeAreaPanelOffsetsKeepTopAndBottomApart) {
  // Margins are given in pixels and offsets expected in canvas units, so 132 on a canvas half the
  // screen's size becomes 66. Top and right are negative because they pull the edge inwards
  // against the axis. The banner's 150 beats the bar's 48 and gives 75; the newer phone has 132 *
  // 1.25 = 165 pixels, thus 82.5. With no top margin reported, the estimate steps in, even in
  // landscape: 2340 * 0.04 = 93.6 pixels.
  const struct {
    const char* name;
    ScreenFacts screen;
    engine::Vector2 canvas;
    float banner;
    SafeOffsets expected;
  } cases[] = {
      {"notch and gesture bar",
       Screen(1080, 2340, {.top = 132, .bottom = 48}),
       {540, 1170},
       0,
       {.top = -66, .bottom = 24, .left = 0, .right = 0}},
      {"a banner taller than the bar",
       Screen(1080, 2340, {.top = 132, .bottom = 48}),
       {540, 1170},
       150,
       {.top = -66, .bottom = 75, .left = 0, .right = 0}},
      {"a newer phone's notch",
       Screen(1080, 2340, {.top = 132, .bottom = 48}, "iPhone15,2"),
       {540, 1170},
       0,
       {.top = -82.5f, .bottom = 24, .left = 0, .right = 0}},
      {"a tall screen reporting nothing",
       Screen(1080, 2400),
       {540, 1200},
       0,
       {.top = -48, .bottom = 0, .left = 0, .right = 0}},
      {"a 9:16 screen reporting nothing", Screen(1080, 1920), {540, 960}, 0, {}},
      {"landscape with side cut-outs",
       Screen(2340, 1080, {.bottom = 40, .left = 120, .right = 60}),
       {2080, 960},
       0,
       {.top = -93.6f * 960 / 1080,
        .bottom = 40 * 960.0f / 1080,
        .left = 120 * 2080.0f / 2340,
        .right = -60 * 2080.0f / 2340}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The canvas is passed in its own units but the banner in screen pixels, like the margins.
    SafeOffsets offsets = SafeAreaOffsets(c.screen, c.canvas, c.banner);
    EXPECT_FLOAT_EQ(offsets.top, c.expected.top);
    EXPECT_FLOAT_EQ(offsets.bottom, c.expected.bottom);
    EXPECT_FLOAT_EQ(offsets.left, c.expected.left);
    EXPECT_FLOAT_EQ(offsets.right, c.expected.right);
  }
}

TEST(ScreenFitting, SafeZoneOfAReportedNotch) {
  SafeZone zone = SafeZoneOf(Screen(1080, 2340, {.top = 132, .bottom = 48}), {540, 1170});
  EXPECT_FLOAT_EQ(zone.screenToRect, 0.5f);
  // Both margins come off the height before it is scaled: 2340 - 132 - 48 = 2160 pixels, or 1080
  // units.
  EXPECT_FLOAT_EQ(zone.height, (2340 - 180) * 0.5f);
  EXPECT_FLOAT_EQ(zone.width, 540);
  // Zone offsets are plain distances, so the top one is positive here, unlike the panel's.
  EXPECT_FLOAT_EQ(zone.offsetTop, 66);
  EXPECT_FLOAT_EQ(zone.offsetBot, 24);
  EXPECT_FLOAT_EQ(zone.offsetLeft, 0);
  EXPECT_FLOAT_EQ(zone.offsetRight, 0);
}

// A tall screen that reports no cut-out loses the estimate on the side its orientation
// puts the cut-out on; an offset left at zero there becomes the estimate in pixels.
TEST(ScreenFitting, SafeZoneGuessesTheCutOutByOrientation) {
  // 3.52% of the longer side, 2400, which all four cases share.
  const float e = 84.48f;
  // The upright cases use a canvas at half the screen's size, so the height loses 84.48 / 2 =
  // 42.24 and comes to 1157.76. In the landscape cases canvas and screen are equally large, and
  // the width loses the full 84.48.
  const struct {
    const char* name;
    ScreenFacts screen;
    engine::Vector2 canvas;
    SafeZone expected;
  } cases[] = {
      {"portrait",
       Screen(1080, 2400),
       {540, 1200},
       {.height = 1200 - e / 2,
        .width = 540,
        .offsetTop = e / 2,
        .offsetBot = 0,
        .offsetLeft = 0,
        .offsetRight = 0}},
      {"upside down",
       Screen(1080, 2400, {}, "", ScreenOrientation::PortraitUpsideDown),
       {540, 1200},
       {.height = 1200 - e / 2,
        .width = 540,
        .offsetTop = e / 2,
        .offsetBot = e,
        .offsetLeft = 0,
        .offsetRight = 0}},
      {"landscape left",
       Screen(2400, 1080, {}, "", ScreenOrientation::LandscapeLeft),
       {2400, 1080},
       {.height = 1080,
        .width = 2400 - e,
        .offsetTop = 0,
        .offsetBot = 0,
        .offsetLeft = e,
        .offsetRight = e}},
      {"landscape right",
       Screen(2400, 1080, {}, "", ScreenOrientation::LandscapeRight),
       {2400, 1080},
       {.height = 1080,
        .width = 2400 - e,
        .offsetTop = 0,
        .offsetBot = 0,
        .offsetLeft = 0,
        .offsetRight = e}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SafeZone zone = SafeZoneOf(c.screen, c.canvas);
    EXPECT_FLOAT_EQ(zone.estimate, e);
    EXPECT_FLOAT_EQ(zone.height, c.expected.height);
    EXPECT_FLOAT_EQ(zone.width, c.expected.width);
    // An absolute tolerance suits the offsets expected to be zero, where EXPECT_FLOAT_EQ would
    // accept next to nothing but zero itself.
    EXPECT_NEAR(zone.offsetTop, c.expected.offsetTop, 1e-3);
    EXPECT_NEAR(zone.offsetBot, c.expected.offsetBot, 1e-3);
    EXPECT_NEAR(zone.offsetLeft, c.expected.offsetLeft, 1e-3);
    EXPECT_NEAR(zone.offsetRight, c.expected.offsetRight, 1e-3);
  }
}

TEST(ScreenFitting, NarrowScreensWidenTheCameraAndLeanTheCanvasToWidth) {
  // The limit is 0.5625, that is 9:16. At 0.45 the camera grows by 0.5625 / 0.45 = 1.25, from 5 to
  // 6.25, while the match factor shrinks by the inverse, from 1 to 0.8.
  const struct {
    float aspect, cameraSize, matchFactor;
  } cases[] = {
      {1080.0f / 2400, 6.25f, 0.8f},  // 0.45
      {0.5625f, 5, 1},                // 9:16 stays
      {0.75f, 5, 1},                  // wider screens stay
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aspect);
    EXPECT_FLOAT_EQ(NarrowScreenCameraSize(5, c.aspect), c.cameraSize);
    EXPECT_FLOAT_EQ(NarrowScreenMatchFactor(1, c.aspect), c.matchFactor);
  }
}

TEST(ScreenFitting, SpriteFillAndBannerLift) {
  // The camera size is half the view's height, so 5 gives a view 10 high and 5.625 wide; each side
  // is then divided by the sprite's own.
  engine::Vector2 fill = ScreenFillScale({2, 4}, 5, 1080, 1920);
  EXPECT_FLOAT_EQ(fill.x, 10 * 0.5625f / 2);
  EXPECT_FLOAT_EQ(fill.y, 10.0f / 4);
  EXPECT_FLOAT_EQ(LiftAboveBanner(150, 35, 1, 1), 185);
  // Banner and margin are added in pixels and then divided by the ratio: (150 + 35) / 2 = 92.5.
  EXPECT_FLOAT_EQ(LiftAboveBanner(150, 35, 2, 2), 92.5f);
  // The margin remains without a banner: 35 / 2 = 17.5, where the smaller ratio would give about
  // 23.3.
  EXPECT_FLOAT_EQ(LiftAboveBanner(0, 35, 2, 1.5f), 17.5f) << "the larger ratio decides";
}

}  // namespace
