/*
 * Runs started routines frame by frame. Start wraps a routine in a shared entry and runs it to its
 * first wait; later, ResumeDue and ResumeEndOfFrame collect the entries whose wait is over, resume
 * them and call Sweep to free what has ended. Resumed routines may start or stop others, so both
 * passes walk the separate list due_ while entries_ can grow. Stopping only sets a flag, and the
 * coroutine frame is destroyed in a sweep.
 */
#include "engine/routine_scheduler.h"

#include <algorithm>

#include "engine/block_pool.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto entry = std::allocate_shared<RoutineEntry>(RecyclingAllocator<RoutineEntry>());
  entry->order = nextOrder_++;
  entry->owner = owner;
  entry->ownerLife = owner ? owner->life() : LifeLink();
  entry->root = std::move(routine);
  // The promise holds a plain pointer, valid as long as the entry owns the root. It must be set
  // before the first Resume, where the first wait is registered.
  entry->root.handle_.promise().entry = entry.get();
  entry->leaf = entry->root.handle_;
  // Listed before its first run, so that a StopAllOf made by the routine itself finds it. The
  // local shared pointer keeps the entry alive even if a nested Start makes the vector grow.
  entries_.push_back(entry);
  // Like the engine it models, a started routine runs at once up to its first wait.
  Resume(*entry);
  return Coroutine(entry);
}

void RoutineScheduler::Stop(const Coroutine& routine) {
  if (!routine.entry()) return;
  // A routine that stops itself goes on to its next wait and is not resumed from there.
  routine.entry()->stopped = true;
  needsSweep_ = true;
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  for (auto& entry : entries_) {
    if (entry->owner == owner) entry->stopped = true;
  }
  needsSweep_ = true;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
  // Cleared before the resume, because the body registers its next wait during it; clearing
  // afterwards would wipe that wait.
  entry.wait = WaitKind::None;
  entry.condition = nullptr;
  entry.running = true;
  // Returns when the routine reaches another wait or ends. Errors thrown in the body are caught by
  // its promise and do not arrive here.
  entry.leaf.resume();
  entry.running = false;
  if (entry.done || entry.stopped) needsSweep_ = true;
}

bool RoutineScheduler::IsDue(RoutineEntry& entry) const {
  if (entry.done || entry.stopped || entry.running) return false;
  if (!entry.ownerLife.alive()) return false;
  // A wait registered in frame 10 can be due from frame 11 on, even if its time or condition is
  // already met.
  if (Time::frameCount() <= entry.registeredFrame) return false;
  switch (entry.wait) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledSeconds:
      return Time::scaledTicks() >= entry.wakeTick;
    case WaitKind::RealtimeSeconds:
      return Time::unscaledTicks() >= entry.wakeTick;
    case WaitKind::Condition:
      return entry.condition && entry.condition();
    case WaitKind::None:
    case WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

size_t RoutineScheduler::ResumeDue() {
  due_.clear();
  // Conditions are polled here, before any routine of this pass resumes, so they see the same
  // state. They must not start routines, which would grow the vector being walked.
  for (auto& entry : entries_) {
    if (IsDue(*entry)) due_.push_back(entry);
  }
  // Only scaled waits keep their own wake tick; realtime ticks belong to another clock, so those
  // and the other kinds count as waking now. At tick 100, a timer due at 90 goes before a
  // NextFrame wait even if it was started later.
  auto wakeKey = [](const RoutineEntry& entry) {
    return entry.wait == WaitKind::ScaledSeconds ? entry.wakeTick : Time::scaledTicks();
  };
  auto earlier = [&](const auto& a, const auto& b) {
    int64_t ka = wakeKey(*a), kb = wakeKey(*b);
    return ka != kb ? ka < kb : a->order < b->order;
  };
  // Usually already in order (entries are kept in start order and most wake "now").
  if (!std::is_sorted(due_.begin(), due_.end(), earlier)) std::stable_sort(due_.begin(), due_.end(), earlier);
  size_t resumed = 0;
  for (auto& entry : due_) {
    // A routine resumed earlier in this pass may have stopped this one.
    if (!entry->stopped && !entry->done && entry->ownerLife.alive()) {
      Resume(*entry);
      ++resumed;
    }
  }
  due_.clear();
  Sweep();
  return resumed;
}

size_t RoutineScheduler::ResumeEndOfFrame() {
  due_.clear();
  // The registered frame is not checked, so a wait begun earlier in this frame ends in it. A
  // routine that awaits EndOfFrame again while resumed here is not in due_ a second time and waits
  // for the next call.
  for (auto& entry : entries_) {
    if (entry->wait == WaitKind::EndOfFrame && !entry->done && !entry->stopped && entry->ownerLife.alive())
      due_.push_back(entry);
  }
  size_t resumed = 0;
  for (auto& entry : due_) {
    if (!entry->stopped && !entry->done && entry->wait == WaitKind::EndOfFrame) {
      Resume(*entry);
      ++resumed;
    }
  }
  due_.clear();
  Sweep();
  return resumed;
}

namespace {

// Entries that are over but not yet swept do not count.
bool Waiting(const RoutineEntry& entry) {
  return !entry.done && !entry.stopped && entry.ownerLife.alive();
}

// Whole steps from `now` until `wake` is reached, at least one.
int64_t StepsUntil(int64_t now, int64_t wake, int64_t ticksPerStep) {
  if (wake <= now) return 1;
  // Rounds up: from tick 100 to 125 with 10 ticks a step gives (25 + 9) / 10 = 3 steps, as two
  // would only reach 120.
  return std::max<int64_t>(1, (wake - now + ticksPerStep - 1) / ticksPerStep);
}

}  // namespace

bool RoutineScheduler::NeedsNextFrame() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const auto& entry) {
    if (!Waiting(*entry)) return false;
    // The end of a timed wait can be computed ahead; a condition can only be polled.
    return entry->wait != WaitKind::ScaledSeconds && entry->wait != WaitKind::RealtimeSeconds;
  });
}

std::optional<int64_t> RoutineScheduler::FramesUntilDue() const {
  std::optional<int64_t> earliest;
  int64_t scaledStep = Time::ScaledStepTicks();
  for (const auto& entry : entries_) {
    if (!Waiting(*entry)) continue;
    std::optional<int64_t> frames;
    // With a step of 0 scaled time stands still, and StepsUntil would divide by zero.
    if (entry->wait == WaitKind::ScaledSeconds && scaledStep > 0) {
      frames = StepsUntil(Time::scaledTicks(), entry->wakeTick, scaledStep);
    } else if (entry->wait == WaitKind::RealtimeSeconds) {
      frames = StepsUntil(Time::unscaledTicks(), entry->wakeTick, Time::stepTicks());
    }
    if (frames && (!earliest || *frames < *earliest)) earliest = frames;
  }
  return earliest;
}

void RoutineScheduler::Sweep() {
  // The death of an owner raises no flag here, so it is looked for on each call.
  bool anyDeadOwner = std::any_of(entries_.begin(), entries_.end(),
                                  [](const auto& entry) { return !entry->ownerLife.alive(); });
  if (!needsSweep_ && !anyDeadOwner) return;
  // Lowered before frames are destroyed, so that a Stop made by a destructor raises it again for
  // the next sweep.
  needsSweep_ = false;
  // Entries still running (a routine that stopped itself) are freed on a later sweep.
  std::vector<std::shared_ptr<RoutineEntry>> finished = std::move(finishedScratch_);  // keeps its memory
  // The stable partition keeps the start order, which ResumeEndOfFrame relies on.
  auto keep = std::stable_partition(entries_.begin(), entries_.end(), [](const auto& entry) {
    bool over = entry->done || entry->stopped || !entry->ownerLife.alive();
    return !over || entry->running;
  });
  // Entries whose owner died are marked stopped as well, so routines awaiting them can go on.
  for (auto it = keep; it != entries_.end(); ++it) {
    (*it)->stopped = true;
    finished.push_back(std::move(*it));
  }
  // The list is whole again before any frame is destroyed, so a destructor may call Start.
  entries_.erase(keep, entries_.end());
  // Destroying a routine frame can run destructors that start or stop routines.
  for (auto& entry : finished) entry->root = Routine();
  finished.clear();
  finishedScratch_ = std::move(finished);
}

}  // namespace engine
