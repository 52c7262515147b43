// Sprites in world space: where they land, how they are tinted, turned, flipped and ordered.
#include <gtest/gtest.h>

#include "engine/debug.h"
#include "render_test_scene.h"

namespace frontend_test {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The empty subclass gives these tests a suite of their own, with the session and scratch folder
// set up once around them.
class SpriteDrawing : public RenderTest {};

struct PlacementCase {
  const char* name;
  float orthographicSize;
  Vector3 cameraPosition;
  Vector3 spritePosition;
  Vector2 size;
  int width, height;
  float centerX, centerY;       // expected, in target pixels from the top left
  float halfWidth, halfHeight;  // expected, in target pixels
};

TEST_F(SpriteDrawing, LandsWhereTheCameraLooks) {
  // A world unit covers height / (2 * orthographicSize) pixels: 960 / 10 = 96 by default, 48 at
  // size 10, 192 on the 1920-pixel screen. The centre is half the screen plus the sprite's offset
  // from the camera, with y turned over: (1, 2) gives 270 + 96 = 366 and 480 - 192 = 288.
  const PlacementCase cases[] = {
      {"centre", 5, {}, {0, 0}, {1, 1}, 540, 960, 270, 480, 48, 48},
      {"up and right", 5, {}, {1, 2}, {1, 1}, 540, 960, 366, 288, 48, 48},
      {"down and left, wide", 5, {}, {-2, -3}, {2, 1}, 540, 960, 78, 768, 96, 48},
      {"camera moved", 5, {1, 1}, {1, 1}, {1, 1}, 540, 960, 270, 480, 48, 48},
      {"zoomed out", 10, {}, {1, 2}, {1, 1}, 540, 960, 318, 384, 24, 24},
      {"bigger screen", 5, {}, {1, 2}, {1, 1}, 1080, 1920, 732, 576, 96, 96},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    camera().orthographicSize = c.orthographicSize;
    camera().transform().localPosition = c.cameraPosition;
    auto* sprite = AddSprite("Pictures/Test/red", c.spritePosition, c.size);
    Draw(c.width, c.height);
    EXPECT_TRUE(ColorNear(Pixel(c.centerX, c.centerY), kRed));
    // Probes at 0.8 and 1.2 of the half size bracket the edge: for 48 pixels it must lie between
    // 38.4 and 57.6 from the centre. The black probes go right and up because the wide sprite's
    // left edge, 78 - 96 = -18, is off the target.
    EXPECT_TRUE(ColorNear(Pixel(c.centerX + 0.8f * c.halfWidth, c.centerY - 0.8f * c.halfHeight), kRed));
    EXPECT_TRUE(ColorNear(Pixel(c.centerX - 0.8f * c.halfWidth, c.centerY + 0.8f * c.halfHeight), kRed));
    EXPECT_TRUE(ColorNear(Pixel(c.centerX + 1.2f * c.halfWidth, c.centerY), kBlack));
    EXPECT_TRUE(ColorNear(Pixel(c.centerX, c.centerY - 1.2f * c.halfHeight), kBlack));
    // The world lasts for the whole test, so each case has to remove its sprite and step the world
    // before the next one draws; a leftover square could turn a black probe red.
    engine::GameObject::Destroy(sprite->gameObject());
    engine::World::Current().Step();
  }
}

TEST_F(SpriteDrawing, ScalesAndMovesWithItsParent) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  parent->transform().localScale = {2, 2, 1};
  auto* sprite = AddSprite("Pictures/Test/red", {1, 0});
  // With false the sprite keeps its local position (1, 0), which the parent's scale then doubles
  // along with its size.
  sprite->transform().SetParent(&parent->transform(), false);
  Draw();
  // World position (2, 0), two units wide: 462 +- 96 pixels across (cut by the screen's edge at 540).
  EXPECT_TRUE(ColorNear(Pixel(462, 480), kRed));
  EXPECT_TRUE(ColorNear(Pixel(462 - 85, 480 + 85), kRed));
  // Only 70 to the right, since 462 + 85 = 547 would lie beyond the last column, 539.
  EXPECT_TRUE(ColorNear(Pixel(462 + 70, 480 - 85), kRed));
  EXPECT_TRUE(ColorNear(Pixel(462 - 110, 480), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(462, 480 + 110), kBlack));
}

TEST_F(SpriteDrawing, TintMultipliesColourAndAlphaBlends) {
  // The picture is white, so the product with the tint is the tint itself, and over black its
  // alpha simply scales it: blue at 0.5 becomes (0, 0, 0.5).
  const struct {
    const char* name;
    Color tint;
    Color expected;
  } cases[] = {
      {"opaque white", kWhite, kWhite},
      {"blue tint", {0, 0, 1, 1}, kBlue},
      {"half transparent", {1, 1, 1, 0.5f}, {0.5f, 0.5f, 0.5f, 1}},
      {"half transparent blue", {0, 0, 1, 0.5f}, {0, 0, 0.5f, 1}},
      {"invisible", {1, 1, 1, 0}, kBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* sprite = AddSprite("Pictures/Test/white", {0, 0});
    sprite->color = c.tint;
    Draw();
    EXPECT_TRUE(ColorNear(Pixel(270, 480), c.expected));
    engine::GameObject::Destroy(sprite->gameObject());
    engine::World::Current().Step();
  }
}

// Four different colours make each turn or mirror image distinguishable, which a plain square
// could not do.
TEST_F(SpriteDrawing, TurnsAndFlips) {
  // Quadrants of the drawn sprite as seen on screen: top left, top right, bottom left, bottom right.
  const struct {
    const char* name;
    bool flipX, flipY;
    float angle;
    Vector3 scale;
    Color topLeft, topRight, bottomLeft, bottomRight;
  } cases[] = {
      {"as drawn", false, false, 0, {1, 1, 1}, kRed, kGreen, kBlue, kWhite},
      {"flipped across", true, false, 0, {1, 1, 1}, kGreen, kRed, kWhite, kBlue},
      {"flipped upside down", false, true, 0, {1, 1, 1}, kBlue, kWhite, kRed, kGreen},
      {"negative x scale mirrors", false, false, 0, {-1, 1, 1}, kGreen, kRed, kWhite, kBlue},
      {"flip and negative scale cancel", true, false, 0, {-1, 1, 1}, kRed, kGreen, kBlue, kWhite},
      {"quarter turn anticlockwise", false, false, 90, {1, 1, 1}, kGreen, kWhite, kRed, kBlue},
      {"quarter turn clockwise", false, false, -90, {1, 1, 1}, kBlue, kRed, kWhite, kGreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* sprite = AddSprite("Pictures/Test/quarters", {0, 0}, {2, 2});
    sprite->flipX = c.flipX;
    sprite->flipY = c.flipY;
    // Positive angles turn anticlockwise: at 90 the green quarter moves from the top right to the
    // top left and the white one from the bottom right to the top right.
    sprite->transform().localEulerZ = c.angle;
    sprite->transform().localScale = c.scale;
    Draw();
    // Two units are 192 pixels, so a quarter is 96 wide and its middle lies 48 from the sprite's
    // centre.
    EXPECT_TRUE(ColorNear(Pixel(270 - 48, 480 - 48), c.topLeft)) << "top left";
    EXPECT_TRUE(ColorNear(Pixel(270 + 48, 480 - 48), c.topRight)) << "top right";
    EXPECT_TRUE(ColorNear(Pixel(270 - 48, 480 + 48), c.bottomLeft)) << "bottom left";
    EXPECT_TRUE(ColorNear(Pixel(270 + 48, 480 + 48), c.bottomRight)) << "bottom right";
    engine::GameObject::Destroy(sprite->gameObject());
    engine::World::Current().Step();
  }
}

TEST_F(SpriteDrawing, LayerThenOrderDecideWhatIsOnTop) {
  const struct {
    const char* name;
    int redLayer, redOrder, whiteLayer, whiteOrder;
    Color onTop;
  } cases[] = {
      {"higher order on top", 0, 2, 0, 1, kRed},
      {"lower order below", 0, 1, 0, 2, kWhite},
      {"layer beats order", 1, 0, 0, 9, kRed},
      {"tie: the later one", 0, 0, 0, 0, kWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Red is always added first, so with equal layer and order the later white covers it. Layers
    // are compared before orders: red in layer 1 with order 0 beats white in layer 0 with order 9.
    auto* red = AddSprite("Pictures/Test/red", {0, 0});
    red->sortingLayer = c.redLayer;
    red->sortingOrder = c.redOrder;
    auto* white = AddSprite("Pictures/Test/white", {0, 0});
    white->sortingLayer = c.whiteLayer;
    white->sortingOrder = c.whiteOrder;
    Draw();
    EXPECT_TRUE(ColorNear(Pixel(270, 480), c.onTop));
    engine::GameObject::Destroy(red->gameObject());
    engine::GameObject::Destroy(white->gameObject());
    engine::World::Current().Step();
  }
}

TEST_F(SpriteDrawing, SkipsWhatIsNotShown) {
  // The three sprites stand one unit, 96 pixels, apart, so none could hide behind another. A
  // single one that showed would light pixels and fail the check on the whole target.
  AddSprite("Pictures/Test/red", {0, 0})->gameObject()->SetActive(false);
  AddSprite("Pictures/Test/red", {1, 0})->SetEnabled(false);
  AddSprite("", {-1, 0});
  Draw();
  EXPECT_TRUE(LitPixels(0, 0, 540, 960).empty());
}

TEST_F(SpriteDrawing, WithoutACameraOnlyTheInterfaceIsDrawn) {
  // The fixture's camera pointer is not cleared by this, so camera() must not be used in the rest
  // of the test.
  engine::GameObject::Destroy(camera().gameObject());
  engine::World::Current().Step();
  AddSprite("Pictures/Test/red", {0, 0});
  auto* canvas = AddCanvas();
  AddImage(*canvas, {0, 200}, {50, 50}, kGreen);
  Draw();
  // The sprite would have covered the centre; the image, 200 units above it, shows that drawing
  // still took place.
  EXPECT_TRUE(ColorNear(Pixel(270, 480), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(270, 280), kGreen));
}

TEST_F(SpriteDrawing, AMissingOrBrokenPictureIsAPlaceholderReportedOnce) {
  for (const char* picture : {"Pictures/Test/nowhere", "Pictures/Test/broken"}) {
    SCOPED_TRACE(picture);
    // Made anew for each picture, so the count below starts from nothing.
    engine::LogCapture log;
    auto* sprite = AddSprite(picture, {0, 0});
    Draw();
    // The second drawing meets the same bad picture again and must not add another report.
    Draw();
    // Row 450 is 30 pixels above the centre, still inside the placeholder's half height of 48. The
    // bounds that follow accept a magenta: strong red and blue, little green.
    engine::Color middle = Pixel(270, 450);  // off the placeholder's cross
    EXPECT_GT(middle.r, 0.7f);
    EXPECT_LT(middle.g, 0.4f);
    EXPECT_GT(middle.b, 0.6f);
    int reports = 0;
    for (const auto& line : log.lines()) reports += line.text.find(picture) != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);
    engine::GameObject::Destroy(sprite->gameObject());
    engine::World::Current().Step();
  }
}

TEST_F(SpriteDrawing, SvgsAreRasterisedForTheirDrawnSize) {
  // A 10-unit checkerboard drawn 480 pixels wide: each square is 48 pixels. Scaled up from
  // its own 10 pixels it would be a blur; rasterised at size, a pixel 4 in from a square's
  // edge is already the square's colour.
  AddSprite("Pictures/Test/checker", {0, 0}, {5, 5});
  Draw();
  // Five units are 480 pixels, 240 to each side of the centre. Offsets 4 and 44 fall in the first
  // 48-pixel square, which is black; 52 and 92 fall in the second, which is white.
  float left = 270 - 240, top = 480 - 240;
  EXPECT_TRUE(ColorNear(Pixel(left + 4, top + 4), kBlack, 0.1f));
  EXPECT_TRUE(ColorNear(Pixel(left + 44, top + 44), kBlack, 0.1f));
  EXPECT_TRUE(ColorNear(Pixel(left + 52, top + 4), kWhite, 0.1f));
  EXPECT_TRUE(ColorNear(Pixel(left + 92, top + 44), kWhite, 0.1f));
}

}  // namespace
}  // namespace frontend_test
