// The interface layer: canvas units to pixels, fills, rounded corners, text and ordering.
#include <gtest/gtest.h>

#include <algorithm>

#include "render_test_scene.h"

namespace frontend_test {
namespace {

using engine::Color;
using engine::FillMethod;
using engine::Vector2;

// Adds nothing to RenderTest but a suite name. A test builds its scene, calls Draw and only then
// reads pixels. Draw without a size goes with pixel numbers for a 540 x 960 screen, where canvas
// point (0, 0) is pixel (270, 480) and canvas y runs up while pixel y runs down.
class UiDrawing : public RenderTest {};

TEST_F(UiDrawing, CanvasUnitsFitTheScreen) {
  // The scale is the smaller of width / 540 and height / 960, and the canvas origin stays in the
  // middle of the screen. For 270 x 960 that is min(0.5, 1) = 0.5, so canvas (100, 200) lands at
  // 135 + 50 = 185 across and 480 - 100 = 380 down.
  const struct {
    const char* name;
    int width, height;
    float centerX, centerY;  // of an image at canvas (100, 200)
    float scale;             // pixels per canvas unit
  } cases[] = {
      {"reference screen", 540, 960, 370, 280, 1},
      {"twice as big", 1080, 1920, 740, 560, 2},
      {"wide: the height decides", 1080, 960, 640, 280, 1},
      {"tall: the width decides", 270, 960, 185, 380, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* canvas = AddCanvas();
    AddImage(*canvas, {100, 200}, {60, 40}, kGreen);
    Draw(c.width, c.height);
    // Half the 60 x 40 image in pixels. The probes at 0.8 of it must be inside and those at 1.3
    // outside, which pins the size as well as the place: at scale 1 green is still seen 24 pixels
    // right of the centre and black 39 pixels right.
    float halfW = 30 * c.scale, halfH = 20 * c.scale;
    EXPECT_TRUE(ColorNear(Pixel(c.centerX, c.centerY), kGreen));
    EXPECT_TRUE(ColorNear(Pixel(c.centerX - 0.8f * halfW, c.centerY + 0.8f * halfH), kGreen));
    EXPECT_TRUE(ColorNear(Pixel(c.centerX + 1.3f * halfW, c.centerY), kBlack));
    EXPECT_TRUE(ColorNear(Pixel(c.centerX, c.centerY - 1.3f * halfH), kBlack));
    // The canvas has to go before the next case, or its image would still be there when the next
    // size is drawn.
    engine::GameObject::Destroy(canvas->gameObject());
    engine::World::Current().Step();
  }
}

TEST_F(UiDrawing, FillAmountShowsPartOfTheImage) {
  // Sample points as fractions of the image rectangle, x to the right and y up.
  struct Sample {
    float x, y;
    bool filled;
  };
  // The radial cases sweep from six o'clock towards nine. A quarter therefore covers the lower
  // left, probed on both sides of its diagonal, and three quarters leave just the lower right
  // black. With no fill method even an amount of 0 shows the whole image.
  const struct {
    const char* name;
    FillMethod method;
    float amount;
    std::vector<Sample> samples;
  } cases[] = {
      {"no fill method ignores the amount", FillMethod::None, 0, {{0.5f, 0.5f, true}, {0.9f, 0.9f, true}}},
      {"horizontal half: the left",
       FillMethod::Horizontal,
       0.5f,
       {{0.25f, 0.5f, true}, {0.75f, 0.5f, false}}},
      {"vertical half: the bottom", FillMethod::Vertical, 0.5f, {{0.5f, 0.25f, true}, {0.5f, 0.75f, false}}},
      {"vertical full", FillMethod::Vertical, 1, {{0.5f, 0.1f, true}, {0.5f, 0.9f, true}}},
      {"horizontal empty", FillMethod::Horizontal, 0, {{0.1f, 0.5f, false}, {0.9f, 0.5f, false}}},
      {"radial quarter: from the bottom, clockwise",
       FillMethod::Radial360,
       0.25f,
       {{0.2f, 0.3f, true}, {0.3f, 0.2f, true}, {0.25f, 0.75f, false}, {0.75f, 0.25f, false}}},
      {"radial three quarters",
       FillMethod::Radial360,
       0.75f,
       {{0.25f, 0.75f, true}, {0.75f, 0.75f, true}, {0.75f, 0.2f, false}, {0.25f, 0.25f, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* canvas = AddCanvas();
    auto* image = AddImage(*canvas, {0, 0}, {200, 200}, kGreen);
    image->fillMethod = c.method;
    image->fillAmount = c.amount;
    Draw();
    // Samples count y from the bottom edge, pixel 580, so it is subtracted: (0.25, 0.75) reads
    // pixel (220, 430).
    for (const Sample& sample : c.samples) {
      // The image spans pixels 170..370 across and 380..580 down.
      float x = 170 + 200 * sample.x, y = 580 - 200 * sample.y;
      EXPECT_TRUE(ColorNear(Pixel(x, y), sample.filled ? kGreen : kBlack))
          << "at " << sample.x << ", " << sample.y;
    }
    // A full green image left over from one case would show through the part that the next case
    // expects to be black.
    engine::GameObject::Destroy(canvas->gameObject());
    engine::World::Current().Step();
  }
}

TEST_F(UiDrawing, PicturesFillAndTintToo) {
  auto* canvas = AddCanvas();
  auto* image = AddImage(*canvas, {0, 0}, {200, 100}, {0, 1, 0, 1});
  // With a picture set, the image colour acts as a tint, so white comes out green. The half fill
  // ends at pixel 270 of 170..370, between the two probes at 200 and 340.
  image->sprite = "Pictures/Test/white";
  image->fillMethod = FillMethod::Horizontal;
  image->fillAmount = 0.5f;
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(200, 480), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(340, 480), kBlack));
}

TEST_F(UiDrawing, RoundedCornersLeaveTheCornersOut) {
  auto* canvas = AddCanvas();
  // The top left arc is centred at (200, 460). Pixel (172, 432) is 28 away both ways, about 39.6
  // in all and beyond the radius of 30, so it stays black. The edge probes sit on the straight
  // stretches between the arcs, where the fill must still reach the rim.
  AddImage(*canvas, {0, 0}, {200, 100}, kGreen)->cornerRadius = 30;
  Draw();
  // The rectangle spans 170..370 across and 430..530 down.
  EXPECT_TRUE(ColorNear(Pixel(172, 432), kBlack)) << "top left corner";
  EXPECT_TRUE(ColorNear(Pixel(367, 527), kBlack)) << "bottom right corner";
  EXPECT_TRUE(ColorNear(Pixel(171, 480), kGreen)) << "middle of the left edge";
  EXPECT_TRUE(ColorNear(Pixel(270, 431), kGreen)) << "middle of the top edge";
  EXPECT_TRUE(ColorNear(Pixel(270, 480), kGreen)) << "centre";
}

TEST_F(UiDrawing, LaterCanvasesAndLaterSiblingsDrawOnTop) {
  // The canvas with the higher order is made first, so creation order alone would put blue on top
  // and fail the test.
  auto* front = AddCanvas(5);
  AddImage(*front, {0, 0}, {100, 100}, kRed);
  auto* back = AddCanvas(1);
  AddImage(*back, {0, 0}, {100, 100}, kBlue);
  // Same place and same canvas as the next image, so the order of adding is all that can decide
  // between them. Canvas y 200 is pixel row 280.
  AddImage(*back, {0, 200}, {100, 100}, kBlue);
  AddImage(*back, {0, 200}, {100, 100}, kGreen);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(270, 480), kRed)) << "higher sorting order wins";
  EXPECT_TRUE(ColorNear(Pixel(270, 280), kGreen)) << "later sibling wins";
}

TEST_F(UiDrawing, UiLiesOverTheWorld) {
  AddSprite("Pictures/Test/red", {0, 0}, {3, 3});
  auto* canvas = AddCanvas();
  AddImage(*canvas, {0, 0}, {50, 50}, kBlue);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(270, 480), kBlue));
  // The image ends 25 pixels from the centre, so 60 pixels out the sprite must show again. This
  // proves that the sprite was drawn at all and not merely missing under the image.
  EXPECT_TRUE(ColorNear(Pixel(270 + 60, 480), kRed));
}

// The extent of the lit pixels of a drawing.
struct Extent {
  // The start values are inside out so that the first pixel replaces all four. With no pixels they
  // stay that way, so callers check count before they trust the bounds.
  int left = 100000, right = -1, top = 100000, bottom = -1;
  size_t count = 0;
};
// Both ends are inclusive pixel positions, so bottom - top is one less than the number of rows
// spanned.
Extent ExtentOf(const std::vector<std::pair<int, int>>& pixels) {
  Extent extent;
  for (auto [x, y] : pixels) {
    extent.left = std::min(extent.left, x);
    extent.right = std::max(extent.right, x);
    extent.top = std::min(extent.top, y);
    extent.bottom = std::max(extent.bottom, y);
  }
  extent.count = pixels.size();
  return extent;
}

TEST_F(UiDrawing, TextIsAlignedInsideItsRectangle) {
  const struct {
    const char* name;
    engine::TextAlignment alignment;
  } cases[] = {{"left", engine::TextAlignment::Left},
               {"centre", engine::TextAlignment::Center},
               {"right", engine::TextAlignment::Right}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* canvas = AddCanvas();
    auto* text = AddText(*canvas, "Hello", {400, 100}, 40);
    text->alignment = c.alignment;
    Draw();
    // The rectangle spans 70..470 across and 430..530 down.
    Extent inside = ExtentOf(LitPixels(70, 430, 470, 530));
    // Stops the test here when too little is drawn, since the bounds checked below would then mean
    // nothing.
    ASSERT_GT(inside.count, 200u) << "the text is drawn";
    // The whole screen holds as many lit pixels as the rectangle does, so none can lie outside it.
    EXPECT_EQ(LitPixels(0, 0, 540, 960).size(), inside.count) << "nothing outside the rectangle";
    EXPECT_NEAR((inside.top + inside.bottom) / 2.0, 480, 8) << "centred down";
    double middle = (inside.left + inside.right) / 2.0;
    // The slack of 6 to 8 pixels leaves room for the blank margin beside a glyph and for rounding.
    // Left aligned text must begin before column 78, and right aligned text must reach past column
    // 462.
    switch (c.alignment) {
      case engine::TextAlignment::Left:
        EXPECT_LT(inside.left, 70 + 8);
        break;
      case engine::TextAlignment::Right:
        EXPECT_GT(inside.right, 470 - 8);
        break;
      case engine::TextAlignment::Center:
        EXPECT_NEAR(middle, 270, 6);
        break;
    }
    engine::GameObject::Destroy(canvas->gameObject());
    engine::World::Current().Step();
  }
}

TEST_F(UiDrawing, TextSizeColourAndOutline) {
  auto* canvas = AddCanvas();
  auto* small = AddText(*canvas, "Hi", {400, 120}, 30);
  small->transform().localPosition = {0, 200, 0};
  small->color = kRed;
  auto* large = AddText(*canvas, "Hi", {400, 120}, 60);
  large->transform().localPosition = {0, -200, 0};
  large->color = kRed;
  large->outlineColor = kBlue;
  Draw();
  // The text centres are at pixel rows 280 and 680 and each rectangle is 120 high, so these two
  // bands hold one text each and never overlap.
  auto smallPixels = LitPixels(0, 200, 540, 360);
  auto largePixels = LitPixels(0, 600, 540, 760);
  Extent smallExtent = ExtentOf(smallPixels), largeExtent = ExtentOf(largePixels);
  ASSERT_GT(smallExtent.count, 50u);
  ASSERT_GT(largeExtent.count, 50u);
  int smallHeight = smallExtent.bottom - smallExtent.top, largeHeight = largeExtent.bottom - largeExtent.top;
  // Integer arithmetic with a margin below the exact factor of two: a small height of 20 asks for
  // more than 34.
  EXPECT_GT(largeHeight, smallHeight * 17 / 10) << "twice the font size, about twice as tall";

  // The narrow tolerance counts only nearly pure colour. Blended pixels on glyph edges, part red
  // and part blue or black, fall out of both counts.
  auto countNear = [this](const std::vector<std::pair<int, int>>& pixels, Color color) {
    return std::count_if(pixels.begin(), pixels.end(), [&](auto p) {
      return static_cast<bool>(ColorNear(Pixel(p.first, p.second), color, 0.1f));
    });
  };
  EXPECT_GT(countNear(smallPixels, kRed), 20);
  EXPECT_EQ(countNear(smallPixels, kBlue), 0) << "no outline without an outline colour";
  EXPECT_GT(countNear(largePixels, kRed), 20);
  EXPECT_GT(countNear(largePixels, kBlue), 20) << "the outline";
}

TEST_F(UiDrawing, TextFadesWithItsAlpha) {
  auto* canvas = AddCanvas();
  auto* text = AddText(*canvas, "Hello", {400, 100}, 40);
  // Only the text colour is transparent here. The outline colour is set on its own, yet it has to
  // vanish along with the text, so not one pixel may be lit.
  text->color = {1, 1, 1, 0};
  text->outlineColor = kBlue;
  Draw();
  EXPECT_TRUE(LitPixels(0, 0, 540, 960).empty());
}

}  // namespace
}  // namespace frontend_test
