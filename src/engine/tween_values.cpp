/*
 * Builds the tracks that tweens play. The factories wrap an engine field in a small accessor, or a
 * list of points in a path, and pass the resulting track to Custom with a target and a duration.
 * Capture reads the start value from the live object; Apply then turns eased progress and a cycle
 * number into a value and writes it back. Capture has to come before the first Apply, since the
 * start value and a path's nodes exist only after it. The pointers kept here own nothing, so the
 * objects must outlive the writes.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/transform.h"
#include "engine/tween.h"

// The values the tween factories drive: tracks over small accessors of engine fields.
namespace engine::tween {

namespace {

// Written as a weighted sum so that e = 0 and e = 1 give exactly a and b (a + (b - a) * 1 may not).
float Mix(float a, float b, float e) {
  // Nothing clamps e: an overshooting ease extrapolates, so 0 to 10 at e = 1.1 gives about 11.
  return a * (1 - e) + b * e;
}
Vector3 Mix(Vector3 a, Vector3 b, float e) {
  return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e)};
}
engine::Color Mix(engine::Color a, engine::Color b, float e) {
  return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)};
}

// From the current value to a fixed end value, through any accessor with Get() and Set(value).
template <class Access, class Value>
class LerpTrack final : public TweenTrack {
 public:
  LerpTrack(Access access, Value to) : access_(std::move(access)), to_(to) {}
  void Capture() override { from_ = access_.Get(); }
  void Apply(float eased, int64_t cycle) override {
    if (cycle == 0) return access_.Set(Mix(from_, to_, eased));
    // Incremental loops: every cycle starts where the previous one ended.
    auto whole = static_cast<float>(cycle);
    // From 2 to 5, cycle 2 runs from Mix(2, 5, 2) = 8 to Mix(2, 5, 3) = 11, using weights beyond 1
    // to extend the line.
    access_.Set(Mix(Mix(from_, to_, whole), Mix(from_, to_, whole + 1), eased));
  }

 private:
  Access access_;
  Value to_;
  Value from_{};
};

template <class Access, class Value>
std::unique_ptr<TweenTrack> Lerp(Access access, Value to) {
  return std::make_unique<LerpTrack<Access, Value>>(std::move(access), to);
}

struct WorldPosition {
  Transform* transform;
  Vector3 Get() const { return transform->position(); }
  void Set(Vector3 value) const { transform->SetPosition(value); }
};

struct LocalPosition {
  Transform* transform;
  Vector3 Get() const { return transform->localPosition; }
  void Set(Vector3 value) const { transform->localPosition = value; }
};

struct LocalScale {
  Transform* transform;
  Vector3 Get() const { return transform->localScale; }
  void Set(Vector3 value) const { transform->localScale = value; }
};

struct EulerZ {
  Transform* transform;
  float Get() const { return transform->localEulerZ; }
  void Set(float value) const { transform->localEulerZ = value; }
};

template <class Painted>
struct ColorOf {
  Painted* painted;
  engine::Color Get() const { return painted->color; }
  void Set(engine::Color value) const { painted->color = value; }
};

// Writes the alpha alone, so red, green and blue changed by other code during a fade are kept;
// ColorOf overwrites all four.
template <class Painted>
struct AlphaOf {
  Painted* painted;
  float Get() const { return painted->color.a; }
  void Set(float value) const { painted->color.a = value; }
};

struct Fill {
  Image* image;
  float Get() const { return image->fillAmount; }
  void Set(float value) const { image->fillAmount = value; }
};

// Either function may be empty: a missing getter starts the tween from 0, and a missing setter
// leaves Apply without effect.
struct Functions {
  std::function<float()> getter;
  std::function<void(float)> setter;
  float Get() const { return getter ? getter() : 0.0f; }
  void Set(float value) const {
    if (setter) setter(value);
  }
};

// Piecewise linear through the points from the start position; progress is shared by length,
// so the speed is even along the whole path.
class PathTrack final : public TweenTrack {
 public:
  PathTrack(Transform* transform, std::vector<Vector3> points)
      : transform_(transform), points_(std::move(points)) {}

  // Rebuilds both lists from scratch, so a repeated capture starts from the current position.
  // reach_ holds running totals: legs of 3 and 4 units give 0, 3, 7.
  void Capture() override {
    nodes_.assign(1, transform_->position());
    nodes_.insert(nodes_.end(), points_.begin(), points_.end());
    reach_.assign(1, 0.0f);
    for (size_t i = 1; i < nodes_.size(); ++i)
      reach_.push_back(reach_.back() + Vector3::Distance(nodes_[i - 1], nodes_[i]));
  }

  void Apply(float eased, int64_t cycle) override {
    // Incremental loops move the whole path by its start-to-end displacement per cycle; a path
    // that ends where it began stays in place.
    Vector3 shift = (nodes_.back() - nodes_.front()) * static_cast<float>(cycle);
    transform_->SetPosition(At(eased) + shift);
  }

 private:
  Vector3 At(float eased) const {
    // Overshooting eases stop at the ends: beyond them a path has no direction.
    if (eased >= 1 || reach_.back() <= 0) return nodes_.back();
    // A total length above zero is certain from here on, so there are at least two nodes and one
    // leg to search.
    if (eased <= 0) return nodes_.front();
    float distance = eased * reach_.back();
    // Finds the first node farther along than distance. With reach_ 0, 3, 7 and eased 0.5,
    // distance is 3.5, leg is 2 and along is 0.5 / 4 = 0.125. Legs of zero length are passed over.
    size_t leg =
        static_cast<size_t>(std::upper_bound(reach_.begin(), reach_.end(), distance) - reach_.begin());
    leg = std::clamp<size_t>(leg, 1, nodes_.size() - 1);
    float length = reach_[leg] - reach_[leg - 1];
    float along = length > 0 ? (distance - reach_[leg - 1]) / length : 1.0f;
    return Vector3::Lerp(nodes_[leg - 1], nodes_[leg], along);
  }

  Transform* transform_;
  std::vector<Vector3> points_;
  std::vector<Vector3> nodes_;  // the start position, then the points
  std::vector<float> reach_;    // path length up to each node
};

// A damped oscillation around the start value: `vibrato` full swings whose size falls
// linearly to nothing at the end; swings back past the start are scaled by `elasticity`.
template <class Access>
class PunchTrack final : public TweenTrack {
 public:
  // Out-of-range arguments are pulled in: vibrato below 1 becomes 1, and elasticity is held
  // between 0 and 1, where 0 removes the swing back.
  PunchTrack(Access access, Vector3 punch, int vibrato, float elasticity)
      : access_(access),
        punch_(punch),
        vibrato_(std::max(vibrato, 1)),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

  void Capture() override { start_ = access_.Get(); }
  // The cycle is ignored, so incremental loops swing around the captured start instead of moving
  // on.
  void Apply(float eased, int64_t) override { access_.Set(start_ + punch_ * Swing(eased)); }

 private:
  // With vibrato 1 and elasticity 0.5, t = 0.25 gives 0.75 * 1 = 0.75 and t = 0.75 gives 0.25 * -1
  // * 0.5 = -0.125.
  float Swing(float t) const {
    if (t <= 0 || t >= 1) return 0;  // exactly the start value at both ends
    double wave = std::sin(2 * std::numbers::pi * vibrato_ * t);
    if (wave < 0) wave *= elasticity_;
    return static_cast<float>((1 - t) * wave);
  }

  Access access_;
  Vector3 punch_;
  int vibrato_;
  float elasticity_;
  Vector3 start_;
};

template <class Access>
std::unique_ptr<TweenTrack> Punch(Access access, Vector3 punch, int vibrato, float elasticity) {
  return std::make_unique<PunchTrack<Access>>(access, punch, vibrato, elasticity);
}

}  // namespace

Tween To(GameObject* target, std::function<float()> getter, std::function<void(float)> setter, float to,
         float duration) {
  return Custom(target, Lerp(Functions{std::move(getter), std::move(setter)}, to), duration);
}

Tween Move(Transform& transform, Vector3 to, float duration) {
  return Custom(transform.gameObject(), Lerp(WorldPosition{&transform}, to), duration);
}

// Interpolates in the parent's space, so the object still follows a parent that moves meanwhile,
// whereas Move sets the world position on every Apply.
Tween LocalMove(Transform& transform, Vector3 to, float duration) {
  return Custom(transform.gameObject(), Lerp(LocalPosition{&transform}, to), duration);
}

Tween Path(Transform& transform, std::vector<Vector3> points, float duration) {
  return Custom(transform.gameObject(), std::make_unique<PathTrack>(&transform, std::move(points)), duration);
}

Tween Scale(Transform& transform, Vector3 to, float duration) {
  return Custom(transform.gameObject(), Lerp(LocalScale{&transform}, to), duration);
}

Tween Scale(Transform& transform, float to, float duration) {
  return Scale(transform, Vector3{to, to, to}, duration);
}

Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Custom(transform.gameObject(), Punch(LocalScale{&transform}, punch, vibrato, elasticity), duration);
}

Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Custom(transform.gameObject(), Punch(LocalPosition{&transform}, punch, vibrato, elasticity),
                duration);
}

// Plain numbers are interpolated with no wrap at 360: from 350 to 10 it turns back through 340
// degrees, not forward through 20.
Tween RotateZ(Transform& transform, float toDegrees, float duration) {
  return Custom(transform.gameObject(), Lerp(EulerZ{&transform}, toDegrees), duration);
}

// The renderer itself, not its game object, is the target given to Custom; the other fade, colour
// and fill factories likewise pass their component.
Tween Fade(SpriteRenderer& renderer, float toAlpha, float duration) {
  return Custom(&renderer, Lerp(AlphaOf<SpriteRenderer>{&renderer}, toAlpha), duration);
}

Tween Fade(Image& image, float toAlpha, float duration) {
  return Custom(&image, Lerp(AlphaOf<Image>{&image}, toAlpha), duration);
}

Tween Fade(Text& text, float toAlpha, float duration) {
  return Custom(&text, Lerp(AlphaOf<Text>{&text}, toAlpha), duration);
}

Tween Color(SpriteRenderer& renderer, engine::Color to, float duration) {
  return Custom(&renderer, Lerp(ColorOf<SpriteRenderer>{&renderer}, to), duration);
}

Tween FillAmount(Image& image, float to, float duration) {
  return Custom(&image, Lerp(Fill{&image}, to), duration);
}

}  // namespace engine::tween
