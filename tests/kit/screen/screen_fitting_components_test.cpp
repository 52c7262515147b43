// The screen-fitting components on a world: the safe-area panel, the safe-zone element, the
// camera widening for narrow screens, the tablet shrink, the sprite fill and the banner lift.
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene_manager.h"
#include "kit/kit_test.h"
#include "kit/screen/banner_overlay.h"
#include "kit/screen/mover.h"
#include "kit/screen/safe_area_adjust.h"
#include "kit/screen/safe_area_panel.h"
#include "kit/screen/safe_zone_mover.h"
#include "kit/screen/scale_for_tablet.h"
#include "kit/screen/scale_to_screen_size.h"
#include "kit/screen/screen_scaler.h"
#include "kit/screen_shapes.h"

namespace {

using engine::GameObject;
using engine::Rect;
using NimboKit::SafeAreaAdjust;

// Every test starts on the plain phone and leaves the engine's screen as it found it.
class ScreenFittingComponents : public kit_test::KitTest {
 protected:
  ScreenFittingComponents() { Use(NimboKit::kPhoneScreen); }
  ~ScreenFittingComponents() override {
    NimboKit::UseScreenShape({"", 540, 960, {}, 0, "Desktop"});
    // The tablet verdict is remembered, so each change of shape has to drop it or the next test
    // would be judged by this one's screen.
    NimboKit::ScaleForTablet::ForgetTablet();
    // The banner height is shared state too; a leftover strip of 150 would push up the panels of
    // later tests.
    NimboKit::BannerOverlay::SetBannerHeight(0);
  }
  static void Use(const NimboKit::ScreenShape& shape) {
    NimboKit::UseScreenShape(shape);
    NimboKit::ScaleForTablet::ForgetTablet();
  }
  GameObject* Canvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    return canvas;
  }
  // A full-screen panel with a SafeAreaAdjust, started by one frame.
  engine::UIElement* StartedPanel(GameObject* canvas, const char* name = "Panel") {
    GameObject* object = GameObject::Create(name, &canvas->transform());
    auto* rect = object->AddComponent<engine::UIElement>();
    // A size no fitted panel has, so a test can tell whether the component has replaced it.
    rect->size = {1, 1};
    object->AddComponent<SafeAreaAdjust>();
    world_.Step();
    return rect;
  }
  // Pixels of the screen from the panel's top edge down to the screen's top edge, and from
  // its bottom edge to the screen's bottom edge.
  static float TopGap(const engine::UIElement& panel) {
    Rect r = panel.CanvasRect();
    // Rectangles and screen points both count y upwards, so y + height is the top edge, and its
    // distance from the screen's top is the screen height minus its pixel position. Both gaps are
    // in pixels, whereas panel sizes are in canvas units.
    return static_cast<float>(engine::Screen::height()) - engine::CanvasToScreen({0, r.y + r.height}).y;
  }
  static float BottomGap(const engine::UIElement& panel) {
    return engine::CanvasToScreen({0, panel.CanvasRect().y}).y;
  }
};

TEST_F(ScreenFittingComponents, SafeAreaPanelKeepsTheNotchAtTheTopAndTheBarAtTheBottom) {
  // The shape is changed before the panel exists, so its first frame already sees the notch.
  Use(NimboKit::kNotchPhoneScreen);
  engine::UIElement* panel = StartedPanel(Canvas());
  EXPECT_NEAR(TopGap(*panel), 132, 0.01) << "the notch's margin at the top edge";
  EXPECT_NEAR(BottomGap(*panel), 48, 0.01) << "the gesture bar's margin at the bottom edge";
  EXPECT_NEAR(panel->CanvasRect().width, 540, 0.01);
  EXPECT_TRUE(panel->gameObject()->GetComponent<SafeAreaAdjust>()->isSafeAreaApplied);
}

TEST_F(ScreenFittingComponents, SafeAreaPanelFollowsAResizedWindowAndTheBanner) {
  engine::UIElement* panel = StartedPanel(Canvas());
  EXPECT_NEAR(TopGap(*panel), 0, 0.01);
  // The desktop window is dragged to a tall phone's shape with a notch.
  engine::Screen::SetSize(1080, 2340);
  engine::Screen::SetSafeAreaInsets({.top = 132, .bottom = 48});
  // The panel has already been fitted for the old screen; a single frame is enough for it to
  // notice the new size and insets.
  world_.Step();
  EXPECT_NEAR(TopGap(*panel), 132, 0.01);
  EXPECT_NEAR(BottomGap(*panel), 48, 0.01);
  // The strip of 150 pixels is taller than the bar's 48 and replaces it; the two are not added up
  // to 198.
  NimboKit::BannerOverlay::SetBannerHeight(150);
  world_.Step();
  EXPECT_NEAR(BottomGap(*panel), 150, 0.01) << "the banner strip is kept clear";
}

TEST_F(ScreenFittingComponents, SafeAreaPanelAppliesOnceUnlessForced) {
  Use(NimboKit::kNotchPhoneScreen);
  engine::UIElement* panel = StartedPanel(Canvas());
  auto* adjust = panel->gameObject()->GetComponent<SafeAreaAdjust>();
  // Overwrites the fitted size so that the next two calls can be told apart: the plain one leaves
  // 10, the forced one brings back the canvas width of 540.
  panel->size = {10, 10};
  adjust->ApplySafeArea();
  EXPECT_EQ(panel->size.x, 10) << "a second request changes nothing";
  adjust->ApplySafeArea(true);
  EXPECT_NEAR(panel->size.x, 540, 0.01);
}

TEST_F(ScreenFittingComponents, SafeAreaPanelWaitsForAMeasuredScreen) {
  // Far too small to be a real screen, so the panel must hold back and keep its authored size of
  // 1.
  engine::Screen::SetSize(50, 50);
  engine::UIElement* panel = StartedPanel(Canvas());
  EXPECT_EQ(panel->size.x, 1) << "not measured yet";
  engine::Screen::SetSize(1080, 1920);
  // The panel goes on trying after its first frame, so it is fitted soon after a usable size
  // arrives.
  world_.StepFrames(2);
  EXPECT_NEAR(panel->size.x, 540, 0.01);
}

TEST_F(ScreenFittingComponents, SafeAreaPanelsWithoutCanvasOrRectangle) {
  // No canvas above: stays as authored and triggers no others.
  GameObject* loose = GameObject::Create("Loose");
  auto* looseRect = loose->AddComponent<engine::UIElement>();
  looseRect->size = {7, 7};
  // Asks to fit the other panels as well, which must come to nothing because this one has no
  // canvas.
  loose->AddComponent<SafeAreaAdjust>()->isTriggerOthers = true;
  GameObject* canvas = Canvas();
  GameObject* waiting = GameObject::Create("Waiting", &canvas->transform());
  waiting->AddComponent<engine::UIElement>()->size = {3, 3};
  // It does not fit itself, so only a trigger from another panel could change its size; staying at
  // 3 shows that the loose one sent none.
  waiting->AddComponent<SafeAreaAdjust>()->isDoNotAdjustSelf = true;
  // No rectangle of its own: a log line.
  GameObject* bare = GameObject::Create("Bare", &canvas->transform());
  bare->AddComponent<SafeAreaAdjust>();
  world_.Step();
  EXPECT_EQ(looseRect->size.x, 7);
  EXPECT_EQ(waiting->GetComponent<engine::UIElement>()->size.x, 3);
  EXPECT_EQ(CountLines("###Can't adjust canvas on Bare"), 1u);
}

TEST_F(ScreenFittingComponents, TriggerOthersReachesInactivePanelsAndSkipsThoseWithoutCanvas) {
  GameObject* canvas = Canvas();
  GameObject* hidden = GameObject::Create("Hidden", &canvas->transform());
  hidden->AddComponent<engine::UIElement>()->size = {3, 3};
  hidden->AddComponent<SafeAreaAdjust>();
  // Switched off before its first frame, so it never starts by itself and only the trigger can
  // bring it to 540.
  hidden->SetActive(false);
  GameObject* loose = GameObject::Create("Loose");
  loose->AddComponent<engine::UIElement>()->size = {7, 7};
  // The trigger goes past this panel for want of a canvas, which leaves it at 7 with no rectangle
  // to fit it to.
  loose->AddComponent<SafeAreaAdjust>()->isDoNotAdjustSelf = true;
  GameObject* trigger = GameObject::Create("Trigger", &canvas->transform());
  trigger->AddComponent<engine::UIElement>();
  trigger->AddComponent<SafeAreaAdjust>()->isTriggerOthers = true;
  world_.Step();
  EXPECT_NEAR(hidden->GetComponent<engine::UIElement>()->size.x, 540, 0.01);
  EXPECT_EQ(loose->GetComponent<engine::UIElement>()->size.x, 7);
}

TEST_F(ScreenFittingComponents, SafeAreaPanelHelperIsRightFromTheFirstDrawing) {
  Use(NimboKit::kNotchPhoneScreen);
  // No frame is stepped in this test, so the margins must be in place when the helper returns.
  GameObject* panel = NimboKit::AddSafeAreaPanel(Canvas()->transform());
  auto* rect = panel->GetComponent<engine::UIElement>();
  EXPECT_FALSE(rect->raycastTarget) << "takes no taps from what lies under it";
  EXPECT_NEAR(TopGap(*rect), 132, 0.01);
}

TEST_F(ScreenFittingComponents, TopElementMovesBelowTheNotchOnce) {
  Use(NimboKit::kNotchPhoneScreen);
  GameObject* canvas = Canvas();
  GameObject* bar = GameObject::Create("Bar", &canvas->transform());
  bar->transform().localPosition.y = 500;
  bar->AddComponent<engine::UIElement>();
  auto* mover = bar->AddComponent<NimboKit::SafeZoneMover>();
  // Makes the mover shift the element down by the notch, 132 pixels or 66 canvas units, and keep
  // its size.
  mover->anchoredTop = true;
  world_.Step();
  EXPECT_NEAR(bar->transform().localPosition.y, 500 - 66, 0.01);
  world_.StepFrames(60 * 4);  // the late alignments find it moved already
  EXPECT_NEAR(bar->transform().localPosition.y, 500 - 66, 0.01);
  // Takes effect without a frame and adds to the notch's shift: y goes from 434 to 424, not down
  // by another 76.
  mover->SetOffset(10);
  EXPECT_NEAR(bar->transform().localPosition.y, 500 - 76, 0.01);
}

TEST_F(ScreenFittingComponents, SafeZoneElementCoversTheSafeArea) {
  Use(NimboKit::kNotchPhoneScreen);
  GameObject* canvas = Canvas();
  GameObject* zone = GameObject::Create("Zone", &canvas->transform());
  auto* rect = zone->AddComponent<engine::UIElement>();
  // With anchoredTop left alone, the mover fits the whole element between both margins instead of
  // shifting it.
  zone->AddComponent<NimboKit::SafeZoneMover>();
  world_.Step();
  EXPECT_NEAR(TopGap(*rect), 132, 0.01);
  EXPECT_NEAR(BottomGap(*rect), 48, 0.01);
}

TEST_F(ScreenFittingComponents, NarrowScreensWidenEachCameraOnce) {
  // The aspect is 1080 / 2400 = 0.45 against 0.5625 for 9:16, so a camera of size 5 grows by
  // 0.5625 / 0.45 = 1.25 to 6.25.
  engine::Screen::SetSize(1080, 2400);
  auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  auto* ignored = GameObject::Create("Ignored Camera")->AddComponent<engine::Camera>();
  // The marker sits on the camera's own object and is added before the step in which the scaler
  // starts.
  ignored->gameObject()->AddComponent<NimboKit::ScreenScalerIgnore>();
  auto* scaler = GameObject::Create("ScreenScaler")->AddComponent<NimboKit::ScreenScaler>();
  // The first scaler stays the instance; the second one's object is removed within the step.
  GameObject::Create("ScreenScaler 2")->AddComponent<NimboKit::ScreenScaler>();
  world_.Step();
  EXPECT_EQ(NimboKit::ScreenScaler::instance(), scaler);
  EXPECT_EQ(GameObject::Find("ScreenScaler 2"), nullptr) << "one per run";
  EXPECT_FLOAT_EQ(camera->orthographicSize, 6.25f);
  EXPECT_FLOAT_EQ(ignored->orthographicSize, 5);
  // Widening the same camera again would give 6.25 * 1.25 = 7.8125.
  scaler->ScaleAll();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 6.25f) << "adapted at most once";
  GameObject::Destroy(scaler->gameObject());
  world_.Step();
  EXPECT_EQ(NimboKit::ScreenScaler::instance(), nullptr);
}

TEST_F(ScreenFittingComponents, TabletsShrinkMarkedObjects) {
  // The last two shapes differ only in density: 400 dots per inch counts as a phone, 160 as a
  // tablet.
  const struct {
    NimboKit::ScreenShape shape;
    float scale;
  } cases[] = {
      {NimboKit::kPhoneScreen, 1},
      {NimboKit::kNotchPhoneScreen, 1},
      {NimboKit::kTabletScreen, 0.75f},
      {{"dense 16:9", 1920, 1080, {}, 400, ""}, 1},
      {{"low-density 16:9", 1920, 1080, {}, 160, ""}, 0.75f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape.name));
    // Also drops the remembered verdict; otherwise the first shape would decide for the whole
    // table.
    Use(c.shape);
    GameObject* object = GameObject::Create("Panel");
    // Set before the component is added, because the shrink happens right then, without a frame.
    // It multiplies the authored scale: on a tablet 2 becomes 1.5.
    object->transform().localScale = {2, 2, 2};
    object->AddComponent<NimboKit::ScaleForTablet>();
    EXPECT_FLOAT_EQ(object->transform().localScale.x, 2 * c.scale);
    EXPECT_FLOAT_EQ(object->transform().localScale.z, 2 * c.scale);
  }
}

TEST_F(ScreenFittingComponents, SpriteStretchesOverTheCameraView) {
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->orthographicSize = 5;
  GameObject* back = GameObject::Create("Back");
  // The fill replaces this scale and does not multiply it; z ends at 1.
  back->transform().localScale = {3, 3, 3};
  back->AddComponent<engine::SpriteRenderer>()->size = {2, 4};
  back->AddComponent<NimboKit::ScaleToScreenSize>();
  world_.Step();
  // The view is twice the orthographic size high, 10 units, and 10 * 0.5625 = 5.625 wide, so a
  // sprite 2 wide needs 2.8125 and one 4 high needs 2.5.
  EXPECT_FLOAT_EQ(back->transform().localScale.x, 10 * 1080.0f / 1920 / 2);
  EXPECT_FLOAT_EQ(back->transform().localScale.y, 2.5f);
  EXPECT_FLOAT_EQ(back->transform().localScale.z, 1);
}

TEST_F(ScreenFittingComponents, MoverLiftsAnElementAboveTheBanner) {
  engine::Screen::SetSize(540, 960);  // the canvas as large as the screen
  NimboKit::BannerOverlay::SetBannerHeight(150);
  GameObject* canvas = Canvas();
  GameObject* strip = GameObject::Create("Strip", &canvas->transform());
  auto* rect = strip->AddComponent<engine::UIElement>();
  rect->size = {200, 80};
  strip->AddComponent<NimboKit::Mover>();
  // The first frame only starts the mover; it places the strip in the next one.
  world_.Step();
  EXPECT_EQ(rect->size.x, 200) << "placed a frame later";
  world_.Step();
  // The canvas has its origin at the centre, so its bottom edge is at -480. The lift of 185 is the
  // banner's 150 plus 35, with one pixel to a canvas unit.
  EXPECT_NEAR(rect->CanvasRect().y, -480 + 185, 0.01);
  EXPECT_NEAR(rect->size.x, 540, 0.01) << "across the whole width";
  EXPECT_NEAR(rect->size.y, 80, 0.01);
}

}  // namespace
