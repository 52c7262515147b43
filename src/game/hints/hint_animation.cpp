/*
 * Shakes a hinted piece by tweening its z rotation, then reports to the piece's board. Shake
 * starts a ShakeZTrack, whose completion calls OnCompleteShowHint; RotateBack turns the object to
 * 0 degrees. Both tweens write the same angle, so Shake stops them first.
 */
#include "game/hints/hint_animation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "game/board/board.h"
#include "game/board/item.h"

namespace game {

namespace {

constexpr float kShakeDegrees = 50;
constexpr float kShakeSeconds = 1;
constexpr float kBackSeconds = 0.2f;
constexpr int kShakeSwings = 10;

// A rotation about z that swings around its start with a shrinking reach and ends at the start.
class ShakeZTrack final : public engine::TweenTrack {
 public:
  explicit ShakeZTrack(engine::Transform* transform) : transform_(transform) {}
  void Capture() override { start_ = transform_->localEulerZ; }
  void Apply(float eased, int64_t) override {
    // OutBack overshoots 1, and the clamp keeps the piece still there instead of swinging again.
    // At eased 0.025 the reach is 0.975 and the wave 1, giving 48.75 degrees.
    float reach = std::max(0.0f, 1 - eased);
    auto wave = static_cast<float>(std::sin(2 * std::numbers::pi * kShakeSwings * eased));
    transform_->localEulerZ = start_ + kShakeDegrees * reach * wave;
  }

 private:
  engine::Transform* transform_;
  float start_ = 0;
};

}  // namespace

void HintAnimation::Shake(Item& piece) {
  Stop();
  engine::Transform& transform = gameObject()->transform();
  Item* shaken = &piece;
  shake_ = engine::tween::Custom(gameObject(), std::make_unique<ShakeZTrack>(&transform), kShakeSeconds)
               .SetEase(engine::Ease::OutBack)
               .OnComplete([shaken] {
                 // The callback holds a plain pointer, so the piece must outlive the running
                 // tween. The board is checked when the shake ends.
                 if (shaken->board) shaken->board->OnCompleteShowHint(shaken);
               });
}

void HintAnimation::Stop() {
  shake_.Kill();
  back_.Kill();
}

void HintAnimation::RotateBack() {
  // Replaces an earlier turn but leaves a running shake alone.
  back_.Kill();
  back_ = engine::tween::RotateZ(gameObject()->transform(), 0, kBackSeconds);
}

HintAnimation* HintAnimation::Of(const Item& piece) {
  return piece.gameObject()->GetComponent<HintAnimation>();
}

HintAnimation& HintAnimation::Ensure(Item& piece) {
  HintAnimation* animation = Of(piece);
  return animation ? *animation : *piece.gameObject()->AddComponent<HintAnimation>();
}

}  // namespace game
