/*
 * Draws one frame of the current world in layers from back to front. Particle effects are gathered
 * first and split by whether they sit under a canvas. Those in the world are merged with the
 * sprites into one sorted list, which is drawn in two passes around the interface, while those on
 * a canvas follow the interface elements. World items need a main camera; the interface is drawn
 * without one.
 */
#include "frontend/sdl/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/world.h"
#include "frontend/sdl/particle_drawing.h"
#include "frontend/sdl/screen_mapping.h"
#include "frontend/sdl/sprite_drawing.h"
#include "frontend/sdl/sprite_masking.h"
#include "frontend/sdl/ui_drawing.h"

namespace frontend::sdl {

namespace {

// With a canvas scale of 0.5 and an object scale of 1, an effect of size 2 reaches 2 * 100 * 0.5 =
// 100 pixels.
constexpr float kCanvasUnitsPerEffectSize = 100;

struct Effects {
  std::vector<const engine::ParticleEffect*> world;
  std::vector<const engine::ParticleEffect*> canvas;
};

// Walks all objects of the current world, so one has to exist. Destroyed or inactive objects and
// disabled effects are left out, and the pointers are meant for the current frame only.
Effects CollectEffects() {
  Effects effects;
  for (const auto& object : engine::World::Current().objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    bool onCanvas = object->GetComponentInParent<engine::Canvas>() != nullptr;
    for (const auto& component : object->components()) {
      if (auto* effect = dynamic_cast<const engine::ParticleEffect*>(component.get());
          effect && effect->enabled())
        (onCanvas ? effects.canvas : effects.world).push_back(effect);
    }
  }
  auto byOrder = [](const engine::ParticleEffect* a, const engine::ParticleEffect* b) {
    return a->sortingOrder < b->sortingOrder;
  };
  // Stable, so effects of equal order keep the order of the world's object list and do not swap
  // places between frames.
  std::stable_sort(effects.world.begin(), effects.world.end(), byOrder);
  std::stable_sort(effects.canvas.begin(), effects.canvas.end(), byOrder);
  return effects;
}

// Sprites and world effects in one order: by layer (effects are on layer 0), then sorting
// order; on a tie, sprites first.
struct WorldItem {
  int layer = 0;
  int order = 0;
  // Exactly one of the two pointers is set, and it decides how the item is drawn.
  const engine::SpriteRenderer* sprite = nullptr;
  const engine::ParticleEffect* effect = nullptr;
};

std::vector<WorldItem> WorldItemsInDrawOrder(const std::vector<const engine::ParticleEffect*>& effects) {
  std::vector<WorldItem> items;
  for (const engine::SpriteRenderer* sprite : engine::SpritesInDrawOrder())
    items.push_back({sprite->sortingLayer, sprite->sortingOrder, sprite, nullptr});
  for (const engine::ParticleEffect* effect : effects)
    items.push_back({0, effect->sortingOrder, nullptr, effect});
  // Sprites were added first, and the stable sort keeps them ahead of effects with the same layer
  // and order.
  std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
  });
  return items;
}

// Size is in world units, so the camera's pixels per unit turn it into a reach; the absolute value
// keeps a mirrored object's reach positive.
void DrawWorldEffect(Painter& painter, const engine::ParticleEffect& effect, const engine::Camera& camera) {
  const auto& transform = effect.transform();
  float reach = effect.size * std::abs(transform.lossyScale().x) * PixelsPerWorldUnit(camera);
  DrawParticleEffect(painter, effect, WorldToPixel(camera, transform.position()), reach);
}

void DrawCanvasEffect(Painter& painter, const engine::ParticleEffect& effect) {
  const auto& transform = effect.transform();
  engine::Vector3 position = transform.position();
  // Positions are measured from the canvas's own origin, so moving the canvas object does not
  // shift the effect on screen.
  if (auto* canvas = effect.gameObject()->GetComponentInParent<engine::Canvas>())
    position -= canvas->transform().position();
  float reach = effect.size * kCanvasUnitsPerEffectSize * std::abs(transform.lossyScale().x) *
                engine::Screen::CanvasScale();
  DrawParticleEffect(painter, effect, CanvasToPixel({position.x, position.y}), reach);
}

}  // namespace

WorldRenderer::WorldRenderer(SDL_Renderer* renderer, const std::filesystem::path& fontFolder)
    : painter_(renderer), pictures_(renderer), fonts_(fontFolder), texts_(renderer, fonts_) {}

void WorldRenderer::Draw() {
  // Without a world there is nothing to collect from, so the frame is only cleared.
  if (!engine::World::Exists()) {
    painter_.Clear(engine::Color::black());
    return;
  }
  engine::Camera* camera = engine::Camera::main();
  painter_.Clear(camera ? camera->backgroundColor : engine::Color::black());
  DrawContext context{painter_, pictures_, texts_};
  Effects effects = CollectEffects();

  std::vector<WorldItem> worldItems;
  std::vector<SDL_Rect> masks;
  // Without a camera the item list stays empty, which is why the drawing below can dereference the
  // camera unchecked.
  if (camera) {
    masks = MaskRectsInPixels(*camera, engine::ActiveSpriteMasks());
    worldItems = WorldItemsInDrawOrder(effects.world);
  }
  // World items below the interface layer, the interface, then the world items over it.
  auto overInterface = [](const WorldItem& item) {
    return item.layer >= engine::SpriteRenderer::kOverInterfaceLayer;
  };
  // One sorted list serves both passes: each call skips the items that belong to the other side of
  // the interface, so an item is drawn once and in order.
  auto drawWorld = [&](bool over) {
    for (const WorldItem& item : worldItems) {
      if (overInterface(item) != over) continue;
      if (item.sprite) DrawSprite(context, *item.sprite, *camera, masks);
      if (item.effect) DrawWorldEffect(painter_, *item.effect, *camera);
    }
  };
  drawWorld(false);
  for (const engine::UIElement* element : engine::UIElementsInDrawOrder()) {
    if (auto* image = dynamic_cast<const engine::Image*>(element)) {
      DrawImage(context, *image);
    } else if (auto* text = dynamic_cast<const engine::Text*>(element)) {
      DrawText(context, *text);
    }
  }
  for (const engine::ParticleEffect* effect : effects.canvas) DrawCanvasEffect(painter_, *effect);
  drawWorld(true);
  // Comes after the last text of the frame, when the cache has been asked for everything this
  // frame shows.
  texts_.EndFrame();
}

}  // namespace frontend::sdl
