/*
 * Builds the scene objects that show a blast and leaves them to run by themselves; nothing is
 * handed back to the caller. Bursts and stripes are placed at a world position, free of the piece,
 * so they play on after it is gone, while a glow is the piece's child and shares its end.
 */
#include "game/breakers/breaker_effects.h"

#include <string_view>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "game/board/board.h"
#include "game/board/board_layers.h"
#include "game/board/item.h"
#include "game/configure.h"
#include "game/item_kinds.h"

namespace game {

namespace {

constexpr float kStripeZ = -12;
constexpr float kBurstSeconds = 0.6f;

// Only 1 to 6 have a tint; a rainbow's burst passes 0 and so stays white.
engine::Color Tint(int32_t color) {
  switch (color) {
    case 1:
      return {0.30f, 0.55f, 1.00f, 1};
    case 2:
      return {0.35f, 0.85f, 0.35f, 1};
    case 3:
      return {1.00f, 0.60f, 0.15f, 1};
    case 4:
      return {0.70f, 0.40f, 0.95f, 1};
    case 5:
      return {0.95f, 0.25f, 0.25f, 1};
    case 6:
      return {1.00f, 0.90f, 0.25f, 1};
    default:
      return engine::Color::white();
  }
}

}  // namespace

void PlayEffect(const std::string& name, engine::Vector3 at, int32_t color, float size) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->transform().SetPosition(at);
  auto* effect = object->AddComponent<engine::ParticleEffect>();
  // The name serves twice, as the object's name and as the effect to play.
  effect->effect = name;
  effect->color = Tint(color);
  effect->duration = kBurstSeconds;
  effect->size = size;
  effect->sortingOrder = board_layers::kEffectOrder;
}

void StripeSweep(const Item& piece, bool horizontal, bool big) {
  std::string name =
      std::string(big ? "StripeAnim/BigStripeAnim" : "StripeAnim/StripeAnim") + std::to_string(piece.color);
  engine::GameObject* stripe = engine::GameObject::Create(name);
  engine::Vector3 at = piece.transform().position();
  stripe->transform().SetPosition({at.x, at.y, kStripeZ});
  auto* sprite = stripe->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = "Pictures/Effects/Stripe";
  sprite->color = Tint(piece.color);
  sprite->sortingOrder = board_layers::kEffectOrder;
  float across = big ? 3.0f : 1.0f;
  // Twice the line's length, because the stripe grows both ways from the piece: with 9 columns the
  // one-cell band stretches to 18 cells, 9 to each side, which covers the row even from an edge.
  float along = static_cast<float>(horizontal ? piece.board->columnCount() : piece.board->rowCount()) * 2;
  float cell = Board::NodeSize();
  // The picture is a horizontal band; a column sweep is the same band turned upright.
  sprite->size = engine::Vector2{cell, cell * across};
  if (!horizontal) stripe->transform().localEulerZ = 90;
  // Thickness is already in the size, so across the line the scale only grows from 0.2 to 1.
  stripe->transform().localScale = {0.2f, 0.2f, 1};
  engine::Vector3 swept{along, 1, 1};
  const Configure& configure = Configure::instance();
  engine::tween::Scale(stripe->transform(), swept, configure.stripeSweepTime).SetEase(engine::Ease::OutQuad);
  engine::tween::Fade(*sprite, 0, configure.stripeFadeTime).SetEase(engine::Ease::InQuad);
  // The stripe goes when its fade ends, so a sweep time longer than the fade time would be cut
  // short.
  engine::GameObject::Destroy(stripe, configure.stripeFadeTime);
}

void LightUp(Item& piece) {
  engine::GameObject* glow = engine::GameObject::Create("Glow", &piece.transform());
  glow->transform().localPosition = engine::Vector3::zero();
  auto* sprite = glow->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = "Pictures/Effects/Glow";
  sprite->sortingOrder = board_layers::kEffectOrder;
  sprite->size = {Board::NodeSize() * 1.3f, Board::NodeSize() * 1.3f};
  // Loops without end; it stops only when the glow is destroyed along with the piece.
  engine::tween::PunchScale(glow->transform(), {0.25f, 0.25f, 0}, 0.4f).SetLoops(-1);
}

}  // namespace game
