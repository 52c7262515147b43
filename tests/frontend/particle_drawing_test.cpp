// Named one-shot effects: drawn around their object while they run, gone once done.
#include <gtest/gtest.h>

#include "engine/render.h"
#include "render_test_scene.h"

namespace frontend_test {
namespace {

// Takes its world, canvas and pixel helpers from RenderTest.
class ParticleDrawing : public RenderTest {};

TEST_F(ParticleDrawing, BurstsAroundItsObjectWhileItRuns) {
  const struct {
    const char* name;
    const char* effect;
    bool onCanvas;
    float progress;  // elapsed share of the duration
    bool visible;
  } cases[] = {
      {"world burst, early", "explosion", false, 0.1f, true},
      {"world burst, late", "explosion", false, 0.7f, true},
      {"world ring", "Effects/Moves Ring", false, 0.5f, true},
      {"canvas burst", "explosion", true, 0.4f, true},
      {"done", "explosion", false, 1.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* object = nullptr;
    if (c.onCanvas) {
      object = engine::GameObject::Create("Effect", &AddCanvas()->transform());
      object->transform().localPosition = {100, 200, 0};  // canvas units: pixel (370, 280)
    } else {
      object = engine::GameObject::Create("Effect");
      object->transform().localPosition = {1, 2, 0};  // world units: pixel (366, 288)
    }
    auto* effect = object->AddComponent<engine::ParticleEffect>();
    effect->effect = c.effect;
    effect->color = kRed;
    // Set directly instead of stepping the world, so each case draws one exact moment; a share of
    // 1.0 is already over.
    effect->elapsed = effect->duration * c.progress;
    Draw();
    // World units are 96 pixels from the centre (270, 480) with y upwards: 270 + 96 = 366 and 480
    // - 192 = 288. A canvas unit is one pixel: 270 + 100 = 370 and 480 - 200 = 280.
    float x = c.onCanvas ? 370 : 366, y = c.onCanvas ? 280 : 288;
    // One unit of size reaches about 96 pixels (100 canvas units on a canvas).
    auto near = LitPixels(static_cast<int>(x) - 110, static_cast<int>(y) - 110, static_cast<int>(x) + 110,
                          static_cast<int>(y) + 110);
    auto all = LitPixels(0, 0, 540, 960);
    // The box around the effect lies inside the full 540 by 960 picture, so equal counts mean that
    // no lit pixel is outside it.
    if (c.visible) {
      EXPECT_GT(near.size(), 30u);
      EXPECT_EQ(all.size(), near.size()) << "nothing far from the effect";
      for (auto [px, py] : near) {
        engine::Color color = Pixel(static_cast<float>(px), static_cast<float>(py));
        EXPECT_GE(color.r + 0.05f, color.g) << "reddish at " << px << ", " << py;
      }
    } else {
      EXPECT_TRUE(all.empty());
    }
    // On a canvas the parent has to go as well, or each such case would leave its canvas behind.
    engine::GameObject* root =
        object->transform().parent() ? object->transform().parent()->gameObject() : object;
    engine::GameObject::Destroy(root);
    // Destroy only takes effect at the end of a frame; without this Step the effect would still be
    // drawn in the next case.
    engine::World::Current().Step();
  }
}

}  // namespace
}  // namespace frontend_test
