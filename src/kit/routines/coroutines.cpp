/*
 * Runs routines for code that has no component of its own, hosting them on a HelperMono object
 * made on demand. The free functions go through Host and do nothing useful without a world.
 * CoroutineExtended adds start and stop control by wrapping its routine in another that tracks
 * whether it runs, with a State shared between the object and the wrapper.
 */
#include "kit/routines/coroutines.h"

#include "engine/debug.h"
#include "engine/world.h"
#include "kit/routines/helper_mono.h"

namespace {

HelperMono* Host() {
  if (HelperMono* host = HelperMono::instance()) return host;
  if (!engine::World::Exists()) return nullptr;
  return engine::GameObject::Create("MonoHelper")->AddComponent<HelperMono>();
}

engine::Routine RunDelayed(std::function<void()> action, float delay) {
  // A zero delay still waits one frame, so the action does not run inside the caller's own call.
  if (delay != 0) {
    co_await engine::WaitForSeconds{delay};
  } else {
    co_await engine::NextFrame{};
  }
  if (action) action();
}

// Clears the running flag however the wrapper ends: finished, stopped or its host destroyed;
// unless a later Start owns the flag by then (a stopped wrapper is freed frames later).
struct RunningFlag {
  std::shared_ptr<Coroutines::CoroutineExtended::State> state;
  uint64_t run;
  ~RunningFlag() {
    // For example, after Start (run 1), Stop and Start (run 2), the late end of wrapper 1 finds
    // run at 2 and leaves the flag to wrapper 2.
    if (state->run == run) state->_isRunning = false;
  }
};

// A stopped routine that is started again goes on from where it stopped.
engine::Routine RunWrapped(std::shared_ptr<Coroutines::CoroutineExtended::State> state, uint64_t run) {
  RunningFlag flag{state, run};
  co_await std::move(state->_enumerator);
}

}  // namespace

engine::Coroutine Coroutines::StartCoroutine(engine::Routine routine) {
  HelperMono* host = Host();
  // Without a world there is no host: the routine is dropped and the caller gets an empty handle.
  return host ? host->StartCoroutine(std::move(routine)) : engine::Coroutine();
}

void Coroutines::StopCoroutine(const engine::Coroutine& routine) {
  if (HelperMono* host = Host()) host->StopCoroutine(routine);
}

engine::Coroutine Coroutines::ActionDelayed(std::function<void()> action, float delay) {
  return StartCoroutine(RunDelayed(std::move(action), delay));
}

engine::Coroutine Coroutines::ActionDelayed(std::function<void()> action) {
  return ActionDelayed(std::move(action), 0);
}

engine::GameObject* Coroutines::Helper() {
  HelperMono* host = Host();
  return host ? host->gameObject() : nullptr;
}

Coroutines::CoroutineExtended::CoroutineExtended(engine::Routine routine, bool isRun)
    : state_(std::make_shared<State>()) {
  state_->_enumerator = std::move(routine);
  if (isRun) Start();
}

void Coroutines::CoroutineExtended::Start() {
  if (state_->_isRunning) {
    engine::Debug::Log("Coroutine is running now! Can't start!");
    return;
  }
  // Set before the wrapper starts, so that a wrapper finishing within the call can clear it and
  // not be overwritten afterwards.
  state_->_isRunning = true;
  wrapper_ = Coroutines::StartCoroutine(RunWrapped(state_, ++state_->run));
  // An empty handle means that nothing is running, so the flag is taken back and a later Start can
  // try again.
  if (!wrapper_) state_->_isRunning = false;
}

void Coroutines::CoroutineExtended::Stop() {
  if (!state_->_isRunning) {
    engine::Debug::Log("Coroutine is not running! Can't stop!");
    return;
  }
  Coroutines::StopCoroutine(wrapper_);
  // Cleared here without waiting for the wrapper to be freed; otherwise a Start right after Stop
  // would be refused.
  state_->_isRunning = false;
  engine::Debug::Log("Coroutine stopped!");
}
