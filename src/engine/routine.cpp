/*
 * Connects C++ coroutines to the scheduler through a shared RoutineEntry. Awaiting a wait calls
 * await_transform, which writes what is awaited into the entry, and then await_suspend, which
 * notes the coroutine to resume. A nested routine uses the entry of its parent, and control moves
 * between the two directly, without the scheduler. The entry pointer must be set before a body
 * runs, which the initial suspension makes possible.
 */
#include "engine/routine.h"

#include <exception>
#include <string>

#include "engine/block_pool.h"
#include "engine/debug.h"
#include "engine/routine_scheduler.h"
#include "engine/time.h"

namespace engine {

namespace {
Routine::WaitAwaiter Register(RoutineEntry* entry, WaitKind kind, int64_t wakeTick = 0,
                              std::function<bool()> condition = {}) {
  // A routine has one wait at a time, so each registration overwrites the last. The frame number
  // lets the scheduler hold timed and polled waits back until a later frame.
  entry->wait = kind;
  entry->wakeTick = wakeTick;
  entry->registeredFrame = Time::frameCount();
  entry->condition = std::move(condition);
  return {entry};
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  return TakeBlock(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  GiveBackBlock(frame, size);
}

void Routine::WaitAwaiter::await_suspend(Handle handle) noexcept {
  // The waiting coroutine may be nested several levels deep; resuming the root instead would
  // resume a parent whose child has not ended.
  entry->leaf = handle;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle handle) noexcept {
  promise_type& promise = handle.promise();
  // A nested routine that ends normally hands control straight to its parent. The root has no
  // continuation, so it marks the entry done and returns to whoever called resume.
  if (promise.continuation && !promise.entry->done) return promise.continuation;
  promise.entry->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown error";
  try {
    throw;
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
  }
  Debug::LogError("Routine ended by an error: " + what);
  // The whole routine ends: the final awaiter of this frame sees `done` and resumes no parent.
  entry->done = true;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  return Register(entry, WaitKind::NextFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
  return Register(entry, WaitKind::EndOfFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
  // The wake tick is absolute on the scaled clock. Zero seconds still wait for the next frame,
  // because of the registered frame.
  return Register(entry, WaitKind::ScaledSeconds, Time::scaledTicks() + SecondsToTicks(wait.seconds));
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
  return Register(entry, WaitKind::RealtimeSeconds, Time::unscaledTicks() + SecondsToTicks(wait.seconds));
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
  return Register(entry, WaitKind::Condition, 0, std::move(wait.predicate));
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
  return Register(entry, WaitKind::Condition, 0,
                  [predicate = std::move(wait.predicate)] { return !predicate(); });
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const Coroutine& other) {
  // The shared pointer keeps the flags readable after the scheduler has dropped the entry. An
  // empty Coroutine counts as ended.
  std::shared_ptr<RoutineEntry> target = other.entry();
  return Register(entry, WaitKind::Condition, 0,
                  [target] { return !target || target->done || target->stopped; });
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  // Destroying a frame also destroys its locals and the temporaries it is awaiting, so nested
  // routines held there go with it.
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  // The child needs the entry before it starts, since its first wait writes through it. Returning
  // its handle starts it at once.
  child.entry = parent.promise().entry;
  child.continuation = parent;
  return handle_;
}

bool Coroutine::running() const {
  return entry_ && !entry_->done && !entry_->stopped;
}

}  // namespace engine
