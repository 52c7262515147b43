// Masked sprites show only inside the active sprite masks, each part drawn exactly once.
#include <gtest/gtest.h>

#include <vector>

#include "render_test_scene.h"

namespace frontend_test {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// The default camera shows 96 pixels per world unit, the origin at pixel (270, 480).
constexpr float kPixelsPerUnit = 96;
constexpr float kOriginX = 270, kOriginY = 480;

class SpriteMasks : public RenderTest {
 protected:
  engine::SpriteMask* AddMask(Vector3 position, Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create("Mask");
    object->transform().localPosition = position;
    auto* mask = object->AddComponent<engine::SpriteMask>();
    mask->size = size;
    return mask;
  }
  engine::SpriteRenderer* AddMaskedSprite(const std::string& picture, Vector3 position,
                                          Vector2 size = {1, 1}) {
    auto* sprite = AddSprite(picture, position, size);
    sprite->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    return sprite;
  }
  // The colour at a world point.
  Color At(float x, float y) const {
    return Pixel(kOriginX + x * kPixelsPerUnit, kOriginY - y * kPixelsPerUnit);
  }
  void Clear() {
    for (auto* object : std::vector<engine::GameObject*>(objects_)) engine::GameObject::Destroy(object);
    objects_.clear();
    engine::World::Current().Step();
  }
  void Keep(engine::Component* component) { objects_.push_back(component->gameObject()); }

 private:
  std::vector<engine::GameObject*> objects_;
};

TEST_F(SpriteMasks, AMaskedSpriteShowsOnlyInsideItsMasks) {
  // A red unit square at the origin under masks of various places; the probes are world points
  // inside the square, away from the mask edges.
  const struct {
    const char* name;
    std::vector<Rect> masks;  // x, y: lower-left corner
    std::vector<Vector2> shown, hidden;
  } cases[] = {
      {"mask over the right half",
       {{0, -0.5f, 1, 1}},
       {{0.2f, 0}, {0.4f, 0.4f}},
       {{-0.2f, 0}, {-0.4f, -0.4f}}},
      {"mask over the top half", {{-0.5f, 0, 1, 1}}, {{0, 0.2f}, {-0.4f, 0.4f}}, {{0, -0.2f}, {0.4f, -0.4f}}},
      {"mask over one corner", {{0.1f, 0.1f, 1, 1}}, {{0.3f, 0.3f}}, {{-0.3f, 0.3f}, {0.3f, -0.3f}, {0, 0}}},
      {"two cells side by side", {{-1, -0.5f, 1, 1}, {0, -0.5f, 1, 1}}, {{-0.4f, 0}, {0.4f, 0}}, {}},
      {"mask beside the sprite", {{2, -0.5f, 1, 1}}, {}, {{0, 0}, {-0.4f, 0}, {0.4f, 0}}},
      {"no mask at all", {}, {}, {{0, 0}, {0.4f, 0.4f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Rect& r : c.masks)
      Keep(AddMask({r.x + r.width / 2, r.y + r.height / 2, 0}, {r.width, r.height}));
    Keep(AddMaskedSprite("Pictures/Test/red", {0, 0}));
    Draw();
    for (Vector2 p : c.shown) EXPECT_TRUE(ColorNear(At(p.x, p.y), kRed)) << p.x << ", " << p.y;
    for (Vector2 p : c.hidden) EXPECT_TRUE(ColorNear(At(p.x, p.y), kBlack)) << p.x << ", " << p.y;
    // Nothing outside the square, mask or not.
    EXPECT_TRUE(ColorNear(At(0.7f, 0), kBlack));
    Clear();
  }
}

TEST_F(SpriteMasks, TheHalfOutsideAMaskIsCutAtTheMaskEdge) {
  // The square spans pixels 222 ... 318 across; the mask starts at the origin's pixel column.
  Keep(AddMask({0.5f, 0, 0}, {1, 1}));
  Keep(AddMaskedSprite("Pictures/Test/red", {0, 0}));
  Draw();
  std::vector<std::pair<int, int>> lit = LitPixels(0, 0, 540, 960);
  ASSERT_FALSE(lit.empty());
  int left = 540, right = 0, top = 960, bottom = 0;
  for (auto [x, y] : lit) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  EXPECT_EQ(left, 270);
  EXPECT_NEAR(right, 317, 1);
  EXPECT_NEAR(top, 432, 1);
  EXPECT_NEAR(bottom, 527, 1);
}

TEST_F(SpriteMasks, ACellSeamIsDrawnOnce) {
  // A half-transparent white square across two touching masks: drawn twice anywhere, it
  // would be brighter there than half grey.
  for (float seam : {0.0f, 0.123f, -0.377f}) {
    SCOPED_TRACE(seam);
    Keep(AddMask({seam - 0.5f, 0, 0}, {1, 1}));
    Keep(AddMask({seam + 0.5f, 0, 0}, {1, 1}));
    auto* sprite = AddMaskedSprite("Pictures/Test/white", {0, 0});
    sprite->color.a = 0.5f;
    Keep(sprite);
    Draw();
    for (int dx = -2; dx <= 2; ++dx) {
      float x = kOriginX + seam * kPixelsPerUnit + static_cast<float>(dx);
      EXPECT_TRUE(ColorNear(Pixel(x, kOriginY), {0.5f, 0.5f, 0.5f, 1})) << "column " << x;
    }
    Clear();
  }
}

TEST_F(SpriteMasks, OnlyMaskedSpritesAndActiveMasksTakePart) {
  const struct {
    const char* name;
    bool spriteMasked;
    bool maskActive, maskEnabled;
    bool leftHalfShown, rightHalfShown;
  } cases[] = {
      {"masked, mask on", true, true, true, false, true},
      {"unmasked sprite ignores the mask", false, true, true, true, true},
      {"mask object inactive", true, false, true, false, false},
      {"mask component disabled", true, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* mask = AddMask({0.5f, 0, 0}, {1, 1});
    mask->gameObject()->SetActive(c.maskActive);
    mask->SetEnabled(c.maskEnabled);
    Keep(mask);
    auto* sprite = AddSprite("Pictures/Test/red", {0, 0});
    if (c.spriteMasked) sprite->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    Keep(sprite);
    Draw();
    EXPECT_EQ(ColorNear(At(-0.3f, 0), kRed), c.leftHalfShown);
    EXPECT_EQ(ColorNear(At(0.3f, 0), kRed), c.rightHalfShown);
    Clear();
  }
}

TEST_F(SpriteMasks, MaskedSpritesLeaveNoClipBehind) {
  // Sprites and images drawn after a masked sprite show in full.
  Keep(AddMask({0.5f, 0, 0}, {1, 1}));
  auto* masked = AddMaskedSprite("Pictures/Test/red", {0, 0});
  Keep(masked);
  auto* plain = AddSprite("Pictures/Test/white", {-2, 0});
  plain->sortingOrder = 1;
  Keep(plain);
  auto* canvas = AddCanvas();
  Keep(canvas);
  AddImage(*canvas, {-200, 300}, {40, 40}, kGreen);
  Draw();
  EXPECT_TRUE(ColorNear(At(-2, 0), kWhite));
  EXPECT_TRUE(ColorNear(At(-2.4f, 0.4f), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(70, 180), kGreen));
}

TEST_F(SpriteMasks, TurnedAndMovingSpritesAreClippedToo) {
  // A sprite turned by 45 degrees still shows only inside the mask; one that slides from
  // above into its mask shows just the part already inside.
  Keep(AddMask({0, 0, 0}, {1, 1}));
  auto* turned = AddMaskedSprite("Pictures/Test/red", {0, 0}, {1.2f, 1.2f});
  turned->transform().localEulerZ = 45;
  Keep(turned);
  Draw();
  EXPECT_TRUE(ColorNear(At(0, 0), kRed));
  EXPECT_TRUE(ColorNear(At(0, 0.45f), kRed));
  EXPECT_TRUE(ColorNear(At(0, 0.6f), kBlack)) << "the turned corner above the mask";
  Clear();

  Keep(AddMask({0, 0, 0}, {1, 1}));
  auto* falling = AddMaskedSprite("Pictures/Test/red", {0, 0.75f});
  Keep(falling);
  Draw();
  EXPECT_TRUE(ColorNear(At(0, 0.4f), kRed)) << "the lower part is inside";
  EXPECT_TRUE(ColorNear(At(0, 0.6f), kBlack)) << "the upper part is still above the board";
  EXPECT_TRUE(ColorNear(At(0, 1.1f), kBlack));
}

}  // namespace
}  // namespace frontend_test
