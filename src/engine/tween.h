#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class SpriteRenderer;
class Image;
class Text;

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Maps linear progress t in [0, 1] through the ease (0 -> 0, 1 -> 1; back and elastic overshoot).
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo, Incremental };

struct TweenState;

// The value a tween drives. Capture reads the start value when the tween starts running
// (after its delay); Apply writes the value at eased progress `eased` (0 start, 1 end, may
// overshoot) shifted by `cycle` whole start-to-end changes (Incremental loops; 0 otherwise);
// Finish runs once when the tween completes, before OnComplete.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void Capture() = 0;
  virtual void Apply(float eased, int64_t cycle) = 0;
  virtual void Finish() {}
};

// A handle to a running tween. Setters return the handle so calls chain:
//   tween::Move(t, target, 0.3f).SetEase(Ease::OutQuad).OnComplete([] { ... });
// A killed or finished tween's handle stays valid and reports !IsActive(); setters on it do nothing.
// Defaults: Ease::OutQuad, one cycle, no delay, scaled time. Time counts in engine ticks from
// the moment of creation, so a tween ends on the frame its delay plus duration runs out: 0.1 s
// at 60 Hz ends six frames after the one it was made in. One made during a frame before the
// tween pass starts in that pass, at progress 0.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  // loops: total number of cycles, -1 for endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // Runs on unscaled time (ignores Time::timeScale), like UI animations during a pause.
  Tween& SetUpdate(bool ignoreTimeScale);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);  // end of every loop cycle
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // Stops the tween; with complete=true it first jumps to its end value and fires OnComplete.
  void Kill(bool complete = false);
  // Jumps to the end value and completes (endless loops end at the end of the current cycle).
  void Complete();
  bool IsActive() const;
  bool IsComplete() const;
  // Seconds played since the start (delay excluded, every loop cycle included).
  float Elapsed() const;
  // Seconds of one cycle.
  float Duration() const;

  // co_await tween.WaitForCompletion() in a routine: resumes once the tween ended.
  WaitUntil WaitForCompletion() const;

  const std::shared_ptr<TweenState>& state() const { return state_; }

 private:
  std::shared_ptr<TweenState> state_;
};

// Advances every tween once a frame, in creation order, and fires their callbacks.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  Tween Add(std::shared_ptr<TweenState> state);
  // Step 5 of a frame. Tweens created meanwhile join after the pass; ended ones are dropped.
  void Advance();
  // Kills every tween whose target is this object (done when the object is destroyed);
  // returns how many. Safe from callbacks.
  int KillTarget(const GameObject* target, bool complete = false);
  // Kills every tween alive at the call (their OnKill runs). Safe from callbacks.
  void KillAll();
  size_t activeCount() const;
  // Active tweens that will end by themselves (not endless loops, such as a pulsing arrow).
  size_t endingCount() const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
  std::vector<std::shared_ptr<TweenState>> added_;         // created during Advance, joined after it
  std::vector<std::shared_ptr<TweenState>> endedScratch_;  // spare memory for Advance
  bool advancing_ = false;
};

// Tween factories. The target object is the one the tween is killed with.
namespace tween {

// A generic tween of a float from its current value to `to`.
Tween To(GameObject* target, std::function<float()> getter, std::function<void(float)> setter, float to,
         float duration);
// World position.
Tween Move(Transform& transform, Vector3 to, float duration);
// Local position.
Tween LocalMove(Transform& transform, Vector3 to, float duration);
// Moves (in world space) through the points in order (linear segments, time shared by segment length).
Tween Path(Transform& transform, std::vector<Vector3> points, float duration);
// Local scale; the float form scales all three axes.
Tween Scale(Transform& transform, Vector3 to, float duration);
Tween Scale(Transform& transform, float to, float duration);
// Punches: oscillate around the start (local scale or local position) by `punch`, `vibrato`
// times, ending exactly where they began; `elasticity` (0..1) sizes the swings back past the start.
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween RotateZ(Transform& transform, float toDegrees, float duration);
Tween Fade(SpriteRenderer& renderer, float toAlpha, float duration);
Tween Fade(Image& image, float toAlpha, float duration);
Tween Fade(Text& text, float toAlpha, float duration);
Tween Color(SpriteRenderer& renderer, engine::Color to, float duration);
Tween FillAmount(Image& image, float to, float duration);
// Calls `callback` after `delay` seconds; killed with `target` when one is given.
Tween DelayedCall(float delay, std::function<void()> callback, GameObject* target = nullptr);
// A tween of any value. `owner` is what the track writes to: a GameObject (the target) or a
// Component (its object is the target); once it is freed the tween is killed without touching it.
Tween Custom(Object* owner, std::unique_ptr<TweenTrack> track, float duration);

}  // namespace tween

}  // namespace engine
