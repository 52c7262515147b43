#include "engine/tween.h"

#include <algorithm>
#include <utility>

#include "engine/block_pool.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {

// One tween's timeline. Time is kept in integer engine ticks so that the end lands on the
// same frame every run; `elapsedTicks` counts from creation, the delay included.
struct TweenState {
  std::unique_ptr<TweenTrack> track;
  const GameObject* target = nullptr;  // killed with this object
  LifeLink guard;                      // life of what the track writes to; null: nothing to guard
  int64_t durationTicks = 0;
  int64_t delayTicks = 0;
  int64_t elapsedTicks = 0;
  int64_t cyclesEnded = 0;      // cycles whose OnStepComplete has run
  int64_t lastScaledTicks = 0;  // clock readings at the last advance, for this frame's delta
  int64_t lastUnscaledTicks = 0;
  int loops = 1;  // cycles in total; negative: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool ignoreTimeScale = false;
  bool active = true;
  bool started = false;
  bool completed = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
};

namespace {

// Where a timeline stands: the cycle shown, the progress in it, and how many cycles are over.
struct Position {
  int64_t cycle = 0;
  double progress = 0;
  int64_t cyclesOver = 0;
  bool finished = false;
};

bool Endless(const TweenState& s) {
  return s.loops < 0;
}

// A callback may replace its own slot or kill the tween while it runs, so it runs out of a
// moved copy and is put back only if the slot was left empty.
void Fire(std::function<void()>& slot) {
  if (!slot) return;
  std::function<void()> callback = std::move(slot);
  slot = nullptr;
  callback();
  if (!slot) slot = std::move(callback);
}

bool GuardAlive(const TweenState& s) {
  return !s.guard || s.guard.alive();
}

// Callbacks and the track are only freed by the manager's sweep, never while one may be running.
void Release(TweenState& s) {
  s.active = false;
  s.track.reset();
  s.onStart = s.onUpdate = s.onStepComplete = s.onComplete = s.onKill = nullptr;
}

void End(TweenState& s) {
  if (!s.active) return;
  s.active = false;
  Fire(s.onKill);
}

int64_t ConsumeClock(TweenState& s) {
  int64_t scaled = Time::scaledTicks();
  int64_t unscaled = Time::unscaledTicks();
  int64_t delta = s.ignoreTimeScale ? unscaled - s.lastUnscaledTicks : scaled - s.lastScaledTicks;
  s.lastScaledTicks = scaled;
  s.lastUnscaledTicks = unscaled;
  return std::max<int64_t>(delta, 0);  // a newer world resets the shared clock
}

Position Locate(const TweenState& s, int64_t played) {
  int64_t loops = s.loops == 0 ? 1 : s.loops;
  if (s.durationTicks == 0) {
    // Instant cycles: all at once, or one per advance when endless.
    int64_t over = Endless(s) ? s.cyclesEnded + 1 : loops;
    return {over - 1, 1.0, over, !Endless(s)};
  }
  int64_t whole = played / s.durationTicks;
  int64_t rest = played % s.durationTicks;
  if (!Endless(s) && whole >= loops) return {loops - 1, 1.0, loops, true};
  // Exactly on a boundary the cycle just over is shown at its end; the next one begins later.
  if (rest == 0 && whole > 0) return {whole - 1, 1.0, whole, false};
  return {whole, static_cast<double>(rest) / static_cast<double>(s.durationTicks), whole, false};
}

void ApplyAt(TweenState& s, int64_t cycle, double progress) {
  bool backward = s.loopType == LoopType::Yoyo && cycle % 2 == 1;
  float eased = Evaluate(s.ease, static_cast<float>(backward ? 1 - progress : progress));
  s.track->Apply(eased, s.loopType == LoopType::Incremental ? cycle : 0);
}

// Captures the start value on the first frame the tween runs; false if a callback ended it.
bool Begin(TweenState& s) {
  if (s.started) return true;
  s.started = true;
  s.track->Capture();  // a getter may kill the tween too
  if (!s.active) return false;
  Fire(s.onStart);
  return s.active;
}

void Finish(TweenState& s) {
  s.completed = true;
  s.track->Finish();
  if (!s.active) return;
  Fire(s.onComplete);
  End(s);
}

// Kill(true) and Complete(): the end value of the last cycle (the current one when endless).
void JumpToEnd(TweenState& s) {
  if (!GuardAlive(s)) return End(s);
  if (!Begin(s)) return;
  int64_t played = std::max<int64_t>(s.elapsedTicks - s.delayTicks, 0);
  int64_t cycle = Endless(s) ? Locate(s, played).cycle : std::max(s.loops, 1) - 1;
  s.elapsedTicks = s.delayTicks + (cycle + 1) * s.durationTicks;
  ApplyAt(s, cycle, 1.0);
  if (s.active) Finish(s);
}

void KillState(TweenState& s, bool complete) {
  if (!s.active) return;
  if (complete && !s.completed) return JumpToEnd(s);
  End(s);
}

void FireStepCompletes(TweenState& s, int64_t cyclesOver) {
  while (s.active && s.cyclesEnded < cyclesOver) {
    ++s.cyclesEnded;
    Fire(s.onStepComplete);
  }
}

void AdvanceOne(TweenState& s) {
  if (!s.active) return;
  if (!GuardAlive(s)) return End(s);
  int64_t delta = ConsumeClock(s);
  if (s.started && delta == 0) return;  // paused by a zero time scale: nothing changes
  s.elapsedTicks += delta;
  if (s.elapsedTicks < s.delayTicks || !Begin(s)) return;
  Position at = Locate(s, s.elapsedTicks - s.delayTicks);
  ApplyAt(s, at.cycle, at.progress);
  if (!s.active) return;  // killed by a setter
  Fire(s.onUpdate);
  FireStepCompletes(s, at.cyclesOver);
  if (s.active && at.finished) Finish(s);
}

// Callbacks are not stored on an ended tween: nothing would free them any more, and one that
// holds its own handle would keep the state alive for ever.
void Store(TweenState* s, std::function<void()> TweenState::*slot, std::function<void()> callback) {
  if (s && s->active) s->*slot = std::move(callback);
}

// Snapshot by index: callbacks may append to the list being walked.
template <class Action>
void ForEachActive(const std::vector<std::shared_ptr<TweenState>>& list, Action action) {
  size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> state = list[i];  // keeps it alive through its callbacks
    if (state->active) action(*state);
  }
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (IsActive()) state_->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (IsActive()) {
    state_->loops = loops < 0 ? -1 : std::max(loops, 1);
    state_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (IsActive()) state_->delayTicks = SecondsToTicks(std::max(seconds, 0.0f));
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (IsActive()) state_->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  Store(state_.get(), &TweenState::onStart, std::move(callback));
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  Store(state_.get(), &TweenState::onUpdate, std::move(callback));
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  Store(state_.get(), &TweenState::onStepComplete, std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  Store(state_.get(), &TweenState::onComplete, std::move(callback));
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  Store(state_.get(), &TweenState::onKill, std::move(callback));
  return *this;
}

void Tween::Kill(bool complete) {
  if (state_) KillState(*state_, complete);
}

void Tween::Complete() {
  Kill(true);
}

bool Tween::IsActive() const {
  return state_ && state_->active;
}

bool Tween::IsComplete() const {
  return state_ && state_->completed;
}

float Tween::Elapsed() const {
  if (!state_) return 0;
  return static_cast<float>(TicksToSeconds(std::max<int64_t>(state_->elapsedTicks - state_->delayTicks, 0)));
}

float Tween::Duration() const {
  return state_ ? static_cast<float>(TicksToSeconds(state_->durationTicks)) : 0;
}

WaitUntil Tween::WaitForCompletion() const {
  return WaitUntil{[state = state_] { return !state || !state->active; }};
}

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
  // Whatever is left (made by OnKill callbacks at teardown) goes without running game code.
  std::vector<std::shared_ptr<TweenState>> left = std::move(tweens_);
  left.insert(left.end(), added_.begin(), added_.end());
  for (auto& state : left) Release(*state);
}

Tween TweenManager::Add(std::shared_ptr<TweenState> state) {
  (advancing_ ? added_ : tweens_).push_back(state);
  return Tween(std::move(state));
}

void TweenManager::Advance() {
  if (advancing_) return;  // a callback that advances again would run tweens twice a frame
  advancing_ = true;
  size_t count = tweens_.size();
  // Nothing erases from tweens_ during the pass (kills only mark), so references stay valid.
  for (size_t i = 0; i < count; ++i) AdvanceOne(*tweens_[i]);
  advancing_ = false;
  std::vector<std::shared_ptr<TweenState>> ended = std::move(endedScratch_);  // keeps its memory
  std::erase_if(tweens_, [&](const std::shared_ptr<TweenState>& state) {
    if (state->active) return false;
    ended.push_back(state);
    return true;
  });
  for (auto& state : added_) tweens_.push_back(std::move(state));
  added_.clear();
  // Freed once the list is settled: a freed capture's destructor may itself make a tween.
  for (auto& state : ended) Release(*state);
  ended.clear();
  endedScratch_ = std::move(ended);
}

int TweenManager::KillTarget(const GameObject* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  auto kill = [&](TweenState& state) {
    if (state.target != target) return;
    ++killed;
    KillState(state, complete);
  };
  ForEachActive(tweens_, kill);
  ForEachActive(added_, kill);
  return killed;
}

void TweenManager::KillAll() {
  auto kill = [](TweenState& state) { KillState(state, false); };
  ForEachActive(tweens_, kill);
  ForEachActive(added_, kill);
}

size_t TweenManager::activeCount() const {
  auto active = [](const std::shared_ptr<TweenState>& state) { return state->active; };
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), active) +
                             std::count_if(added_.begin(), added_.end(), active));
}

size_t TweenManager::endingCount() const {
  auto ending = [](const std::shared_ptr<TweenState>& state) { return state->active && state->loops >= 0; };
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), ending) +
                             std::count_if(added_.begin(), added_.end(), ending));
}

namespace tween {

namespace {

const GameObject* TargetOf(Object* owner) {
  if (auto* object = dynamic_cast<GameObject*>(owner)) return object;
  if (auto* component = dynamic_cast<Component*>(owner)) return component->gameObject();
  return nullptr;
}

// Calls its callback when the tween completes (also by Complete or Kill(true)).
class CallTrack final : public TweenTrack {
 public:
  explicit CallTrack(std::function<void()> callback) : callback_(std::move(callback)) {}
  void Capture() override {}
  void Apply(float, int64_t) override {}
  void Finish() override {
    // Moved out first: the callback may kill its own tween, which frees this track later.
    if (auto callback = std::move(callback_)) callback();
  }

 private:
  std::function<void()> callback_;
};

}  // namespace

Tween Custom(Object* owner, std::unique_ptr<TweenTrack> track, float duration) {
  if (!World::Exists() || !track) return {};
  auto state = std::allocate_shared<TweenState>(RecyclingAllocator<TweenState>());
  state->track = std::move(track);
  state->target = TargetOf(owner);
  if (owner) state->guard = owner->life();
  state->durationTicks = SecondsToTicks(std::max(duration, 0.0f));
  // The clock readings of the creation moment: the creation frame's own delta is not played.
  state->lastScaledTicks = Time::scaledTicks();
  state->lastUnscaledTicks = Time::unscaledTicks();
  return World::Current().tweens().Add(std::move(state));
}

Tween DelayedCall(float delay, std::function<void()> callback, GameObject* target) {
  return Custom(target, std::make_unique<CallTrack>(std::move(callback)), delay).SetEase(Ease::Linear);
}

}  // namespace tween

}  // namespace engine
