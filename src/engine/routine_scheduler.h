#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, RealtimeSeconds, Condition };

// One started routine: its root coroutine, the innermost coroutine now waiting, and what
// it waits for.
struct RoutineEntry {
  uint64_t order = 0;  // start order, ties of equal wake time resume in this order
  Component* owner = nullptr;
  LifeLink ownerLife;
  Routine root;
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  int64_t wakeTick = 0;         // scaled or unscaled engine ticks, by `wait`
  int64_t registeredFrame = 0;  // frame in which the wait began; never resumed in that frame
  std::function<bool()> condition;
  bool running = false;  // inside a resume right now
  bool stopped = false;
  bool done = false;
};

// Resumes the routines of the world in a fixed order: by wake time, then by start order.
class RoutineScheduler {
 public:
  Coroutine Start(Component* owner, Routine routine);
  void Stop(const Coroutine& routine);
  void StopAllOf(const Component* owner);

  // Step 4 of a frame: resume every routine whose wait is over; answers how many resumed.
  size_t ResumeDue();
  // Step 6: resume the routines waiting for the end of the frame; answers how many resumed.
  size_t ResumeEndOfFrame();

  size_t liveCount() const { return entries_.size(); }
  // Some live routine must be looked at in the very next frame (NextFrame, a condition, the end
  // of a frame, or a wait not yet known).
  bool NeedsNextFrame() const;
  // Frames of the current step until the earliest timed wait is over (at least 1); nothing when
  // no routine waits for time (or only for scaled time while the time scale is 0).
  std::optional<int64_t> FramesUntilDue() const;

 private:
  void Resume(RoutineEntry& entry);
  bool IsDue(RoutineEntry& entry) const;
  void Sweep();

  std::vector<std::shared_ptr<RoutineEntry>> entries_;
  std::vector<std::shared_ptr<RoutineEntry>> due_;
  std::vector<std::shared_ptr<RoutineEntry>> finishedScratch_;  // spare memory for Sweep
  uint64_t nextOrder_ = 1;
  bool needsSweep_ = false;
};

}  // namespace engine
